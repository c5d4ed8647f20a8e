/*
 * Tests the rater, which looks for the simplest logical step on a board, repeats this to solve a
 * puzzle and turns the steps into a score. Fixed positions pin which technique is found first and
 * how its step reads as text; generated boards of other shapes and the shipped library check whole
 * solving runs. The steps are held against a solution from a separate counter, so a wrong
 * deduction shows even if the puzzle still gets solved. Rater boards store digits from 1 with 0
 * for empty, while the counter's grids start at 0 with -1 for empty, so the helpers shift by one
 * between them.
 */
#include "creator/rater.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "creator/solution_counter.h"

namespace {

namespace fs = std::filesystem;
using namespace Fenwold::Sudoku;

// A position on a 9 × 9 board: either 81 characters ("." empty), or 81 tokens, "=5" for a
// placed 5 and the candidates ("1289") of an empty cell, for positions that earlier steps
// have thinned out beyond what the placed digits say.
struct Position {
    RaterBoard board;
    CandidateGrid candidates;
};

// The form is chosen by length alone: exactly 81 characters is the compact form, anything else is
// split at white space. The compact form works its candidates out from the placed digits, while
// the token form takes them as written. If there are fewer than 81 tokens, the remaining cells
// have neither digit nor candidates.
Position ReadPosition(const std::string& text) {
    Position p;
    p.board.numbers.assign(81, 0);
    p.candidates.assign(81, 0);
    if (text.size() == 81) {
        for (int i = 0; i < 81; ++i)
            if (text[static_cast<std::size_t>(i)] != '.')
                p.board.numbers[static_cast<std::size_t>(i)] =
                    text[static_cast<std::size_t>(i)] - '0';
        p.candidates = BasicCandidates(p.board);
        return p;
    }
    std::istringstream in(text);
    std::string token;
    for (int i = 0; i < 81 && in >> token; ++i) {
        // A placed cell such as "=5" keeps an empty candidate mask. An open cell sets one bit per
        // digit, with digit 1 at bit 0: "1289" sets bits 0, 1, 7 and 8, which makes 387.
        if (token[0] == '=')
            p.board.numbers[static_cast<std::size_t>(i)] = token[1] - '0';
        else
            for (char d : token)
                p.candidates[static_cast<std::size_t>(i)] |= NumberMask{1} << (d - '1');
    }
    return p;
}

// The one solution of the placed digits, by the tests' own counter: [cell], 1 … size.
std::vector<int> SolutionOf(const RaterBoard& board) {
    // Works from the placed digits only, so the answer doesn't depend on candidates a fixture has
    // already removed.
    const int size = board.Size();
    CreatorTest::Grid grid(static_cast<std::size_t>(size),
                           std::vector<int>(static_cast<std::size_t>(size), -1));
    // Subtracting 1 turns digit 5 into 4 and an empty 0 into the -1 that the counter's grids use
    // for an open cell.
    for (int i = 0; i < size * size; ++i)
        grid[static_cast<std::size_t>(i / size)][static_cast<std::size_t>(i % size)] =
            board.numbers[static_cast<std::size_t>(i)] - 1;
    CreatorTest::Grid solution;
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void. On a count other than 1 the test is marked as failed but goes on with the grid that
    // came back.
    EXPECT_EQ(CreatorTest::CountSolutions(board.boxRows, board.boxCols, grid, 2, &solution), 1);
    std::vector<int> cells;
    for (const auto& row : solution)
        for (int n : row) cells.push_back(n + 1);
    return cells;
}

// No placement other than the solution's, no elimination of the solution's digit.
void ExpectSound(const RaterStep& step, const std::vector<int>& solution, int size) {
    // The cell is a row-major index from 0, while the step in words counts rows and columns from
    // 1: r4c5 is cell 3 * 9 + 4 = 31.
    for (const CellDigit& p : step.placements)
        EXPECT_EQ(solution[static_cast<std::size_t>(p.cell)], p.digit) << RaterStepText(step, size);
    for (const CellDigit& e : step.eliminations)
        EXPECT_NE(solution[static_cast<std::size_t>(e.cell)], e.digit) << RaterStepText(step, size);
}

// The technique is the key of the step that must be found, and the step text must match to the
// character, including the order of cells and eliminations. A position may offer nothing simpler
// than its technique, or NextRaterStep reports the simpler step and the case fails.
struct Fixture {
    const char* technique;
    const char* position;
    // In chains, "=" joins two candidates of which at least one is true, and "-" two that can't
    // both be true. In 4r1c6 = 4r1c7 - 4r5c7 = 4r5c5 one of the two ends therefore holds the 4, so
    // r3c5 and r6c6, which see both ends, lose it.
    const char* step;  // the step in words
};

// One position per technique on which it is the simplest step that makes progress.
const Fixture kFixtures[] = {
    {"full-house",
     ".8..5.3.....8.1...4...6328....1.2......975....3.6487...473.9.52...5.6.47.52.8.1.3",
     "full house: box 5 => r4c5 = 3"},
    {"naked-single",
     ".8..5.3.......1...4...6328....1.2.......7.....3.6487...47....5......6.4..52...1.3",
     "naked single: r7c6 => r7c6 = 9"},
    {"hidden-single",
     ".8..5.3.......1...4...6328....1.2.......7.....3.6487....7....5......6.4..52...1.3",
     "hidden single: 4 in box 7 => r7c2 = 4"},
    {"pointing",
     "78.25431....891.7.4..76328..7.132......975.3..3.64872..47319.52...526.47.524871.3",
     "pointing: 9 in box 3 => r4c9, r6c9 <> 9"},
    {"box-line",
     "37..4.589.94...72182....436.1....2.7..7.5.814..217.3.514....95.7..5.9.4.259.3..78",
     "box-line: 2 in column 5 => r7c4, r7c6 <> 2"},
    {"naked-pair",
     ".7463218.12.8473.6.6.159427.1.785..4...264..1.4.913..86.1428.7.45739681228.57164.",
     "naked pair: 3/9 in box 4 at r4c1, r5c2 => r4c3, r5c1, r5c3 <> 3; r4c3, r5c1, r5c3 <> 9"},
    {"hidden-pair",
     "..9784321...196854148352976..6.2514.4..63.2.592541.63...4.7.513..3.614.....54376.",
     "hidden pair: 5/7 in row 8 at r8c1, r8c2 => r8c1 <> 2; r8c1, r8c2 <> 8; r8c2 <> 9"},
    {"naked-triple",
     "917435628285..1734..4872195...7....2..3.2...6..2..4.79..91..283...2..957.28.5.461",
     "naked triple: 5/8/9 in row 5 at r5c4, r5c6, r5c7 => r5c1, r5c2 <> 5; r5c1 <> 8; r5c2 <> 9"},
    {"hidden-triple",
     "1.6927..8.8736491.39.581..6.25613...73.295..1619478253...7.9.....3152.8..7.8.6...",
     "hidden triple: 1/3/5 in column 7 at r1c7, r7c7, r9c7 => r1c7, r7c7, r9c7 <> 4; r7c7 <> 6"},
    {"naked-quad",
     "=8 =1 =2 =3 67 =4 =9 567 567 69 69 =4 17 =5 =2 =3 =8 17 =7 =5 =3 =8 19 69 =4 16 =2 49 49 =8 "
     "567 67 =1 2567 23567 3567 56 =2 =1 567 =4 =3 =8 567 =9 =3 =7 56 =9 =2 =8 156 156 =4 12456 =3 "
     "=7 146 =8 569 1256 124569 156 12456 =8 569 146 19 569 12567 12345679 13567 1456 46 569 =2 =3 "
     "=7 156 14569 =8",
     "naked quad: 1/5/6/7 in column 8 at r1c8, r3c8, r5c8, r6c8 => r7c8, r8c8, r9c8 <> 1; r4c8, "
     "r7c8, r8c8, r9c8 <> 5; r4c8, r7c8, r8c8, r9c8 <> 6; r4c8, r8c8 <> 7"},
    {"hidden-quad",
     "=3 127 =4 29 57 =8 69 169 25 189 128 =5 239 =6 14 =7 1349 28 1689 12678 29 239 57 14 34 1349 "
     "258 =2 =9 =8 =7 =4 =5 36 36 =1 =7 =5 =1 =6 =8 =3 24 24 =9 =4 =3 =6 =1 29 29 =8 =5 =7 =5 =4 "
     "=7 =8 29 =6 =1 29 =3 18 18 29 =4 =3 29 =5 =7 =6 69 26 =3 =5 =1 =7 29 =8 =4",
     "hidden quad: 5/6/7/8 in row 3 at r3c1, r3c2, r3c5, r3c9 => r3c1, r3c2 <> 1; r3c2, r3c9 <> 2; "
     "r3c1 <> 9"},
    {"x-wing", ".3...2715.5...7.2...7..5.9...657938..7.21396439.864.579..7.654.76.451.39.....8.7.",
     "x-wing: 2 in row 6, row 8, column 3, column 7 at r6c3, r6c7, r8c3, r8c7 => r7c3, r9c3, r9c7 "
     "<> 2"},
    {"swordfish",
     "=5 =9 =4 67 278 26 =3 278 =1 =7 12 12 348 348 =9 =5 48 =6 =8 =6 =3 =1 247 =5 =9 247 24 =4 =8 "
     "=5 67 27 126 12 =9 =3 12 =7 =9 35 35 =4 126 26 =8 =3 12 =6 29 129 =8 =4 =5 =7 =6 =4 =7 59 "
     "259 =3 =8 =1 29 =9 =3 12 248 1248 =7 26 246 =5 12 =5 =8 49 =6 12 =7 =3 49",
     "swordfish: 2 in column 2, column 3, column 4, row 2, row 6, row 8 at r2c2, r6c2, r2c3, r8c3, "
     "r6c4, r8c4 => r6c5, r8c5, r8c7, r8c8 <> 2"},
    {"jellyfish",
     "=3 =8 =4 17 =6 157 125 =9 12 =7 =9 15 13 =2 135 =8 =4 =6 125 1256 1256 =4 =9 =8 =3 15 =7 =8 "
     "=7 25 56 =1 =4 =9 26 =3 =6 =4 =9 57 =3 =2 157 17 =8 125 125 =3 678 78 =9 =4 67 25 =9 1236 =7 "
     "123 =5 136 12 =8 =4 1245 1256 12568 =9 478 167 157 =3 125 1245 1235 1258 12378 478 137 =6 "
     "1257 =9",
     "jellyfish: 5 in row 1, row 2, row 4, row 5, column 3, column 4, column 6, column 7 at r1c6, "
     "r1c7, r2c3, r2c6, r4c3, r4c4, r5c4, r5c7 => r3c3, r8c3, r9c3, r8c7 <> 5"},
    {"finned-x-wing",
     "..243..1743.7.1.5..17...43.7416592832653841793..172564.7...384.854917326.2384.79.",
     "finned x-wing: 6 in row 3, row 9, column 1, column 6 at r3c1, r3c6, r9c1, r9c6, r3c5 (1 fin) "
     "=> r1c6 <> 6"},
    {"finned-swordfish",
     "7.52314..8.3.5..12.21.8.35.5.29.3841..4812..5.185.423...76251..186397524259148..3",
     "finned swordfish: 9 in row 1, row 6, row 7, column 1, column 8, column 9 at r1c8, r1c9, "
     "r6c1, r6c9, r7c8, r7c9, r1c2 (1 fin) => r3c1 <> 9"},
    {"finned-jellyfish",
     "=7 34 =1 2359 235 =8 =6 349 29 =9 34 =5 =6 23 =7 12348 1348 128 =6 =2 =8 39 =4 =1 39 =5 =7 "
     "345 =7 =9 =8 1235 =6 124 14 1235 =2 =1 34 345 =7 =9 48 =6 358 345 =8 =6 2345 1235 23 1249 =7 "
     "12359 38 =6 =7 =1 =9 =5 38 =2 =4 14 =9 24 =7 =8 23 =5 13 =6 18 =5 23 23 =6 =4 =7 189 189",
     "finned jellyfish: 3 in row 3, row 4, row 6, row 7, column 1, column 4, column 7, column 9 at "
     "r3c4, r3c7, r4c1, r4c9, r6c1, r6c4, r6c9, r7c1, r7c7, r4c5, r6c5, r6c6 (3 fins) => r5c4 <> "
     "3"},
    {"skyscraper",
     ".1395..2..6.71.53..5.3..1..4715298636258.3.9139816.2.51426953..9872316545364..912",
     "skyscraper: 4r1c6 = 4r1c7 - 4r5c7 = 4r5c5 => r3c5, r6c6 <> 4"},
    {"two-string-kite",
     "3427196859584261731675839244.62578.18716.4.5.52.1.8467714.625..28..457166.5.71.4.",
     "two-string kite: 3r4c2 = 3r4c8 - 3r5c7 = 3r9c7 => r9c2 <> 3"},
    {"turbot-fish",
     "82.14963.346.87.19..16.3.48.72.18.641.4....826384....1469..18.3.1.83.49..839.41..",
     "turbot fish: 5r5c2 = 5r3c2 - 5r3c5 = 5r2c4 => r5c4 <> 5"},
    {"xy-wing", "743915286...34.917...78.5431826734593..421678467598132574239861..6.5732423..64795",
     "xy-wing: 1/8/9 at r9c3, r3c3, r8c1 => r3c1 <> 9"},
    {"xyz-wing",
     "2....9.46.......388..1..92763..9.78.7.....269......35.3289..675594..3812167258493",
     "xyz-wing: 1/4/5 at r5c6, r4c4, r5c3 => r5c4 <> 5"},
    {"w-wing", "8573496..421675...936812...5847632..763291...192584...645928137278136.5.3194578..",
     "w-wing: 5r3c9 = 4r3c9 - 4r8c9 = 4r8c7 - 4r5c7 = 5r5c7 => r3c7, r5c9 <> 5"},
    {"simple-colouring",
     "=7 34 =1 2359 235 =8 =6 349 29 =9 34 =5 =6 23 =7 12348 1348 128 =6 =2 =8 39 =4 =1 39 =5 =7 "
     "345 =7 =9 =8 1235 =6 124 14 1235 =2 =1 34 45 =7 =9 48 =6 358 345 =8 =6 2345 1235 23 1249 =7 "
     "12359 38 =6 =7 =1 =9 =5 38 =2 =4 14 =9 24 =7 =8 23 =5 13 =6 18 =5 23 23 =6 =4 =7 189 189",
     "simple colouring: 3 at r5c3, r9c4, r7c1, r8c8, r6c6, r5c9, r9c3, r8c6, r7c7 => r6c9 <> 3"},
    {"unique-rectangle-1",
     "546213...178..56239238761543147295866573819428926543172391....5..5...231..1532...",
     "unique rectangle type 1: 4/9 at r2c4, r2c5, r8c4, r8c5 => r8c5 <> 4; r8c5 <> 9"},
    {"unique-rectangle-2",
     "4.5762...9..835...68.9415..291386...8541796..7..5249183.94582.112.693...54.217...",
     "unique rectangle type 2: 2/3/7 at r3c8, r3c9, r5c8, r5c9 => r2c7, r2c8, r2c9, r3c3 <> 7"},
    {"unique-rectangle-4",
     "814795632793..6...62513.7...82..79..459862317.7695.82496..7....24.......53.6.....",
     "unique rectangle type 4: 5/6 at r4c8, r4c9, r8c8, r8c9 => r8c8, r8c9 <> 5"},
    {"bug-plus-one",
     "8573496..421675...936812..55847632..7632915..192584...645928137278136.5.3194578..",
     "bug+1: 9 at r2c9 => r2c9 = 9"},
    {"x-chain",
     "=7 34 =1 2359 235 =8 =6 349 29 =9 34 =5 =6 23 =7 12348 1348 128 =6 =2 =8 39 =4 =1 39 =5 =7 "
     "345 =7 =9 =8 1235 =6 124 14 1235 =2 =1 34 45 =7 =9 48 =6 358 345 =8 =6 245 1235 23 1249 =7 "
     "1259 38 =6 =7 =1 =9 =5 38 =2 =4 14 =9 24 =7 =8 23 =5 13 =6 18 =5 23 23 =6 =4 =7 189 189",
     "x-chain: 3r3c4 = 3r3c7 - 3r7c7 = 3r7c1 - 3r9c3 = 3r9c4 => r1c4 <> 3"},
    {"xy-chain",
     "..3462987...579314947138562375241698.2.6.74536.43.5721....13.46438926175....54.39",
     "xy-chain: 5r1c1 = 1r1c1 - 1r5c1 = 8r5c1 - 8r6c2 = 9r6c2 - 9r7c2 = 5r7c2 => r7c1, r1c2 <> 5"},
    {"aic", "4812.357.63957841257241.3.8298.4..537..325...3...8.247...1.27.51..8..924.2..54...",
     "alternating inference chain: 6r3c8 = 9r3c8 - 9r3c6 = 9r6c6 - 1r6c6 = 1r4c6 - 1r4c7 = 6r4c7 "
     "=> r5c8 <> 6"},
    {"als-xz",
     "36789 6789 36789 =4 2379 279 2679 =1 =5 =4 1679 13679 139 =5 1279 2679 =8 679 =5 =2 179 =8 "
     "179 =6 79 =3 =4 3679 4679 34679 =5 =8 479 =1 79 =2 1789 1789 =2 =6 179 =3 =4 =5 79 179 =5 "
     "479 19 12479 12479 =3 =6 =8 =2 179 =5 139 139 =8 679 =4 679 169 1469 1469 =7 1469 =5 =8 =2 "
     "=3 6789 =3 46789 =2 469 49 =5 79 =1",
     "als-xz: 4/9 at r9c6, r3c5, r5c5, r8c5, r9c5 => r7c5 <> 9"},
    {"forcing-chain",
     "36789 6789 36789 =4 2379 279 2679 =1 =5 =4 1679 13679 139 =5 1279 2679 =8 679 =5 =2 179 =8 "
     "179 =6 79 =3 =4 3679 4679 34679 =5 =8 479 =1 79 =2 1789 1789 =2 =6 179 =3 =4 =5 79 179 =5 "
     "479 19 12479 1247 =3 =6 =8 =2 179 =5 139 13 =8 679 =4 679 169 1469 1469 =7 1469 =5 =8 =2 =3 "
     "6789 =3 46789 =2 469 49 =5 79 =1",
     "forcing chain: each of r9c6 = 4, r9c6 = 9 => r2c6 <> 9"},
    {"dynamic-forcing-chain",
     "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
     "dynamic forcing chain: each of r1c4 = 7, r7c4 = 7, r9c4 = 7 => r9c4 <> 7"},
};

TEST(Rater, EachTechniqueIsTheSimplestStepOnItsFixtureAndProvesOnlyTrueThings) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.technique);
        const Position p = ReadPosition(f.position);
        // The candidates have to be passed along for the token positions: worked out from the
        // digits alone, those already removed would be back and another step could come first.
        const std::optional<RaterStep> step = NextRaterStep(p.board, &p.candidates);
        ASSERT_TRUE(step.has_value());
        EXPECT_STREQ(TechniqueKey(step->technique), f.technique);
        EXPECT_EQ(RaterStepText(*step, 9), f.step);
        // A step that neither places nor removes anything makes no progress, and ExpectSound would
        // accept it because both of its loops would be empty.
        EXPECT_FALSE(step->placements.empty() && step->eliminations.empty());
        ExpectSound(*step, SolutionOf(p.board), 9);
    }
}

TEST(Rater, EveryTechniqueHasAFixtureAndAKeyThatReadsBack) {
    // Indexed by the enum's value, so the techniques have to run from 0 to kTechniqueCount - 1. A
    // technique added to the rater fails here until it has a fixture.
    std::vector<bool> covered(kTechniqueCount, false);
    for (const Fixture& f : kFixtures) {
        const std::optional<Technique> t = TechniqueFromKey(f.technique);
        ASSERT_TRUE(t.has_value()) << f.technique;
        covered[static_cast<std::size_t>(*t)] = true;
    }
    for (int i = 0; i < kTechniqueCount; ++i) {
        EXPECT_TRUE(covered[static_cast<std::size_t>(i)])
            << TechniqueKey(static_cast<Technique>(i));
        // The round trip also shows that no two techniques share a key, since a key can read back
        // as only one of them.
        EXPECT_EQ(TechniqueFromKey(TechniqueKey(static_cast<Technique>(i))),
                  static_cast<Technique>(i));
    }
    EXPECT_FALSE(TechniqueFromKey("guess").has_value());
}

TEST(Rater, WeightsRiseAlongTheLadderAndTheScoreCountsHardSteps) {
    // Builds a bare step with just a technique and a length, which stays 0 unless a chain's length
    // is under test. The checks below compare weights with each other rather than with fixed
    // values, so the weights may be tuned as long as their order holds.
    auto weight = [](Technique t, int length = 0) {
        RaterStep step;
        step.technique = t;
        step.length = length;
        return StepWeight(step);
    };
    EXPECT_LT(weight(Technique::FullHouse), weight(Technique::HiddenSingle));
    EXPECT_LT(weight(Technique::HiddenSingle), weight(Technique::Pointing));
    EXPECT_LT(weight(Technique::BoxLine), weight(Technique::NakedPair));
    EXPECT_LT(weight(Technique::HiddenQuad), weight(Technique::XWing));
    EXPECT_LT(weight(Technique::FinnedSwordfish), weight(Technique::SimpleColouring));
    // A longer chain weighs more, but even lengths of 99 and 999 must not carry a step past the
    // next technique. Whatever length adds has to stay smaller than the gap between the two.
    EXPECT_LT(weight(Technique::Aic, 3), weight(Technique::Aic, 6));
    EXPECT_LT(weight(Technique::Aic, 99), weight(Technique::ForcingChain));
    EXPECT_LT(weight(Technique::ForcingChain, 999), weight(Technique::DynamicForcingChain));
    EXPECT_LT(weight(Technique::DynamicForcingChain, 999), kUnsolvedScore);
    EXPECT_DOUBLE_EQ(PuzzleScore(1.2, 30), 1.2);  // singles carry no count
    EXPECT_LT(PuzzleScore(4.2, 1), PuzzleScore(4.2, 3));
    // The count never lifts a puzzle to the next technique's weight.
    EXPECT_LT(PuzzleScore(weight(Technique::BoxLine), 50), weight(Technique::NakedPair));
}

TEST(Rater, ABoardWithoutOpenCellsOrWithClashingDigitsHasNoStep) {
    RaterBoard full{2, 2, {1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1}};
    EXPECT_FALSE(NextRaterStep(full).has_value());
    // Two 1s in row 0 rule out a solution. The other 14 cells are open, so it isn't a lack of
    // cells to work on that ends this search.
    RaterBoard clash{2, 2, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    EXPECT_FALSE(NextRaterStep(clash).has_value());
    // Two numbers where 3 × 3 boxes need 81: the count has to be compared with the shape before
    // cells are read, or the search would run past the end of the vector.
    RaterBoard wrongSize{3, 3, {1, 2}};
    EXPECT_FALSE(NextRaterStep(wrongSize).has_value());
    EXPECT_FALSE(RatePuzzle(clash).solved);
}

TEST(Rater, ApplyingAStepPlacesAndClearsThePeers) {
    // The first fixture is the full house, so its step places a digit, 3 in cell 31. It has to
    // stay a position in the 81-character form: its candidates then start out as BasicCandidates,
    // which the last comparison expects to match again after the step.
    const Position p = ReadPosition(kFixtures[0].position);
    RaterBoard board = p.board;
    CandidateGrid candidates = p.candidates;
    const RaterStep step = *NextRaterStep(board, &candidates);
    ApplyRaterStep(board, candidates, step);
    const CellDigit placed = step.placements.at(0);
    EXPECT_EQ(board.numbers[static_cast<std::size_t>(placed.cell)], placed.digit);
    EXPECT_EQ(candidates, BasicCandidates(board));  // nothing else was thinned out
}

// A full grid of the shape by the shifting pattern, thinned cell by cell while it stays
// unique: a puzzle of that shape with few clues, the same every run.
RaterBoard ThinnedPuzzle(int boxRows, int boxCols) {
    const int size = boxRows * boxCols;
    RaterBoard board{boxRows, boxCols, std::vector<int>(static_cast<std::size_t>(size * size))};
    // Each row is the run 1 … size, shifted. Inside a band the shift grows by boxCols per row,
    // which keeps a box free of repeats, and each new band adds 1. For boxes of 2 × 3 the rows
    // start with 1, 4, 2, 5, 3, 6.
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            board.numbers[static_cast<std::size_t>(r * size + c)] =
                (r % boxRows * boxCols + r / boxRows + c) % size + 1;
    // Visits the cells in a scattered but fixed order. Without a common factor between 37 and the
    // cell count, each cell comes up exactly once; on 16 cells the order begins 11, 0, 5. A shape
    // whose cell count is a multiple of 37 would need another factor.
    for (int k = 0; k < size * size; ++k) {
        const int cell = (k * 37 + 11) % (size * size);  // 37 is prime to these cell counts
        const int kept = board.numbers[static_cast<std::size_t>(cell)];
        board.numbers[static_cast<std::size_t>(cell)] = 0;
        CreatorTest::Grid grid(static_cast<std::size_t>(size),
                               std::vector<int>(static_cast<std::size_t>(size)));
        for (int i = 0; i < size * size; ++i)
            grid[static_cast<std::size_t>(i / size)][static_cast<std::size_t>(i % size)] =
                board.numbers[static_cast<std::size_t>(i)] - 1;
        // A removal that leaves anything but one solution is undone. One pass is enough: a clue
        // that was needed while more clues stood is still needed when fewer remain, so no clue of
        // the result can be dropped.
        if (CreatorTest::CountSolutions(boxRows, boxCols, grid, 2) != 1)
            board.numbers[static_cast<std::size_t>(cell)] = kept;
    }
    return board;
}

TEST(Rater, OtherBoardSizesAreSolvedToTheEndWithSoundSteps) {
    // The shapes 2 × 3 and 3 × 2 share a size but not a box layout, so box rows and columns
    // swapped somewhere in the rater would show up here.
    for (auto [rows, cols] :
         {std::pair{2, 2}, std::pair{2, 3}, std::pair{3, 2}, std::pair{2, 4}, std::pair{3, 4}}) {
        SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols));
        const RaterBoard puzzle = ThinnedPuzzle(rows, cols);
        const std::vector<int> solution = SolutionOf(puzzle);
        const Rating rating = RatePuzzle(puzzle);
        EXPECT_TRUE(rating.solved);
        for (const RaterStep& step : rating.steps) ExpectSound(step, solution, rows * cols);
    }
}

// The library's own recipe: group id -> score band.
std::vector<std::pair<std::string, std::pair<double, double>>> RecipeBands() {
    // A recipe that can't be opened gives no lines and so no bands, which the caller catches by
    // asking for eight.
    std::ifstream recipe(fs::path(SUDOKU_SOURCE_DIR) / "assets/puzzles/recipe.txt");
    std::vector<std::pair<std::string, std::pair<double, double>>> bands;
    std::string line;
    while (std::getline(recipe, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string group, count, seed, band;
        in >> group >> count >> seed >> band;
        // Splits at the first dash, so 2.5-3.4 gives the bounds 2.5 and 3.4. Without a dash both
        // bounds become the same number, because npos + 1 wraps round to 0.
        const auto dash = band.find('-');
        bands.push_back(
            {group, {std::stod(band.substr(0, dash)), std::stod(band.substr(dash + 1))}});
    }
    return bands;
}

// A shipped file: the puzzle (clues only) and its solution.
bool ReadLibraryFile(const fs::path& path, RaterBoard& puzzle, std::vector<int>& solution) {
    std::ifstream file(path);
    std::string field;
    std::vector<std::string> fields;
    while (std::getline(file, field, ',')) fields.push_back(field);
    // Three leading fields and 81 cells. The leading ones aren't looked at; the board is taken to
    // have 3 × 3 boxes.
    if (fields.size() != 84) return false;
    puzzle = RaterBoard{3, 3, std::vector<int>(81, 0)};
    solution.assign(81, 0);
    for (int i = 0; i < 81; ++i) {
        const std::string& cell = fields[static_cast<std::size_t>(3 + i)];
        const bool clue = cell[0] == 't';
        // Files count numbers from 0, so "t4" is a given 5 and "4" a hidden 5. std::stoi stops at
        // a line break after the digits, so the last field needs no trimming.
        const int n = std::stoi(clue ? cell.substr(1) : cell) + 1;
        solution[static_cast<std::size_t>(i)] = n;
        if (clue) puzzle.numbers[static_cast<std::size_t>(i)] = n;
    }
    return true;
}

TEST(Rater, EveryShippedPuzzleIsSolvedSoundlyAndScoresWithinItsGroupsBand) {
    const auto bands = RecipeBands();
    // Without this, a recipe that lost a line would leave that group untested and the test could
    // still pass.
    ASSERT_EQ(bands.size(), 8u);
    for (const auto& [group, band] : bands) {
        SCOPED_TRACE(group);
        int files = 0;
        for (const auto& entry :
             fs::directory_iterator(fs::path(SUDOKU_SOURCE_DIR) / "assets/puzzles" / group)) {
            SCOPED_TRACE(entry.path().filename().string());
            RaterBoard puzzle;
            std::vector<int> solution;
            ASSERT_TRUE(ReadLibraryFile(entry.path(), puzzle, solution));
            const Rating rating = RatePuzzle(puzzle);
            ASSERT_TRUE(rating.solved);
            for (const RaterStep& step : rating.steps) ExpectSound(step, solution, 9);
            // The margin of 1e-9 lets a score on the edge of the band pass despite floating-point
            // rounding.
            EXPECT_GE(rating.score + 1e-9, band.first);
            EXPECT_LE(rating.score - 1e-9, band.second);
            ++files;
        }
        // An exact count, so adding puzzles to a group means changing this number too.
        EXPECT_EQ(files, 200);
    }
}

}  // namespace

// The teaching hint: the next step from the board as it stands, rung by rung, and what each
// rung does to the board and the hint balance.

#include "board/teaching_hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "board/focus_ring.h"
#include "board/needed_techniques.h"
#include "board/teaching_sentences.h"
#include "board/teaching_step.h"
#include "board_scene.h"
#include "engine/ui/button.h"

namespace Fenwold::Sudoku::Testing {
namespace {

// A position as a one-line puzzle (digits, '.' empty) and its solution, in the board's
// puzzle text: clues marked, every cell's stored answer.
std::string PuzzleText(const std::string& line, const std::string& solution) {
    std::string text = "1,3,3";
    for (std::size_t i = 0; i < 81; ++i) {
        text += ',';
        if (line[i] != '.') text += 't';
        text += std::to_string(solution[i] - '1');
    }
    return text;
}

int Cell(int row, int col) { return (row - 1) * 9 + (col - 1); }  // rows and columns from 1

struct Fixture {
    const char* name;
    const char* line;
    const char* solution;
    Technique technique;
    RaterUnit unit;  // one of the step's units
    std::vector<CellDigit> eliminations;
    std::vector<CellDigit> placements;
};

const char* const kSinglesSolution =
    "789254316326891574415763289574132968268975431931648725847319652193526847652487193";

const std::vector<Fixture>& Fixtures() {
    static const std::vector<Fixture> fixtures = {
        {"pointing",
         "78.25431....891.7.4..76328..7.132......975.3..3.64872..47319.52...526.47.524871.3",
         kSinglesSolution,
         Technique::Pointing,
         {UnitKind::Box, 2},
         {{Cell(4, 9), 9}, {Cell(6, 9), 9}},
         {}},
        {"x-wing",
         ".153.69..426897135....5...636.2.9.58......36.58.63421..5.96..71.9....6.36.....59.",
         "715326984426897135938451726367219458142785369589634217254963871891572643673148592",
         Technique::XWing,
         {UnitKind::Row, 3},
         {{Cell(5, 3), 4}, {Cell(8, 3), 4}, {Cell(9, 3), 4}, {Cell(3, 7), 4}},
         {}},
        {"hidden single",
         ".8..5.3.......1...4...6328....1.2.......7.....3.6487....7....5......6.4..52...1.3",
         kSinglesSolution,
         Technique::HiddenSingle,
         {UnitKind::Box, 6},
         {},
         {{Cell(7, 2), 4}}},
    };
    return fixtures;
}

std::vector<CellDigit> Sorted(std::vector<CellDigit> v) {
    std::sort(v.begin(), v.end(), [](const CellDigit& a, const CellDigit& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    return v;
}

TEST(TeachingStep, FindsTheSimplestStepOfEachFixture) {
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.name);
        const PuzzleData model(PuzzleText(f.line, f.solution), 0, "easy");
        const TeachingStep next = NextTeachingStep(model, {});
        ASSERT_EQ(next.kind, TeachingStep::Kind::Step);
        EXPECT_EQ(next.step.technique, f.technique);
        EXPECT_NE(std::find(next.step.units.begin(), next.step.units.end(), f.unit),
                  next.step.units.end());
        EXPECT_EQ(Sorted(next.step.eliminations), Sorted(f.eliminations));
        EXPECT_EQ(next.step.placements, f.placements);
    }
}

TEST(TeachingStep, AWrongNumberIsShownInsteadOfAStep) {
    const Fixture& f = Fixtures()[0];
    PuzzleData model(PuzzleText(f.line, f.solution), 0, "easy");
    // r1c3 must hold 9; an 8 there is wrong even though no clue contradicts it at once.
    ASSERT_TRUE(model.SetPlacedNumber(0, 2, 1));
    const TeachingStep next = NextTeachingStep(model, {});
    EXPECT_EQ(next.kind, TeachingStep::Kind::WrongNumbers);
    EXPECT_EQ(next.wrongCells, std::vector<int>{Cell(1, 3)});
}

TEST(TeachingStep, NotesNarrowOnlyWhereTheyKeepTheAnswer) {
    const Fixture& f = Fixtures()[0];  // pointing: 9 leaves r4c9 and r6c9
    {
        // Notes without the answer (r4c9 is 8) are a mistake of the player's: ignored.
        PuzzleData model(PuzzleText(f.line, f.solution), 0, "easy");
        model.ToggleNote(3, 8, 9);
        const TeachingStep next = NextTeachingStep(model, {});
        EXPECT_EQ(next.step.technique, Technique::Pointing);
    }
    {
        // Eliminations already carried out narrow the cells, so the same step is not shown
        // twice.
        PuzzleData model(PuzzleText(f.line, f.solution), 0, "easy");
        ProvenOut proven(81, 0);
        for (const CellDigit& e : f.eliminations) proven[e.cell] |= NumberMask{1} << (e.digit - 1);
        const TeachingStep next = NextTeachingStep(model, proven);
        ASSERT_EQ(next.kind, TeachingStep::Kind::Step);
        EXPECT_NE(Sorted(next.step.eliminations), Sorted(f.eliminations));
    }
}

TEST(TeachingTexts, EveryTechniqueIsNamedInEveryLanguage) {
    for (int i = 0; i < kTechniqueCount; ++i)
        for (TextSet set : {TextSet::English, TextSet::Russian, TextSet::Turkish})
            EXPECT_FALSE(TechniqueName(static_cast<Technique>(i), set).empty());
    EXPECT_EQ(TechniqueName(Technique::XWing, TextSet::Russian), "Икс-крыло");
}

class TeachingHintOnTheBoard : public ::testing::Test {
protected:
    BoardScene s{2};
    TeachingHint& hint() { return *s.area.teachingHint; }
    std::size_t MarkCount() { return s.area.teachingHint->marks->Object().Children().size(); }
    int Balance() { return s.currency->GetAmount("hints"); }
    void Press() {
        hint().Press();
        s.Frame();
    }
    void Start(const Fixture& f) { s.Play(PuzzleText(f.line, f.solution)); }
};

TEST_F(TeachingHintOnTheBoard, AnEliminationIsShownThenTakenFromTheNotesForFree) {
    const Fixture& f = Fixtures()[0];
    Start(f);
    s.Model().ToggleNote(3, 8, 9);  // the player's note that the step removes
    s.Model().ToggleNote(3, 8, 8);  // and one it keeps

    Press();
    EXPECT_EQ(hint().CurrentRung(), TeachingHint::Rung::Where);
    EXPECT_NE(hint().Message().find("Pointing"), std::string::npos) << hint().Message();
    EXPECT_NE(hint().Message().find("box 3"), std::string::npos) << hint().Message();
    const std::size_t whereMarks = MarkCount();
    EXPECT_GT(whereMarks, 0u);

    Press();
    EXPECT_EQ(hint().CurrentRung(), TeachingHint::Rung::What);
    EXPECT_GT(MarkCount(), whereMarks);  // the pattern and the crossed-out candidates join
    EXPECT_EQ(s.Model().GetNotes(3, 8), (std::vector<int>{9, 8}));  // shown, not written

    Press();
    EXPECT_EQ(hint().CurrentRung(), TeachingHint::Rung::None);
    EXPECT_EQ(MarkCount(), 0u);
    EXPECT_EQ(s.Model().GetNotes(3, 8), std::vector<int>{8});
    EXPECT_EQ(Balance(), 2);

    // One undo brings the removed note back.
    s.board->Undo();
    EXPECT_EQ(s.Model().GetNotes(3, 8), (std::vector<int>{8, 9}));
}

TEST_F(TeachingHintOnTheBoard, APlacementIsWrittenAsAHintAndPaidWithOne) {
    const Fixture& f = Fixtures()[2];
    Start(f);
    Press();
    Press();
    Press();
    EXPECT_EQ(s.Model().GetNumber(6, 1), 4);
    EXPECT_EQ(s.Model().GetCellType(6, 1), PuzzleData::CellType::Hint);
    EXPECT_EQ(Balance(), 1);
}

TEST_F(TeachingHintOnTheBoard, WithNoHintsLeftThePlacementIsNotWritten) {
    const Fixture& f = Fixtures()[2];
    Start(f);
    s.currency->Give("hints", -Balance());
    Press();
    Press();
    Press();
    EXPECT_EQ(s.Model().GetNumber(6, 1), -1);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(TeachingHintOnTheBoard, AnyMoveClearsTheMarks) {
    const Fixture& f = Fixtures()[0];
    Start(f);
    Press();
    ASSERT_GT(MarkCount(), 0u);
    s.Enter(0, 2, 9);  // a move elsewhere
    s.Frame();
    EXPECT_EQ(hint().CurrentRung(), TeachingHint::Rung::None);
    EXPECT_EQ(MarkCount(), 0u);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

Rect StripOf(TeachingHint& hint) {
    SceneObject* edge = hint.marks->Object().FindChild("strip_edge");
    return edge ? RectOf(*edge).CanvasBounds() : Rect{};
}

// The words' strip hides none of the marked cells, crossed-out candidates or digits to
// place, at either rung of any fixture.
TEST_F(TeachingHintOnTheBoard, TheWordsHideNoneOfTheMarks) {
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.name);
        Start(f);
        for (const TeachingHint::Rung rung :
             {TeachingHint::Rung::Where, TeachingHint::Rung::What}) {
            Press();
            ASSERT_EQ(hint().CurrentRung(), rung);
            ApplyLayout(s.scene);
            const Rect strip = StripOf(hint());
            ASSERT_GT(strip.height, 0);
            // The first rung marks the units, or the cells of a step without any.
            const RaterStep& step = hint().Shown().step;
            std::vector<int> cells;
            if (rung == TeachingHint::Rung::What || step.units.empty()) cells = step.cells;
            if (rung == TeachingHint::Rung::What) {
                for (const CellDigit& e : step.eliminations) cells.push_back(e.cell);
                for (const CellDigit& p : step.placements) cells.push_back(p.cell);
            }
            for (int cell : cells)
                EXPECT_FALSE(
                    Overlap(strip, RectOf(s.Cell(cell / 9, cell % 9).Object()).CanvasBounds()))
                    << "cell " << cell;
        }
        hint().Clear();
    }
}

// Nor the selected cell, whose focus ring the remote draws over everything, where the marks
// leave the choice: it takes the other side of the board when the selection moves under it,
// and the rung on show stays.
TEST_F(TeachingHintOnTheBoard, TheWordsStayClearOfTheSelectedCell) {
    Start(Fixtures()[0]);  // pointing: box 3 and column 9, so the words go to the bottom
    Press();
    const Rect board = hint().cells->CanvasBounds();
    const Rect bottom = StripOf(hint());
    ASSERT_GT(bottom.height, 0);
    EXPECT_GT(bottom.y, board.y + board.height / 2);
    for (const auto& [row, col] : {std::pair{8, 4}, {7, 0}, {0, 8}, {1, 3}, {4, 4}}) {
        SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(col));
        s.TapCell(row, col);
        s.Frame();
        EXPECT_EQ(hint().CurrentRung(), TeachingHint::Rung::Where);
        ApplyLayout(s.scene);
        EXPECT_FALSE(Overlap(StripOf(hint()), RectOf(s.Cell(row, col).Object()).CanvasBounds()));
    }
    EXPECT_EQ(StripOf(hint()).y, bottom.y);  // back where the marks want it once the cell is clear
}

// Where the words must lie over the selected cell (the other side would hide the step's
// candidates), the remote's focus ring round it goes under them: no part of it is drawn on
// the words, and the part beside them still shows.
TEST_F(TeachingHintOnTheBoard, TheFocusRingGoesUnderTheWords) {
    FocusRing& ring = BuildFocusRing(*s.scene.FindByName("canvas"));
    ring.teachingHint = &hint();
    Start(Fixtures()[1]);  // x-wing: its candidates in the lower rows
    Press();
    Press();
    s.Cell(0, 0).uiButton->Select();
    s.Frame();
    ApplyLayout(s.scene);
    const Rect words = hint().WordsBounds();
    ASSERT_GT(words.height, 0);
    ASSERT_TRUE(Overlap(words, RectOf(s.Cell(0, 0).Object()).CanvasBounds()));
    int shown = 0;
    for (SceneObject* part : ring.Object().Children()) {
        if (!part->ActiveSelf() || part->Name().starts_with("Round")) continue;
        ++shown;
        const Rect bar = RectOf(*part).CanvasBounds();
        EXPECT_FALSE(
            Overlap({bar.x + 0.01f, bar.y + 0.01f, bar.width - 0.02f, bar.height - 0.02f}, words))
            << part->Name();
    }
    EXPECT_GT(shown, 0);
    // Once the words are gone, the whole frame is back.
    hint().Clear();
    s.Frame();
    int whole = 0;
    for (SceneObject* part : ring.Object().Children())
        whole += part->ActiveSelf() && !part->Name().starts_with("Round") ? 1 : 0;
    EXPECT_EQ(whole, 8);
}

// The strip covers whole rows: its top and bottom edges are the edges of cells, so no row
// under it shows its digits cut in half, on whichever side the marks put it.
TEST_F(TeachingHintOnTheBoard, TheWordsCoverWholeRows) {
    const auto onARowEdge = [&](float y) {
        for (int row = 0; row < 9; ++row) {
            const Rect cell = RectOf(s.Cell(row, 0).Object()).CanvasBounds();
            if (std::abs(cell.y - y) < 0.5f || std::abs(cell.y + cell.height - y) < 0.5f)
                return true;
        }
        return false;
    };
    std::set<float> sides;
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.name);
        Start(f);
        for (int press = 0; press < 2; ++press) {
            Press();
            ApplyLayout(s.scene);
            const Rect strip = StripOf(hint());
            ASSERT_GT(strip.height, 0);
            EXPECT_TRUE(onARowEdge(strip.y)) << strip.y;
            EXPECT_TRUE(onARowEdge(strip.y + strip.height)) << strip.y + strip.height;
            // Two of the nine rows: room for the longest sentence in three lines.
            const Rect cell = RectOf(s.Cell(0, 0).Object()).CanvasBounds();
            EXPECT_NEAR(strip.height, 2 * cell.height, 0.5f);
            sides.insert(strip.y);
        }
        hint().Clear();
    }
    EXPECT_EQ(sides.size(), 2u);  // the fixtures put it at the top and at the bottom
}

// Every line of a fish is named, those of a kind together, in each language.
TEST(TeachingSentences, EveryLineOfAFishIsNamed) {
    const auto fish = [](Technique technique, UnitKind base, std::vector<int> baseLines,
                         UnitKind cover, std::vector<int> coverLines) {
        RaterStep step;
        step.technique = technique;
        for (int i : baseLines) step.units.push_back({base, i});
        for (int i : coverLines) step.units.push_back({cover, i});
        return step;
    };
    const RaterStep swordfish =
        fish(Technique::Swordfish, UnitKind::Row, {7, 1, 4}, UnitKind::Col, {0, 5, 8});
    const RaterStep jellyfish =
        fish(Technique::Jellyfish, UnitKind::Col, {1, 2, 6, 7}, UnitKind::Row, {0, 3, 4, 8});
    const struct {
        const RaterStep& step;
        TextSet set;
        const char* where;
    } cases[] = {
        {swordfish, TextSet::English, "Swordfish: look at rows 2, 5 and 8, columns 1, 6 and 9."},
        {swordfish, TextSet::Russian, "Рыба-меч: посмотрите: строки 2, 5 и 8, столбцы 1, 6 и 9."},
        {swordfish, TextSet::Turkish,
         "Kılıçbalığı: şuraya bakın: satır 2, 5 ve 8, sütun 1, 6 ve 9."},
        {jellyfish, TextSet::English,
         "Jellyfish: look at columns 2, 3, 7 and 8, rows 1, 4, 5 and 9."},
        {jellyfish, TextSet::Russian,
         "Медуза: посмотрите: столбцы 2, 3, 7 и 8, строки 1, 4, 5 и 9."},
        {jellyfish, TextSet::Turkish,
         "Denizanası: şuraya bakın: sütun 2, 3, 7 ve 8, satır 1, 4, 5 ve 9."},
    };
    for (const auto& c : cases) EXPECT_EQ(WhereSentence(c.step, c.set), c.where);
}

// The X-wing of the fixture, as the board says it: both rows and both columns.
TEST_F(TeachingHintOnTheBoard, TheXWingNamesAllFourLines) {
    Start(Fixtures()[1]);
    Press();
    EXPECT_EQ(hint().Message(), "X-wing: look at rows 4 and 7, columns 3 and 7.");
}

TEST_F(TeachingHintOnTheBoard, AWrongNumberIsSaidThenMarkedAndNothingIsCharged) {
    const Fixture& f = Fixtures()[0];
    Start(f);
    s.Enter(0, 2, 1);
    Press();
    EXPECT_NE(hint().Message().find("wrong"), std::string::npos);
    Press();
    EXPECT_GT(MarkCount(), 0u);
    Press();
    EXPECT_EQ(hint().CurrentRung(), TeachingHint::Rung::None);
    EXPECT_EQ(s.Model().GetNumber(0, 2), 1);
    EXPECT_EQ(Balance(), 2);
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

namespace Fenwold::Sudoku::Testing {
namespace {

TEST(NeededTechniques, HardestFirstAndNamedInTheLine) {
    // Solved from its clues, the X-wing position needs the X-wing and easier steps.
    const PuzzleData model(
        PuzzleText(
            ".153.69..426897135....5...636.2.9.58......36.58.63421..5.96..71.9....6.36.....59.",
            "715326984426897135938451726367219458142785369589634217254963871891572643673148592"),
        0, "easy");
    const std::vector<Technique> needed = NeededTechniques(model);
    ASSERT_FALSE(needed.empty());
    EXPECT_NE(std::find(needed.begin(), needed.end(), Technique::XWing), needed.end());
    // The hardest first: by each technique's heaviest step on the rater's own path.
    RaterBoard board{3, 3, std::vector<int>(81, 0)};
    for (int i = 0; i < 81; ++i)
        if (model.GetCellType(i / 9, i % 9) == PuzzleData::CellType::Clue)
            board.numbers[i] = model.GetNumber(i / 9, i % 9);
    std::vector<double> heaviest(kTechniqueCount, 0);
    for (const RaterStep& step : RatePuzzle(board).steps) {
        double& w = heaviest[static_cast<std::size_t>(step.technique)];
        w = std::max(w, StepWeight(step));
    }
    for (std::size_t i = 1; i < needed.size(); ++i)
        EXPECT_GE(heaviest[static_cast<std::size_t>(needed[i - 1])],
                  heaviest[static_cast<std::size_t>(needed[i])]);
    EXPECT_EQ(std::find(needed.begin(), needed.end(), Technique::HiddenSingle), needed.end());
    EXPECT_EQ(NeededTechniquesLine({Technique::XWing, Technique::HiddenSingle}, TextSet::English),
              "Needed: X-wing, hidden single.");
    EXPECT_EQ(NeededTechniquesLine({Technique::Pointing}, TextSet::Russian),
              "Понадобилось: Указывающая группа.");
    EXPECT_EQ(NeededTechniquesLine({}, TextSet::Turkish), "");
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

/*
 * Exercises the creator from its starting numbers to a graded puzzle, together with its uniqueness
 * search and the text it writes. Most tests set the shape and seed with Configure, let Run produce
 * a puzzle and pass it to ExpectSoundPuzzle, which relies on the tests' own counter rather than
 * the creator's search. Tests of one phase call CreateRandom and Init themselves before touching
 * the board. Since grading fills the working board, tests that grade a second time first restore
 * the clues with ResetToPuzzle.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "creator/puzzle_file_text.h"
#include "creator/solution_counter.h"
#include "creator/sudoku_creator_worker.h"
#include "engine/log.h"

namespace Fenwold::Sudoku {
namespace {

using Result = SudokuCreatorWorker::SolveBoardResult;

void Configure(SudokuCreatorWorker& creator, int boxRows, int boxCols, int seed) {
    creator.BoxRows = boxRows;
    creator.BoxCols = boxCols;
    creator.Seed = seed;
}

int Clues(const Grid& puzzle) {
    int clues = 0;
    for (const auto& row : puzzle)
        for (int n : row) clues += n != -1;
    return clues;
}

// What every accepted puzzle must be, checked with the tests' own solution counter.
void ExpectSoundPuzzle(const SudokuCreatorWorker& creator) {
    const auto& board = creator.workingBoard;
    // A failed ASSERT leaves only this helper, not the calling test, so the caller's later checks
    // still run.
    ASSERT_TRUE(creator.PuzzleAccepted());
    EXPECT_TRUE(CreatorTest::IsValidSolution(creator.BoxRows, creator.BoxCols, board.solvedState));
    CreatorTest::Grid solution;
    // A limit of 2 is enough to tell one solution from several, and solution is filled in only
    // when the count is exactly 1.
    EXPECT_EQ(CreatorTest::CountSolutions(creator.BoxRows, creator.BoxCols, board.unSolvedState, 2,
                                          &solution),
              1);
    EXPECT_EQ(solution, board.solvedState);
    for (int r = 0; r < board.Size(); ++r) {
        for (int c = 0; c < board.Size(); ++c) {
            if (board.unSolvedState[r][c] == -1) continue;
            EXPECT_EQ(board.unSolvedState[r][c], board.solvedState[r][c]);
        }
    }
}

TEST(SudokuCreator, StartingNumbersGoToFixedColumnsOneOfEachNumber) {
    SudokuCreatorWorker creator;
    Configure(creator, 3, 3, 11);
    creator.CreateRandom();
    creator.Init();
    creator.PlaceInitialNumbers();
    // Row r has its number in column r % 3 * 3 + r / 3, so row 4 uses column 4 and row 5 column 7.
    // This puts one number in each row, column and box, so they cannot clash.
    const std::vector<int> columns = {0, 3, 6, 1, 4, 7, 2, 5, 8};
    std::set<int> numbers;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int n = creator.workingBoard.At(r, c).number;
            EXPECT_EQ(n != -1, c == columns[r]) << r << "," << c;
            if (n != -1) numbers.insert(n);
        }
    }
    EXPECT_EQ(numbers.size(), 9u);
}

TEST(SudokuCreator, TheSearchNeverChoosesTheLastOfSeveralTiedCells) {
    // 4 × 4: (0,0) and (3,3) tie with two candidates each, or (0,0) alone, or three tie.
    struct Case {
        // The cells listed together share no row, column or box, so narrowing one does not affect
        // another.
        std::vector<int> tied;  // cell indexes, scan order
        std::set<int> expected;
    };
    const std::vector<Case> cases = {
        {{0, 15}, {0}},
        {{0}, {0}},
        {{0, 6, 15}, {0, 6}},
    };
    for (const Case& c : cases) {
        std::set<int> chosen;
        for (int seed = 1; seed <= 30; ++seed) {
            SudokuCreatorWorker creator;
            Configure(creator, 2, 2, seed);
            creator.CreateRandom();
            creator.Init();
            for (int index : c.tied) {
                // The cells are narrowed to two candidates while the rest keep four: indexes 0 and
                // 6 keep 0 and 1, index 15 keeps 2 and 3.
                const int n = index % 2 ? 2 : 0;
                for (int m = 0; m < 4; ++m)
                    if (m != n && m != n + 1) creator.workingBoard.RemovePossibleNumber(index, m);
            }
            ASSERT_EQ(creator.SolveBoard(false, false), Result::Success);
            // The first entry of the first undo batch is the search's first placement, which shows
            // the cell it chose.
            const auto first = creator.workingBoard.UndoBatch(0);
            ASSERT_FALSE(first.empty());
            chosen.insert(first[0].row * 4 + first[0].col);
        }
        // With 0, 6 and 15 tied, 15 must never turn up over the 30 seeds. A cell with no rival is
        // chosen although it is also the last.
        EXPECT_EQ(chosen, c.expected);
    }
}

TEST(SudokuCreator, UniquenessSearchAgreesWithTheIndependentCounterAndLeavesTheBoard) {
    SudokuCreatorWorker maker;
    Configure(maker, 3, 3, 5);
    maker.Run();
    ASSERT_TRUE(maker.PuzzleAccepted());
    const Grid minimal = maker.workingBoard.unSolvedState;

    // The minimal puzzle, then with one, two, three clues fewer, then with a wrong clue.
    std::vector<Grid> boards = {minimal};
    // The clues are taken away cumulatively, so the added boards lack one, two and three clues of
    // the minimal puzzle.
    Grid fewer = minimal;
    for (int r = 0, taken = 0; r < 9 && taken < 3; ++r)
        for (int c = 0; c < 9 && taken < 3; ++c)
            if (fewer[r][c] != -1) {
                fewer[r][c] = -1;
                ++taken;
                boards.push_back(fewer);
            }
    Grid wrong = minimal;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (wrong[r][c] == -1 && r == 4) {
                // The puzzle has one solution, so any other number in an empty cell leaves none: a
                // solution 8 becomes 0, a 3 becomes 4. Setting r to 9 then ends the outer loop.
                wrong[r][c] = (maker.workingBoard.solvedState[r][c] + 1) % 9;
                r = 9;
                break;
            }
    boards.push_back(wrong);

    for (const Grid& puzzle : boards) {
        const int expected = std::min(CreatorTest::CountSolutions(3, 3, puzzle, 2), 2);
        SudokuCreatorWorker checker;
        Configure(checker, 3, 3, 1);
        checker.CreateRandom();
        checker.Init();
        bool clash = false;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (puzzle[r][c] != -1) {
                    // The wrong clue may already be ruled out by its row, column or box. Such a
                    // board is not given to the search; it is enough that the counter finds no
                    // solution either.
                    clash = clash || !checker.workingBoard.At(r, c).IsPossible(puzzle[r][c]);
                    checker.workingBoard.SetNumber(r, c, puzzle[r][c]);
                }
        if (clash) {
            EXPECT_EQ(expected, 0);
            continue;
        }
        // This snapshot is taken before the search and SetSolvedState takes another after it.
        // Equal snapshots and no open undo batch show that the search took back whatever it
        // placed.
        checker.workingBoard.SetUnSolvedState();
        const Result result = checker.SolveBoard(false, true);
        // FailAll stands for more than one solution and Fail for none, so the two must not be
        // swapped.
        const Result wanted = expected == 1   ? Result::Success
                              : expected == 0 ? Result::Fail
                                              : Result::FailAll;
        EXPECT_EQ(result, wanted);
        checker.workingBoard.SetSolvedState();
        EXPECT_EQ(checker.workingBoard.solvedState, checker.workingBoard.unSolvedState);
        EXPECT_EQ(checker.workingBoard.OpenUndoBatches(), 0);
    }
    EXPECT_EQ(CreatorTest::CountSolutions(3, 3, boards.back(), 2), 0);
}

TEST(SudokuCreator, EveryAcceptedPuzzleOfEveryBoxShapeHasExactlyItsOneSolution) {
    // 2 × 3 and 3 × 2 give boards of the same size with different boxes, so mixing up box rows and
    // columns would show here.
    const std::vector<std::pair<int, int>> shapes = {{2, 2}, {2, 3}, {3, 2}, {3, 3}, {2, 4}};
    for (auto [boxRows, boxCols] : shapes) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::to_string(boxRows) + "x" + std::to_string(boxCols) + " seed " +
                         std::to_string(seed));
            SudokuCreatorWorker creator;
            Configure(creator, boxRows, boxCols, seed);
            creator.Run();
            ExpectSoundPuzzle(creator);
            EXPECT_TRUE(creator.CheckSolved());  // grading filled the board
        }
    }
}

// Every box shape from 1 × 1 to 5 × 5 in both modes, except 1 × 2 and 2 × 1, whose
// starting numbers can never be completed. Boards up to 12 × 12 are made minimal; larger
// ones keep half or three fifths of their cells, which the literal mode makes in
// milliseconds and the independent counter checks as fast.
TEST(SudokuCreator, BothModesMakeUniquePuzzlesOfEveryBoxShape) {
    for (SearchMode mode : {SearchMode::Literal, SearchMode::Fast}) {
        for (int boxRows = 1; boxRows <= 5; ++boxRows) {
            for (int boxCols = 1; boxCols <= 5; ++boxCols) {
                const int size = boxRows * boxCols;
                if (size == 2) continue;
                SCOPED_TRACE(std::string(SearchModeName(mode)) + " " + std::to_string(boxRows) +
                             "x" + std::to_string(boxCols));
                SudokuCreatorWorker creator;
                Configure(creator, boxRows, boxCols, 2);
                creator.Search = mode;
                // Size 15 keeps 225 / 2 = 112 clues, size 16 keeps 128, size 20 keeps 240 and size
                // 25 keeps 375. With 0 there is no count to compare, so the check below is
                // skipped.
                creator.DesiredNumClues = size <= 12   ? 0
                                          : size <= 16 ? size * size / 2
                                                       : size * size * 3 / 5;
                creator.Run();
                ExpectSoundPuzzle(creator);
                if (creator.DesiredNumClues > 0) {
                    EXPECT_EQ(Clues(creator.workingBoard.unSolvedState), creator.DesiredNumClues);
                }
            }
        }
    }
}

TEST(SudokuCreator, FastModeKeepsSeedsAndLeavesMinimalPuzzles) {
    // The creator is passed in so that the caller can still inspect its board, while the returned
    // text covers both the solution and the clues.
    auto make = [](int boxRows, int boxCols, int seed, SudokuCreatorWorker& creator) {
        Configure(creator, boxRows, boxCols, seed);
        creator.Search = SearchMode::Fast;
        creator.Run();
        return PuzzleFileText(seed, boxRows, boxCols, creator.workingBoard.solvedState,
                              creator.workingBoard.unSolvedState);
    };
    SudokuCreatorWorker first, again, other, literal;
    const std::string puzzle = make(3, 3, 9, first);
    EXPECT_EQ(make(3, 3, 9, again), puzzle);
    EXPECT_NE(make(3, 3, 10, other), puzzle);
    Configure(literal, 3, 3, 9);
    literal.Run();
    // The seed and shape are the same as for the first puzzle, so a difference in the text must
    // come from the grids.
    EXPECT_NE(PuzzleFileText(9, 3, 3, literal.workingBoard.solvedState,
                             literal.workingBoard.unSolvedState),
              puzzle);  // another search, another stream of draws
    ExpectSoundPuzzle(first);
    const Grid clues = first.workingBoard.unSolvedState;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (clues[r][c] == -1) continue;
            Grid less = clues;
            less[r][c] = -1;
            // Without any one clue there must be a second solution, otherwise that clue could have
            // been removed. The count stops at 2, so 2 means two or more.
            EXPECT_EQ(CreatorTest::CountSolutions(3, 3, less, 2), 2) << r << "," << c;
        }
}

// A bounded proof keeps its clue: the puzzle is still unique, every cut proof is counted,
// and the bound, being counted in nodes, gives the same puzzle on every run.
TEST(SudokuCreator, AProofBoundKeepsCluesLeavesTheSolutionUniqueAndKeepsSeeds) {
    auto make = [](long long limit, SudokuCreatorWorker& creator) {
        Configure(creator, 3, 4, 21);
        creator.Search = SearchMode::Fast;
        creator.ProofNodeLimit = limit;
        creator.Run();
        return creator.workingBoard.unSolvedState;
    };
    SudokuCreatorWorker unbounded, tight, tightAgain;
    // A limit of 0 means no bound, so this run has to report no bounded proofs, while a limit of 1
    // node must cut some short.
    make(0, unbounded);
    const Grid bounded = make(1, tight);
    EXPECT_EQ(unbounded.BoundedProofs(), 0);
    EXPECT_GT(tight.BoundedProofs(), 0);
    EXPECT_EQ(make(1, tightAgain), bounded);
    // Not only the puzzle but also the number of cut proofs has to repeat, which a bound measured
    // in time could not promise.
    EXPECT_EQ(tightAgain.BoundedProofs(), tight.BoundedProofs());
    ExpectSoundPuzzle(tight);
    EXPECT_EQ(CreatorTest::CountSolutions(3, 4, bounded, 2), 1);
}

TEST(SinglesSearch, AProofPastItsNodeLimitIsBoundedNotAnswered) {
    // An empty 9 × 9 board with one cell just emptied of a number: another solution exists,
    // but finding it takes more than one node.
    WorkingBoard board;
    board.Init(3, 3);
    SinglesSearch search;
    search.nodeLimit = 1;
    EXPECT_EQ(search.FindOtherThan(board, 0, 0), SinglesSearch::Outcome::Bounded);
    // With the limit lifted, the same question on the same board gets its answer, so Bounded above
    // meant undecided and not that no other solution exists.
    search.nodeLimit = 0;
    EXPECT_EQ(search.FindOtherThan(board, 0, 0), SinglesSearch::Outcome::Found);
}

TEST(SudokuCreator, MaxAttemptsEndsSettingsThatNeverSucceed) {
    for (SearchMode mode : {SearchMode::Literal, SearchMode::Fast}) {
        SudokuCreatorWorker creator;
        Configure(creator, 3, 3, 1);
        creator.Search = mode;
        // No 9 × 9 puzzle with a single solution has fewer than 17 clues, so a forced count of 10
        // fails each attempt and only MaxAttempts can end Run.
        creator.DesiredNumClues = 10;
        creator.ForceNumClues = true;
        creator.MaxAttempts = 3;
        creator.Run();
        EXPECT_TRUE(creator.Stopped());
        EXPECT_FALSE(creator.PuzzleAccepted());
        EXPECT_EQ(creator.Attempts(), 3);
    }
    SudokuCreatorWorker lucky;  // a limit that is not reached changes nothing
    Configure(lucky, 3, 3, 1);
    lucky.MaxAttempts = 3;
    lucky.Run();
    ExpectSoundPuzzle(lucky);
    EXPECT_EQ(lucky.Attempts(), 1);
}

// Neither a clue count nor a search mode is set here, so removal has to go on until no clue can be
// spared.
TEST(SudokuCreator, DefaultSettingsLeaveAMinimalPuzzle) {
    SudokuCreatorWorker creator;
    Configure(creator, 3, 3, 9);
    creator.Run();
    ExpectSoundPuzzle(creator);
    const Grid puzzle = creator.workingBoard.unSolvedState;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (puzzle[r][c] == -1) continue;
            Grid less = puzzle;
            less[r][c] = -1;
            EXPECT_EQ(CreatorTest::CountSolutions(3, 3, less, 2), 2) << r << "," << c;
        }
}

TEST(SudokuCreator, SameSeedSamePuzzleAndSeedZeroVaries) {
    auto make = [](int seed) {
        SudokuCreatorWorker creator;
        Configure(creator, 3, 3, seed);
        creator.DesiredNumClues = 30;
        creator.Run();
        return PuzzleFileText(seed, 3, 3, creator.workingBoard.solvedState,
                              creator.workingBoard.unSolvedState);
    };
    EXPECT_EQ(make(42), make(42));
    EXPECT_NE(make(42), make(43));
    // Both texts carry the same seed 0, so they can differ only in the grids: 0 must not act as a
    // fixed seed.
    EXPECT_NE(make(0), make(0));
}

TEST(SudokuCreator, AFullClueCountRemovesNothingAndPassesOnlyWithoutRequirements) {
    SudokuCreatorWorker creator;
    Configure(creator, 2, 2, 4);
    // 16 is the whole 4 × 4 grid, so no clue is removed, grading has nothing to solve and the
    // totals stay at zero.
    creator.DesiredNumClues = 16;
    creator.printLogs = true;
    LogCapture capture;
    creator.Run();
    ASSERT_TRUE(creator.PuzzleAccepted());
    EXPECT_EQ(creator.workingBoard.unSolvedState, creator.workingBoard.solvedState);
    EXPECT_EQ(creator.Totals().steps, 0);
    EXPECT_TRUE(capture.Contains(
        "totalSteps: 0\ntotalNakedSingles: 0\ntotalHiddenSingles: 0\ntotalNakedPairs: 0\n"
        "totalNakedTriples: 0\ntotalHiddenPairs: 0\ntotalHiddenTriples: 0\ntotalNakedQuads: 0\n"
        "totalHiddenQuads: 0\ntotalPointingPairs: 0\ntotalBoxLineReductions: 0\n"
        "totalRandomPlacements: 0\n"));

    SudokuCreatorWorker above;
    Configure(above, 2, 2, 4);
    above.DesiredNumClues = 20;
    above.Run();
    ASSERT_TRUE(above.PuzzleAccepted());
    // Unforced, a count the grid cannot hold is no reason to try again: the full grid passes at
    // the first attempt.
    EXPECT_EQ(above.Attempts(), 1);
    EXPECT_EQ(Clues(above.workingBoard.unSolvedState), 16);
}

// Starts the creator on its own thread, lets it make a few attempts, and stops it.
void RunBriefly(SudokuCreatorWorker& creator) {
    creator.StartWorker();
    // Keeps the test from hanging if the attempts never add up; the checks below then decide.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (creator.Attempts() < 3 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Checked before Stop, to show that the worker did not end by itself.
    EXPECT_FALSE(creator.Stopped());
    creator.Stop();
    // The results are read after Join, once the worker thread has ended.
    creator.Join();
    EXPECT_TRUE(creator.Stopped());
    EXPECT_FALSE(creator.PuzzleAccepted());
    // Two attempts are enough to prove a retry, so a slow machine that reaches the time limit
    // before the third still passes.
    EXPECT_GT(creator.Attempts(), 1);
}

TEST(SudokuCreator, SettingsNoAttemptCanMeetKeepItTryingUntilStopped) {
    {
        SCOPED_TRACE("a required technique on a full grid");
        SudokuCreatorWorker creator;
        Configure(creator, 2, 2, 1);
        creator.DesiredNumClues = 16;
        // A full grid is graded without using any technique, so this requirement is never met and
        // each attempt is rejected.
        creator.RequiredStrategies[static_cast<int>(Strategy::HiddenSingle)] = true;
        RunBriefly(creator);
    }
    {
        SCOPED_TRACE("more clues than the grid has, forced");
        SudokuCreatorWorker creator;
        Configure(creator, 2, 2, 1);
        creator.DesiredNumClues = 20;
        creator.ForceNumClues = true;
        RunBriefly(creator);
    }
    {
        SCOPED_TRACE("fewer clues than any 9 × 9 puzzle, forced");
        SudokuCreatorWorker creator;
        Configure(creator, 3, 3, 1);
        creator.DesiredNumClues = 10;
        creator.ForceNumClues = true;
        RunBriefly(creator);
    }
    {
        SCOPED_TRACE("a restart timeout every search outlasts");
        SudokuCreatorWorker creator;
        Configure(creator, 2, 2, 1);
        creator.RestartTimeout = 1e-9f;
        RunBriefly(creator);
    }
}

TEST(SudokuCreator, UnforcedClueCountAboveWhatRemovalReachesIsStillGraded) {
    SudokuCreatorWorker creator;
    Configure(creator, 3, 3, 2);
    creator.DesiredNumClues = 10;
    creator.Run();
    ExpectSoundPuzzle(creator);
    // Removal ends at a minimal puzzle well above 10 clues. Because the count is not forced, that
    // puzzle is graded and accepted instead of leading to another attempt.
    EXPECT_EQ(creator.Attempts(), 1);
    EXPECT_GT(Clues(creator.workingBoard.unSolvedState), 10);
}

// Puts the creator's accepted puzzle back on a fresh board for grading again.
void ResetToPuzzle(SudokuCreatorWorker& creator) {
    // Both grids are copied before Init sets the board up afresh.
    const Grid solved = creator.workingBoard.solvedState;
    const Grid puzzle = creator.workingBoard.unSolvedState;
    creator.Init();
    for (int r = 0; r < creator.workingBoard.Size(); ++r)
        for (int c = 0; c < creator.workingBoard.Size(); ++c)
            if (puzzle[r][c] != -1) creator.workingBoard.SetNumber(r, c, puzzle[r][c]);
    // Random placement takes its numbers from the solution, so it has to be back in place before
    // Grade runs.
    creator.workingBoard.solvedState = solved;
}

// The first seed from 1 whose minimal 9 × 9 puzzle needs random placement.
void MakePuzzleNeedingRandomPlacement(SudokuCreatorWorker& creator) {
    for (int seed = 1;; ++seed) {
        SudokuCreatorWorker probe;
        Configure(probe, 3, 3, seed);
        // The requirement makes Run reject puzzles that were graded without random placement, so
        // an accepted one is known to need it.
        probe.RequiredStrategies[static_cast<int>(Strategy::RandomPlacement)] = true;
        probe.Run();
        ASSERT_TRUE(probe.PuzzleAccepted());
        ASSERT_GT(probe.Totals().Of(Strategy::RandomPlacement), 0);
        ExpectSoundPuzzle(probe);
        Configure(creator, 3, 3, seed);
        creator.CreateRandom();
        // Only the board is taken over. The probe's requirement stays behind, so the caller grades
        // with its own settings.
        creator.workingBoard = probe.workingBoard;
        return;
    }
}

TEST(SudokuCreator, WithNothingRejectedGradingPlacesSolutionNumbersUntilSolved) {
    SudokuCreatorWorker creator;
    MakePuzzleNeedingRandomPlacement(creator);
    ResetToPuzzle(creator);
    EXPECT_TRUE(creator.Grade());
    EXPECT_GT(creator.Totals().Of(Strategy::RandomPlacement), 0);
    // Saves the graded board over the clues, so that the comparison shows whether grading filled
    // in the whole solution.
    creator.workingBoard.SetUnSolvedState();
    EXPECT_EQ(creator.workingBoard.unSolvedState, creator.workingBoard.solvedState);
}

TEST(SudokuCreator, RejectingAnyTechniqueRulesOutRandomPlacement) {
    SudokuCreatorWorker creator;
    MakePuzzleNeedingRandomPlacement(creator);
    ResetToPuzzle(creator);
    // The rejected technique need not be the one the puzzle lacks: a single rejection of any kind
    // takes away random placement, and without it this puzzle cannot be finished.
    creator.RejectedStrategies[static_cast<int>(Strategy::BoxLineReduction)] = true;
    creator.printVerboseLogs = true;
    LogCapture capture;
    EXPECT_FALSE(creator.Grade());
    EXPECT_TRUE(
        capture.Contains("Rejecting because a rejected strategy was needed to solve the puzzle"));
    EXPECT_FALSE(capture.ContainsPart("RANDOM NUMBER"));
    EXPECT_TRUE(capture.ContainsPart("Grading puzzle:\n"));
}

TEST(SudokuCreator, RequiredTechniquesPassWhenAnyOneWasUsedAndRejectedOnesDoNotCount) {
    {
        SCOPED_TRACE("random placement required");
        SudokuCreatorWorker creator;
        Configure(creator, 3, 3, 1);
        creator.RequiredStrategies[static_cast<int>(Strategy::RandomPlacement)] = true;
        creator.Run();
        ExpectSoundPuzzle(creator);
        EXPECT_GT(creator.Totals().Of(Strategy::RandomPlacement), 0);
    }
    {
        SCOPED_TRACE("pairs required, singles and lines only allowed otherwise");
        SudokuCreatorWorker creator;
        Configure(creator, 3, 3, 1);
        // With these rejected, pairs are the largest groups that grading may use.
        for (Strategy s : {Strategy::NakedTriple, Strategy::HiddenTriple, Strategy::NakedQuad,
                           Strategy::HiddenQuad, Strategy::RandomPlacement})
            creator.RejectedStrategies[static_cast<int>(s)] = true;
        creator.RequiredStrategies[static_cast<int>(Strategy::NakedPair)] = true;
        creator.RequiredStrategies[static_cast<int>(Strategy::HiddenPair)] = true;
        creator.Run();
        ExpectSoundPuzzle(creator);
        // The sum is tested because either kind of pair meets the requirement; asking for both
        // would be too strict.
        EXPECT_GT(
            creator.Totals().Of(Strategy::NakedPair) + creator.Totals().Of(Strategy::HiddenPair),
            0);
        EXPECT_EQ(creator.Totals().Of(Strategy::RandomPlacement), 0);
    }
    {
        SCOPED_TRACE("a required technique that is also rejected is ignored");
        SudokuCreatorWorker creator;
        Configure(creator, 2, 2, 1);
        // A full grid uses no naked pair, so if the requirement still counted, no attempt could
        // pass. One accepted attempt shows that the rejection cancels it.
        creator.DesiredNumClues = 16;
        creator.RequiredStrategies[static_cast<int>(Strategy::NakedPair)] = true;
        creator.RejectedStrategies[static_cast<int>(Strategy::NakedPair)] = true;
        creator.Run();
        EXPECT_TRUE(creator.PuzzleAccepted());
        EXPECT_EQ(creator.Attempts(), 1);
    }
}

TEST(SudokuCreator, VerboseGradingReportsARequiredTechniqueThatWasNotUsed) {
    SudokuCreatorWorker creator;
    Configure(creator, 2, 2, 3);
    creator.CreateRandom();
    creator.Init();
    // Builds a solved board by hand and removes no clues, so Grade has nothing to solve and the
    // required technique cannot be used.
    creator.PlaceInitialNumbers();
    ASSERT_EQ(creator.SolveBoard(false, false), Result::Success);
    // The successful search keeps its undo entries, which are cleared before the board is saved as
    // the solution and graded.
    creator.workingBoard.ClearUndo();
    creator.workingBoard.SetSolvedState();
    creator.RequiredStrategies[static_cast<int>(Strategy::HiddenQuad)] = true;
    creator.printVerboseLogs = true;
    LogCapture capture;
    EXPECT_FALSE(creator.Grade());
    EXPECT_TRUE(capture.Contains("Rejecting because a required strategy was not used"));
}

TEST(SudokuCreator, PuzzleFileTextMarksTheGivenCells) {
    const Grid solved = {{0, 1, 2, 3}, {2, 3, 0, 1}, {1, 0, 3, 2}, {3, 2, 1, 0}};
    Grid puzzle = solved;
    for (auto [r, c] :
         {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 0}, std::pair{1, 2}, std::pair{1, 3},
          std::pair{2, 0}, std::pair{2, 1}, std::pair{2, 3}, std::pair{3, 1}, std::pair{3, 2}})
        puzzle[r][c] = -1;
    // The seed, box rows and box columns come first, then the solution row by row, with a t before
    // each cell that is still a clue. Row 0 keeps its first and last cells and becomes t0,1,2,t3.
    EXPECT_EQ(PuzzleFileText(17, 2, 2, solved, puzzle),
              "17,2,2,t0,1,2,t3,2,t3,0,1,1,0,t3,2,t3,2,1,t0\n");
}

}  // namespace
}  // namespace Fenwold::Sudoku

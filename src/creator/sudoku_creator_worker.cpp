/*
 * Fills a grid, thins it to a puzzle and grades it, attempt after attempt, with workingBoard as
 * the state that the steps share. CreateRandom has to run first, because later steps dereference
 * rand and stopwatch without a check. In Literal mode one backtracking search, SolveBoard, both
 * fills the grid and tests uniqueness; in the other mode singlesSearch does both jobs. Draws from
 * rand happen in a fixed order, so adding, dropping or moving one changes the puzzle a given seed
 * yields.
 */
#include "creator/sudoku_creator_worker.h"

#include <bit>
#include <numeric>

#include "engine/log.h"

namespace Fenwold::Sudoku {

void SudokuCreatorWorker::Begin() { CreateRandom(); }

void SudokuCreatorWorker::CreateRandom() {
    rand.emplace(Seed);
    stopwatch.emplace();
}

// A failed fill, a wrong clue count and a failed grading all lead to the same place: a cleared
// board and new draws.
void SudokuCreatorWorker::DoWork() {
    accepted = false;
    while (true) {
        ++attempts;
        Init();
        PlaceInitialNumbers();
        // Restarted for each attempt. The fill consults this clock, while the uniqueness searches
        // during removal look at the stop flag alone.
        stopwatch->Restart();
        if (FillGrid() == SolveBoardResult::Success) {
            workingBoard.ClearUndo();  // the search leaves its batches open
            workingBoard.SetSolvedState();
            if (RemoveNumbers(DesiredNumClues)) {
                // Taken before grading, because Grade solves the puzzle on this same board and
                // fills its empty cells.
                workingBoard.SetUnSolvedState();
                if (Grade()) {
                    accepted = true;
                    break;
                }
            }
        }
        // The count was raised at the top, so with MaxAttempts = 3 the third failure leaves here
        // with accepted still false.
        if (Stopping() || (MaxAttempts > 0 && attempts >= MaxAttempts)) break;
    }
    // Without this, Run would call DoWork again, which clears accepted and overwrites the finished
    // board.
    Stop();
}

void SudokuCreatorWorker::Init() { workingBoard.Init(BoxRows, BoxCols); }

void SudokuCreatorWorker::PlaceInitialNumbers() {
    const int size = workingBoard.Size();
    std::vector<int> numbers(size);
    std::iota(numbers.begin(), numbers.end(), 0);
    // Each drawn number is erased from the list, so no number is placed twice. i % BoxRows picks
    // the box across and i / BoxRows the column inside it: with 2 × 3 boxes, rows 0 to 5 get
    // columns 0, 3, 1, 4, 2, 5.
    for (int i = 0; i < size; ++i) {
        const int k = rand->Range(0, static_cast<int>(numbers.size()));
        const int number = numbers[k];
        numbers.erase(numbers.begin() + k);
        // One cell per row, column and box: the start is always consistent.
        workingBoard.SetNumber(i, i / BoxRows + (i % BoxRows) * BoxCols, number);
    }
}

bool SudokuCreatorWorker::CheckTimeout() const {
    return RestartTimeout > 0 && stopwatch->ElapsedSeconds() >= RestartTimeout;
}

// With onlyOneSolution, Success means exactly one solution, and the numbers tried do not stay on
// the board; without it, Success means the found grid now stands on the board. FailAll covers a
// stop, a timeout and a second solution, so it is no proof that the board has no solution.
SudokuCreatorWorker::SolveBoardResult SudokuCreatorWorker::SolveBoard(bool canTimeout,
                                                                      bool onlyOneSolution) {
    if (smallGrid.Fits(workingBoard)) return SolveOnGrid(smallGrid, canTimeout, onlyOneSolution);
    if (mediumGrid.Fits(workingBoard)) return SolveOnGrid(mediumGrid, canTimeout, onlyOneSolution);
    if (largeGrid.Fits(workingBoard)) return SolveOnGrid(largeGrid, canTimeout, onlyOneSolution);
    if (hugeGrid.Fits(workingBoard)) return SolveOnGrid(hugeGrid, canTimeout, onlyOneSolution);
    return SolveOnBoard(canTimeout, onlyOneSolution);
}

template <typename Grid>
SudokuCreatorWorker::SolveBoardResult SudokuCreatorWorker::SolveOnGrid(Grid& grid, bool canTimeout,
                                                                       bool onlyOneSolution) {
    grid.Load(workingBoard);
    searchPath.clear();
    const SolveBoardResult result = SearchLevel(grid, 0, true, canTimeout, onlyOneSolution);
    if (result == SolveBoardResult::Success && !onlyOneSolution) {
        // The found grid goes onto the board the way the step-by-step search puts it
        // there, leaving the same batches open.
        for (auto step = searchPath.rbegin(); step != searchPath.rend(); ++step) {
            // The path was stored while the recursion unwound, so reading it backwards replays the
            // choices from the first. It lists chosen cells only; the naked singles after each
            // choice fill the others.
            workingBoard.BeginUndo();
            workingBoard.SetNumberAt(step->first, step->second);
            FindNakedSingles(false);
        }
    }
    return result;
}

template <typename Grid>
SudokuCreatorWorker::SolveBoardResult SudokuCreatorWorker::SearchLevel(Grid& grid, int level,
                                                                       bool solvable,
                                                                       bool canTimeout,
                                                                       bool onlyOneSolution) {
    if (Stopping() || (canTimeout && CheckTimeout())) return SolveBoardResult::FailAll;
    if (!solvable) return SolveBoardResult::Fail;  // an empty cell with no candidate

    int ties = 0;
    const int fewest = grid.FewestCandidates(level, ties);
    if (fewest == 0) return SolveBoardResult::Fail;      // an empty cell with no candidate
    if (fewest == -1) return SolveBoardResult::Success;  // the board is complete

    // The maximum is one short of the number of tied cells, so with two or more the last
    // one is never chosen; kept so a seed keeps making the same puzzles.
    const int chosen = grid.NthCellWithCandidates(level, fewest, rand->Range(0, ties - 1));
    bool solutionFound = false;
    // Clearing the lowest set bit each time tries the numbers in rising order: candidates 2, 5 and
    // 7 make 164, and 164 & 163 leaves 160, which is 5 and 7.
    for (NumberMask m = grid.Candidates(level, chosen); m; m &= m - 1) {
        const int number = std::countr_zero(m);
        grid.CopyDown(level);
        const bool trialSolvable =
            grid.Place(level + 1, chosen, number) && grid.PlaceNakedSingles(level + 1);
        const SolveBoardResult result =
            SearchLevel(grid, level + 1, trialSolvable, canTimeout, onlyOneSolution);
        if (result == SolveBoardResult::Success) {
            if (!onlyOneSolution) {
                searchPath.emplace_back(chosen, number);
                return SolveBoardResult::Success;
            }
            // A second solution settles the question for the whole board, so FailAll ends every
            // level above too. If candidates 2, 5 and 7 give Success, Fail and Success, the third
            // trial returns here.
            if (solutionFound) return SolveBoardResult::FailAll;
            solutionFound = true;
        } else if (result == SolveBoardResult::FailAll) {
            return SolveBoardResult::FailAll;
        }
    }
    return solutionFound ? SolveBoardResult::Success : SolveBoardResult::Fail;
}

// The same search as SearchLevel, with undo batches in place of level copies. A trial that is
// given up must close its batch, while a found grid leaves its batches open so the numbers stay on
// the board.
SudokuCreatorWorker::SolveBoardResult SudokuCreatorWorker::SolveOnBoard(bool canTimeout,
                                                                        bool onlyOneSolution) {
    if (Stopping() || (canTimeout && CheckTimeout())) return SolveBoardResult::FailAll;

    const int fewest = workingBoard.FewestCandidateCells(fewestCandidates);
    if (fewest == 0) return SolveBoardResult::Fail;      // an empty cell with no candidate
    if (fewest == -1) return SolveBoardResult::Success;  // the board is complete

    // The maximum is one short of the list's length, so with two or more cells the last
    // one is never chosen; kept so a seed keeps making the same puzzles.
    const int k = rand->Range(0, static_cast<int>(fewestCandidates.size()) - 1);
    // Read out before the recursion, since deeper calls refill the shared fewestCandidates list.
    const int chosen = fewestCandidates[k];
    bool solutionFound = false;
    for (NumberMask m = workingBoard.CellAt(chosen).possibleNumbers; m; m &= m - 1) {
        workingBoard.BeginUndo();
        workingBoard.SetNumberAt(chosen, std::countr_zero(m));
        FindNakedSingles(false);
        const SolveBoardResult result = SolveOnBoard(canTimeout, onlyOneSolution);
        if (result == SolveBoardResult::Success) {
            if (!onlyOneSolution) return SolveBoardResult::Success;
            if (solutionFound) {
                workingBoard.EndUndo();
                return SolveBoardResult::FailAll;
            }
            solutionFound = true;
        } else if (result == SolveBoardResult::FailAll) {
            workingBoard.EndUndo();
            return SolveBoardResult::FailAll;
        }
        workingBoard.EndUndo();
    }
    return solutionFound ? SolveBoardResult::Success : SolveBoardResult::Fail;
}

SudokuCreatorWorker::SolveBoardResult SudokuCreatorWorker::FillGrid() {
    if (Search == SearchMode::Literal) return SolveBoard(true, false);
    singlesSearch.lockedCandidates9Plus = ProofNodeLimit <= 0;
    // singlesSearch is shared with KeepsUniqueWithout, which sets a condition without the timeout,
    // so each use must set its own first.
    singlesSearch.stopRequested = [this] { return Stopping() || CheckTimeout(); };
    switch (singlesSearch.Fill(workingBoard, *rand)) {
        case SinglesSearch::Outcome::Found:
            return SolveBoardResult::Success;
        case SinglesSearch::Outcome::None:
            return SolveBoardResult::Fail;
        case SinglesSearch::Outcome::Stopped:
        case SinglesSearch::Outcome::Bounded:
            break;
    }
    return SolveBoardResult::FailAll;
}

// Expects the cell to be emptied already, and leaves putting the number back to the caller.
bool SudokuCreatorWorker::KeepsUniqueWithout(int cell, int number) {
    if (Search == SearchMode::Literal) return SolveBoard(false, true) == SolveBoardResult::Success;
    // The board had one solution with number in cell, so it keeps only that one when no
    // solution has another number there. A stop counts as not unique; the pass then ends.
    // A proof past the bound keeps the clue: the puzzle stays unique, only perhaps not
    // minimal there.
    singlesSearch.stopRequested = [this] { return Stopping(); };
    singlesSearch.nodeLimit = ProofNodeLimit;
    const auto outcome = singlesSearch.FindOtherThan(workingBoard, cell, number, &solution);
    if (outcome == SinglesSearch::Outcome::Bounded) ++boundedProofs;
    return outcome == SinglesSearch::Outcome::None;
}

// Tries the cells in random order, each at most once. One pass is enough: a clue that was needed
// stays needed, since fewer clues can only allow more solutions. With 81 cells and 30 clues
// wanted, 51 removals must succeed; running out of cells at 33 passes only when ForceNumClues is
// off.
bool SudokuCreatorWorker::RemoveNumbers(int desiredNumberOfClues) {
    std::vector<int> cells(static_cast<std::size_t>(workingBoard.CellCount()));
    std::iota(cells.begin(), cells.end(), 0);
    int clues = workingBoard.CellCount();
    const int count = static_cast<int>(cells.size());
    solution.resize(cells.size());
    // Copied while the board is still full, because the later proofs need the complete grid when
    // clues are already missing.
    for (int i = 0; i < count; ++i)
        solution[static_cast<std::size_t>(i)] =
            static_cast<std::int8_t>(workingBoard.CellAt(i).number);
    for (int i = 0; desiredNumberOfClues < clues && i < count; ++i) {
        if (Stopping()) return false;
        std::swap(cells[i], cells[rand->Range(i, count)]);
        const int index = cells[i];
        const int number = workingBoard.CellAt(index).number;
        workingBoard.SetNumberAt(index, -1);
        if (KeepsUniqueWithout(index, number))
            --clues;
        else
            workingBoard.SetNumberAt(index, number);
    }
    return clues == desiredNumberOfClues || !ForceNumClues;
}

// Solves the puzzle on workingBoard and counts what each technique contributed. Naked singles open
// every round and ignore the rejected list. Then the allowed techniques run in the numeric order
// of Strategy, and the first to find something ends the round, so a later one counts only where
// the earlier ones are stuck.
bool SudokuCreatorWorker::Grade() {
    if (printVerboseLogs) Log::Info("Grading puzzle:\n" + workingBoard.ToString());
    totals = GradeTotals{};
    bool anyRejected = false;
    for (bool rejected : RejectedStrategies) anyRejected = anyRejected || rejected;

    while (!CheckSolved()) {
        if (Stopping()) return false;
        ++totals.steps;
        if (const int placed = FindNakedSingles(printVerboseLogs); placed > 0) {
            totals.nakedSingles += placed;
            continue;
        }
        bool progressed = false;
        for (int i = 0; i <= static_cast<int>(Strategy::BoxLineReduction) && !progressed; ++i) {
            if (RejectedStrategies[i]) continue;
            int found = 0;
            switch (static_cast<Strategy>(i)) {
                case Strategy::HiddenSingle:
                    found = FindHiddenSingles();
                    break;
                case Strategy::NakedPair:
                    found = FindNakedGroups(2);
                    break;
                case Strategy::NakedTriple:
                    found = FindNakedGroups(3);
                    break;
                case Strategy::HiddenPair:
                    found = FindHiddenGroups(2);
                    break;
                case Strategy::HiddenTriple:
                    found = FindHiddenGroups(3);
                    break;
                case Strategy::NakedQuad:
                    found = FindNakedGroups(4);
                    break;
                case Strategy::HiddenQuad:
                    found = FindHiddenGroups(4);
                    break;
                case Strategy::PointingPair:
                    found = FindPointingPairs();
                    break;
                case Strategy::BoxLineReduction:
                    found = FindBoxLineReductions();
                    break;
                case Strategy::RandomPlacement:
                    break;
            }
            if (found > 0) {
                totals.strategies[i] += found;
                progressed = true;
            }
        }
        if (progressed) continue;
        // The allowed techniques are stuck. If any technique is rejected the puzzle is dropped,
        // without testing whether that one would have helped; otherwise a number is placed and
        // counted as RandomPlacement.
        if (anyRejected) {
            if (printVerboseLogs)
                Log::Info("Rejecting because a rejected strategy was needed to solve the puzzle");
            return false;
        }
        PlaceRandomNumber();
        ++totals.strategies[static_cast<int>(Strategy::RandomPlacement)];
    }

    bool missing = false;
    bool used = false;
    // One required technique in use is enough: with HiddenPair at 0 and NakedQuad at 2 the puzzle
    // passes. A technique that is also rejected is skipped, and with nothing left to require,
    // missing stays false.
    for (int i = 0; i < kStrategyCount && !used; ++i) {
        if (RejectedStrategies[i] || !RequiredStrategies[i]) continue;
        if (totals.strategies[i] > 0)
            used = true;
        else
            missing = true;
    }
    if (!used && missing) {
        if (printVerboseLogs) Log::Info("Rejecting because a required strategy was not used");
        return false;
    }
    if (printLogs) Log::Info(totals.ToLogText());
    return true;
}

}  // namespace Fenwold::Sudoku

// The human solving techniques of the creator's grader, each acting on the working board.

#include <algorithm>
#include <bit>

#include "creator/popcount_clones.h"
#include "creator/sudoku_creator_worker.h"
#include "engine/log.h"

namespace Fenwold::Sudoku {
namespace {

NumberMask Bit(int n) { return NumberMask{1} << n; }

constexpr UnitKind kUnitKinds[] = {UnitKind::Row, UnitKind::Col, UnitKind::Box};

}  // namespace

int SudokuCreatorWorker::FindNakedSingles(bool logSteps) {
    // One pass in scan order: a single made by a placement is placed in the same pass
    // when it lies further on, and left for the next pass when it lies behind.
    int placed = 0;
    WorkingBoard& board = workingBoard;
    for (int i = board.NextNakedSingle(0); i != -1; i = board.NextNakedSingle(i + 1)) {
        const auto& cell = board.CellAt(i);
        // One candidate means one set bit, and its position is the number: mask 0b1000 places 3.
        // Numbers count from 0.
        board.SetNumberAt(i, std::countr_zero(cell.possibleNumbers));
        ++placed;
        if (logSteps) Log::Info("NAKED SINGLE at " + cell.ToString() + "\n" + board.ToString());
    }
    return placed;
}

// Strips from each open cell's candidates those of its open peers, one unit at a time; a lone
// survivor has no other place in that unit. Placements go straight to the board, so cells further
// on in the pass are judged against the new state.
SUDOKU_POPCOUNT_CLONES int SudokuCreatorWorker::FindHiddenSingles() {
    int placed = 0;
    WorkingBoard& board = workingBoard;
    for (int i = 0; i < board.CellCount(); ++i) {
        const auto& cell = board.CellAt(i);
        if (cell.HasNumber()) continue;
        for (const auto* unit : {&cell.rowSeenCells, &cell.colSeenCells, &cell.boxSeenCells}) {
            // With candidates {1, 4, 6} and peers in the row that hold 1 and 6 between them, left
            // shrinks to {4}, mask 0b10000, and 4 is placed. Two or more survivors decide nothing,
            // and the next unit starts again from the full candidates.
            NumberMask left = cell.possibleNumbers;
            for (int other : *unit) {
                if (!left) break;
                const auto& peer = board.CellAt(other);
                if (!peer.HasNumber()) left &= ~peer.possibleNumbers;
            }
            if (std::popcount(left) != 1) continue;
            board.SetNumberAt(i, std::countr_zero(left));
            ++placed;
            if (printVerboseLogs)
                Log::Info("HIDDEN SINGLE at " + cell.ToString() + "\n" + board.ToString());
            // The cell is filled now, so its remaining units are skipped and it adds at most one
            // to the count.
            break;
        }
    }
    return placed;
}

// Naked groups.

int SudokuCreatorWorker::FindNakedGroups(int groupSize) {
    // Counts the units where a group removed a candidate. Each unit gets one search per call, so a
    // second group in the same unit has to wait for a later call.
    int found = 0;
    for (int i = 0; i < workingBoard.Size(); ++i) {
        for (UnitKind kind : kUnitKinds) {
            const auto& unit = workingBoard.UnitCells(kind, i);
            NumberMask numbers = 0;
            std::vector<int>& group = foundGroup;
            // The buffer is shared between calls and the search only appends to it, so it has to
            // start empty for each unit.
            group.clear();
            if (!FindNakedGroupCells(unit, kind, groupSize, groupSize, 0, numbers, group)) continue;
            // A group that removes nothing is not counted, although the search has already marked
            // its cells.
            if (!RemovePossibleNumbers(numbers, unit, group)) continue;
            ++found;
            if (printVerboseLogs)
                Log::Info(std::string("NAKED GROUP ") + UnitKindName(kind) + " at of size " +
                          std::to_string(groupSize) + " at cells " + ListToStr(group) + "\n" +
                          workingBoard.ToString());
        }
    }
    return found;
}

// Depth-first choice of toChoose more cells from start onwards, with numbers as the union of the
// candidates chosen so far. For a triple, {1, 2}, {2, 3} and {1, 3} unite to {1, 2, 3}: three
// cells for three numbers, so the rest of the unit can lose them. On success numbers and
// groupCells describe the group; on failure numbers is as it was on entry.
SUDOKU_POPCOUNT_CLONES bool SudokuCreatorWorker::FindNakedGroupCells(
    const std::vector<int>& unit, UnitKind kind, int groupSize, int toChoose, std::size_t start,
    NumberMask& numbers, std::vector<int>& groupCells) {
    // The first test also guards the second, whose unsigned subtraction would wrap if start lay
    // past the end.
    if (start >= unit.size() || unit.size() - start < static_cast<std::size_t>(toChoose))
        return false;
    for (std::size_t i = start; i < unit.size(); ++i) {
        auto& cell = workingBoard.CellAt(unit[i]);
        if (cell.HasNumber() || cell.possibleNumbersCount > groupSize ||
            cell.HasNakedGroupMark(kind, groupSize))
            continue;
        const NumberMask before = numbers;
        numbers |= cell.possibleNumbers;
        // The union only grows with depth, so a partial choice that already holds more than
        // groupSize numbers is dropped at once; the last cell must bring it to exactly groupSize.
        const int held = std::popcount(numbers);
        const bool found =
            toChoose == 1
                ? held == groupSize
                : held <= groupSize && FindNakedGroupCells(unit, kind, groupSize, toChoose - 1,
                                                           i + 1, numbers, groupCells);
        if (found) {
            // Runs while the recursion unwinds, so only cells of a complete group are marked, and
            // they are listed last cell first.
            cell.AddNakedGroupMark(kind, groupSize);
            groupCells.push_back(unit[i]);
            return true;
        }
        numbers = before;
    }
    return false;
}

// Hidden groups.

int SudokuCreatorWorker::FindHiddenGroups(int groupSize) {
    int found = 0;
    const int size = workingBoard.Size();
    // Turns the unit around, from numbers per cell to cells per number. If number 4 is possible
    // only in the cells at k = 2 and k = 5, entry 4 becomes 0b100100.
    std::vector<NumberMask> cellsByNumber(size);  // [number]: bit k for the unit's k-th cell
    for (int i = 0; i < size; ++i) {
        for (UnitKind kind : kUnitKinds) {
            const auto& unit = workingBoard.UnitCells(kind, i);
            std::fill(cellsByNumber.begin(), cellsByNumber.end(), 0);
            for (int k = 0; k < size; ++k) {
                const auto& cell = workingBoard.CellAt(unit[k]);
                if (cell.HasNumber()) continue;
                // m &= m - 1 drops the lowest set bit, so the loop runs once per candidate.
                for (NumberMask m = cell.possibleNumbers; m; m &= m - 1)
                    cellsByNumber[std::countr_zero(m)] |= Bit(k);
            }
            NumberMask groupCellSet = 0;
            NumberMask numbers = 0;
            std::vector<int>& group = foundGroup;
            group.clear();
            if (!FindHiddenGroupCells(cellsByNumber, unit, kind, groupSize, groupSize, 0,
                                      groupCellSet, group, numbers))
                continue;
            if (!RemovePossibleNumbersForHiddenGroups(numbers, group)) continue;
            ++found;
            if (printVerboseLogs)
                Log::Info(std::string("HIDDEN GROUP in ") + UnitKindName(kind) + " of size " +
                          std::to_string(groupSize) + " at cells " + ListToStr(group) + "\n" +
                          workingBoard.ToString());
        }
    }
    return found;
}

// The mirror image of the naked search: it chooses numbers and unites their cells. Two numbers
// whose places together are the same two cells form a hidden pair, and those cells can lose their
// other candidates. groupCellSet holds positions within the unit, while groupCells holds board
// indices.
SUDOKU_POPCOUNT_CLONES bool SudokuCreatorWorker::FindHiddenGroupCells(
    const std::vector<NumberMask>& cellsByNumber, const std::vector<int>& unit, UnitKind kind,
    int groupSize, int toChoose, int start, NumberMask& groupCellSet, std::vector<int>& groupCells,
    NumberMask& numbers) {
    const int size = workingBoard.Size();
    if (start >= size || size - start < toChoose) return false;
    for (int n = start; n < size; ++n) {
        const int cellCount = std::popcount(cellsByNumber[n]);
        // A count of 0 means that no open cell of the unit can take the number, as when it is
        // already placed there.
        if (cellCount < 1 || cellCount > groupSize ||
            workingBoard.HasHiddenGroupMark(kind, groupSize, n))
            continue;
        // Only the cells this number brings in are noted, so undoing it keeps those of earlier
        // numbers. With 0b0011 held and 0b0110 for n, added is 0b0100, and the undo returns to
        // 0b0011.
        const NumberMask added = cellsByNumber[n] & ~groupCellSet;
        const std::size_t noted = groupCells.size();
        for (NumberMask m = added; m; m &= m - 1) groupCells.push_back(unit[std::countr_zero(m)]);
        groupCellSet |= added;
        const int held = std::popcount(groupCellSet);
        const bool found =
            toChoose == 1
                ? held == groupSize
                : held <= groupSize &&
                      FindHiddenGroupCells(cellsByNumber, unit, kind, groupSize, toChoose - 1,
                                           n + 1, groupCellSet, groupCells, numbers);
        if (found) {
            numbers |= Bit(n);
            workingBoard.AddHiddenGroupMark(kind, groupSize, n);
            return true;
        }
        groupCellSet &= ~added;
        groupCells.resize(noted);
    }
    return false;
}

// Eliminations: straight on the flags, since grading runs with no undo batch open.

bool SudokuCreatorWorker::RemovePossibleNumbers(NumberMask numbers, const std::vector<int>& cells,
                                                const std::vector<int>& excludeCells) {
    bool changed = false;
    for (int index : cells) {
        const auto& cell = workingBoard.CellAt(index);
        if (cell.HasNumber() || !(cell.possibleNumbers & numbers)) continue;
        // The pattern's own cells must keep the numbers, since they are where those numbers will
        // go.
        if (std::find(excludeCells.begin(), excludeCells.end(), index) != excludeCells.end())
            continue;
        // The call stands left of || so that it still runs once changed is true; swapped, the loop
        // would stop clearing after the first change.
        changed = workingBoard.ClearPossibleNumbers(index, numbers) || changed;
    }
    return changed;
}

bool SudokuCreatorWorker::RemovePossibleNumbersForHiddenGroups(NumberMask numbers,
                                                               const std::vector<int>& cells) {
    bool changed = false;
    // The complement clears all but the group's numbers. The cells need no test for being open,
    // because the hidden search collects them from open cells only.
    for (int index : cells) changed = workingBoard.ClearPossibleNumbers(index, ~numbers) || changed;
    return changed;
}

// Pointing pairs and box-line reductions.

void SudokuCreatorWorker::CellsWithCandidate(const std::vector<int>& unit, int number,
                                             std::vector<int>& found) const {
    found.clear();
    for (int index : unit) {
        const auto& cell = workingBoard.CellAt(index);
        if (!cell.HasNumber() && cell.IsPossible(number)) found.push_back(index);
    }
}

int SudokuCreatorWorker::FindPointingPairs() {
    int found = 0;
    for (int b = 0; b < workingBoard.Size(); ++b)
        for (int n = 0; n < workingBoard.Size(); ++n) found += FindPointing(b, n);
    return found;
}

// When all places for the number in a box lie on one line, the box's copy must fall on that line,
// so the line's cells outside the box lose the candidate. Returns 1 only if something was removed.
int SudokuCreatorWorker::FindPointing(int box, int number) {
    if (workingBoard.HasPointingMark(box, number)) return 0;
    std::vector<int>& cells = unitCandidates;
    CellsWithCandidate(workingBoard.BoxCells(box), number, cells);
    // Three is a fixed limit, also on boards whose boxes have longer sides.
    if (cells.empty() || cells.size() > 3) return 0;
    const auto& first = workingBoard.CellAt(cells[0]);
    const bool alongRow = SameRow(cells);
    if (!alongRow && !SameCol(cells)) return 0;
    // Set once the pattern holds, whether or not it removes anything, so a marked pattern is not
    // worked through again. A box that fails the tests above stays unmarked and can qualify later,
    // when it has fewer places left.
    workingBoard.AddPointingMark(box, number);
    if (!RemovePossibleNumbers(Bit(number), alongRow ? first.rowSeenCells : first.colSeenCells,
                               cells))
        return 0;
    if (printVerboseLogs) {
        const std::string along = alongRow ? " in row " + std::to_string(first.row)
                                           : " in column " + std::to_string(first.col);
        Log::Info("POINTING PAIR/TRIPLE in box " + std::to_string(box) + along + " for number " +
                  std::to_string(number) + ", cells are: " + ListToStr(cells) + "\n" +
                  workingBoard.ToString());
    }
    return 1;
}

int SudokuCreatorWorker::FindBoxLineReductions() {
    int found = 0;
    for (int i = 0; i < workingBoard.Size(); ++i) {
        found += CheckLine(UnitKind::Row, i);
        found += CheckLine(UnitKind::Col, i);
    }
    return found;
}

// The reverse of pointing: if the line's places for a number all lie in one box, the rest of that
// box loses it. Several numbers may score in one call.
int SudokuCreatorWorker::CheckLine(UnitKind line, int index) {
    int found = 0;
    const auto& unit = workingBoard.UnitCells(line, index);
    std::vector<int>& cells = unitCandidates;
    for (int n = 0; n < workingBoard.Size(); ++n) {
        if (workingBoard.HasBoxLineMark(line, index, n)) continue;
        // Gathered afresh for each number, as the shared buffer still holds the cells of the one
        // before.
        CellsWithCandidate(unit, n, cells);
        if (cells.empty() || cells.size() > 3 || !SameBox(cells)) continue;
        workingBoard.AddBoxLineMark(line, index, n);
        const auto& first = workingBoard.CellAt(cells[0]);
        if (!RemovePossibleNumbers(Bit(n), first.boxSeenCells, cells)) continue;
        ++found;
        if (printVerboseLogs)
            Log::Info("BOX LINE REDUCTION in box " + std::to_string(first.boxIndex) + " / " +
                      UnitKindName(line) + "_" + std::to_string(index) + " for number " +
                      std::to_string(n) + ", cells are: " + ListToStr(cells) + "\n" +
                      workingBoard.ToString());
    }
    return found;
}

// Like SameCol and SameBox, it reads cells[0] before anything else, so the list must not be empty;
// the callers test that first.
bool SudokuCreatorWorker::SameRow(const std::vector<int>& cells) const {
    const int row = workingBoard.CellAt(cells[0]).row;
    return std::all_of(cells.begin(), cells.end(),
                       [&](int i) { return workingBoard.CellAt(i).row == row; });
}

bool SudokuCreatorWorker::SameCol(const std::vector<int>& cells) const {
    const int col = workingBoard.CellAt(cells[0]).col;
    return std::all_of(cells.begin(), cells.end(),
                       [&](int i) { return workingBoard.CellAt(i).col == col; });
}

bool SudokuCreatorWorker::SameBox(const std::vector<int>& cells) const {
    const int box = workingBoard.CellAt(cells[0]).boxIndex;
    return std::all_of(cells.begin(), cells.end(),
                       [&](int i) { return workingBoard.CellAt(i).boxIndex == box; });
}

// Last resort and end test.

void SudokuCreatorWorker::PlaceRandomNumber() {
    std::vector<int>& fewest = fewestCandidates;
    workingBoard.FewestCandidateCells(fewest);
    // Needs at least one open cell, since an empty list has no entry to pick.
    const int chosen = fewest[rand->Range(0, static_cast<int>(fewest.size()))];
    const auto& cell = workingBoard.CellAt(chosen);
    // Only the cell is random. The number comes from the stored solution, so the guess cannot lead
    // away from it.
    const int number = workingBoard.solvedState[cell.row][cell.col];
    // Logged before the placement, unlike the other techniques, so the printed board still shows
    // the cell open.
    if (printVerboseLogs)
        Log::Info("RANDOM NUMBER " + std::to_string(number) + " on cell " + cell.ToString() + "\n" +
                  workingBoard.ToString());
    workingBoard.SetNumberAt(chosen, number);
}

// Tests only that every cell is filled, not that the numbers obey the rules.
bool SudokuCreatorWorker::CheckSolved() const {
    for (int i = 0; i < workingBoard.CellCount(); ++i)
        if (!workingBoard.CellAt(i).HasNumber()) return false;
    return true;
}

std::string SudokuCreatorWorker::ListToStr(const std::vector<int>& cells) const {
    std::string text;
    for (int index : cells) {
        if (!text.empty()) text += " ";
        text += "[" + workingBoard.CellAt(index).ToString() + "]";
    }
    return text;
}

}  // namespace Fenwold::Sudoku

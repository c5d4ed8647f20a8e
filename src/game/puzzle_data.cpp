/*
 * Derives what each cell is, applies the player's edits and keeps the history that takes them
 * back. A cell's kind is never stored: it is worked out from the clue grid, the placed number and
 * the hint flag, and the edits consult these before changing anything. An edit made between
 * BeginUndo and EndUndo adds items to the newest group, and UndoLastMove replays such a group
 * through the same edit methods. The order of items in a group, and the early returns in the
 * edits, are therefore part of how undo works. Rows and columns index the grids unchecked.
 */
#include "game/puzzle_data.h"

#include <algorithm>
#include <cstdint>

namespace Fenwold::Sudoku {

// The order of the tests matters: a clue is settled before its CellData is looked at, and a hint
// before any comparison with the solution.
PuzzleData::CellType PuzzleData::GetCellType(int row, int col) const {
    if (defaultState[row][col] != -1) return CellType::Clue;
    const CellData& cell = Cell(row, col);
    if (cell.placedNumber == -1) return CellType::Blank;
    if (cell.isHint) return CellType::Hint;
    return cell.placedNumber == GetCorrectNumber(row, col) ? CellType::Placed : CellType::Incorrect;
}

// A clue's number comes from defaultState, since its placedNumber carries no meaning.
int PuzzleData::GetNumber(int row, int col) const {
    switch (GetCellType(row, col)) {
        case CellType::Clue:
            return GetBoardNumber(defaultState[row][col]);
        case CellType::Blank:
            return -1;
        default:
            return Cell(row, col).placedNumber;
    }
}

int PuzzleData::GetCorrectNumber(int row, int col) const {
    return GetBoardNumber(solvedState[row][col]);
}

int PuzzleData::GetBoardNumber(int number) const {
    // Wide and never negative, so that a tampered shift cannot overflow or give a board
    // number below 1; for the values play produces this is the plain remainder.
    const std::int64_t size = boardSize;
    // With size 9 and shift 3, stored 7 gives 10 % 9 = 1 and so board number 2.
    std::int64_t rest = (static_cast<std::int64_t>(number) + shiftAmount) % size;
    // The C++ remainder takes the sign of the dividend: stored 2 with shift -10 and size 9 gives
    // -8, raised here to 1, board number 2.
    if (rest < 0) rest += size;
    return static_cast<int>(rest) + 1;
}

std::vector<int> PuzzleData::GetNotes(int row, int col) const { return Cell(row, col).notes; }

bool PuzzleData::SetPlacedNumber(int row, int col, int number) {
    if (defaultState[row][col] != -1) return false;
    // Undo relies on this return. Placing 7 over notes 2 and 5 records both notes, then
    // NumberChanged -1; on replay the first ToggleNote already clears the 7, so the last item must
    // stop here or RemoveAllNotes would strip the restored notes.
    if (Cell(row, col).placedNumber == number) return false;
    RemoveAllNotes(row, col);
    CellData& cell = Cell(row, col);
    AddUndoItem(UndoItem::Action::NumberChanged, row, col, cell.placedNumber);
    cell.placedNumber = number;
    Changed();
    return true;
}

void PuzzleData::RemoveNumbers(int row, int col) {
    RemoveAllNotes(row, col);
    const CellType type = GetCellType(row, col);
    // Blank cells stop here too, but any notes they had are already gone and recorded.
    if (type != CellType::Placed && type != CellType::Incorrect) return;
    CellData& cell = Cell(row, col);
    AddUndoItem(UndoItem::Action::NumberChanged, row, col, cell.placedNumber);
    cell.placedNumber = -1;
    Changed();
}

void PuzzleData::ShowHint(int row, int col) {
    const CellType type = GetCellType(row, col);
    if (type == CellType::Clue || type == CellType::Hint) return;
    // Must come before isHint is set, because ToggleNote refuses hinted cells and the notes would
    // stay.
    RemoveAllNotes(row, col);
    CellData& cell = Cell(row, col);
    cell.isHint = true;
    cell.placedNumber = GetCorrectNumber(row, col);
    Changed();

    // A hinted cell never changes again, so no later undo may touch it.
    for (size_t g = undoStack.size(); g-- > 0;) {
        UndoGroup& group = undoStack[g];
        // Items for other cells stay in the group, so the rest of that move can still be undone.
        std::erase_if(group,
                      [&](const UndoItem& item) { return item.row == row && item.col == col; });
        // Going backwards, an erase shifts only groups already visited. An empty group left behind
        // would use up an undo without changing a cell.
        if (group.empty()) undoStack.erase(undoStack.begin() + static_cast<std::ptrdiff_t>(g));
    }
}

bool PuzzleData::ToggleNote(int row, int col, int number) {
    const CellType type = GetCellType(row, col);
    if (type == CellType::Clue || type == CellType::Hint) return false;
    // Recorded before the outcome is known; the replay toggles it back either way.
    AddUndoItem(UndoItem::Action::NoteToggled, row, col, number);
    // Past the type check both outcomes alter the notes, so the revision can go up before the
    // search.
    Changed();
    CellData& cell = Cell(row, col);
    auto it = std::find(cell.notes.begin(), cell.notes.end(), number);
    if (it != cell.notes.end()) {
        cell.notes.erase(it);
        return false;
    }
    if (type != CellType::Blank) {
        // Must follow the note's item. For note 2 over a placed 4, the replay first takes the 2
        // off, then puts the 4 back; the other way round, toggling the 2 would add it again and
        // clear the 4.
        AddUndoItem(UndoItem::Action::NumberChanged, row, col, cell.placedNumber);
        cell.placedNumber = -1;
    }
    cell.notes.push_back(number);
    return true;
}

// Unlike ToggleNote, searches before recording, so a note that is not there leaves no undo item
// and no new revision.
bool PuzzleData::RemoveNote(int row, int col, int number) {
    if (GetCellType(row, col) != CellType::Blank) return false;
    CellData& cell = Cell(row, col);
    auto it = std::find(cell.notes.begin(), cell.notes.end(), number);
    if (it == cell.notes.end()) return false;
    cell.notes.erase(it);
    AddUndoItem(UndoItem::Action::NoteToggled, row, col, number);
    Changed();
    return true;
}

// Works from a copy because ToggleNote erases from the cell's own list during the loop.
void PuzzleData::RemoveAllNotes(int row, int col) {
    // Last to first through ToggleNote, so each removal is its own undo item.
    const std::vector<int> notes = Cell(row, col).notes;
    for (size_t i = notes.size(); i-- > 0;) ToggleNote(row, col, notes[i]);
}

void PuzzleData::BeginUndo() {
    logUndos = true;
    // Opened empty; AddUndoItem always writes to the last group on the stack.
    undoStack.emplace_back();
}

void PuzzleData::EndUndo() {
    logUndos = false;
    // Drops a group that recorded nothing, so a refused action does not cost an undo. The stack
    // can be empty here because ShowHint also removes groups it finds empty.
    if (!undoStack.empty() && undoStack.back().empty()) undoStack.pop_back();
}

void PuzzleData::AddUndoItem(UndoItem::Action action, int row, int col, int number) {
    if (!logUndos) return;
    undoStack.back().push_back(UndoItem{action, row, col, number});
}

bool PuzzleData::UndoLastMove(std::vector<CellPosition>& changedCells) {
    changedCells.clear();
    if (undoStack.empty()) return false;
    // Taken off the stack before the replay. With logUndos false, the edits below record nothing,
    // so an undo cannot itself be undone.
    const UndoGroup group = std::move(undoStack.back());
    undoStack.pop_back();
    Changed();

    // Replayed in recorded order: the items were laid down so that this restores the state.
    std::vector<bool> visited(static_cast<size_t>(boardSize) * static_cast<size_t>(boardSize));
    for (const UndoItem& item : group) {
        if (item.action == UndoItem::Action::NoteToggled)
            ToggleNote(item.row, item.col, item.number);
        else
            SetPlacedNumber(item.row, item.col, item.number);
        // Cells are numbered row by row: on a 9x9 board, cell (2, 4) is 22.
        const size_t index = static_cast<size_t>(item.row * boardSize + item.col);
        if (!visited[index]) {
            visited[index] = true;
            changedCells.push_back({item.row, item.col});
        }
    }
    return true;
}

// Complete means no cell is Blank or Incorrect; rows, columns and boxes are not compared, since
// matching the solution settles them.
bool PuzzleData::CheckBoard(std::vector<int>& numberCounts) const {
    numberCounts.assign(static_cast<size_t>(boardSize), 0);
    bool complete = true;
    for (int row = 0; row < boardSize; ++row) {
        for (int col = 0; col < boardSize; ++col) {
            int counted = -1;
            switch (GetCellType(row, col)) {
                case CellType::Blank:
                    complete = false;
                    break;
                case CellType::Incorrect:
                    complete = false;
                    counted = Cell(row, col).placedNumber;
                    break;
                case CellType::Clue:
                    counted = GetCorrectNumber(row, col);
                    break;
                case CellType::Placed:
                case CellType::Hint:
                    counted = Cell(row, col).placedNumber;
                    break;
            }
            // Board numbers start at 1, so a 9 is counted at index 8.
            if (counted != -1) ++numberCounts[static_cast<size_t>(counted - 1)];
        }
    }
    return complete;
}

}  // namespace Fenwold::Sudoku

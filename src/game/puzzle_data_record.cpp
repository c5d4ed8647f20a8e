// The puzzle's save record and the game rebuilt from it.

#include <string>
#include <utility>
#include <vector>

#include "game/puzzle_data.h"
#include "save/save_text_error.h"

namespace Fenwold::Sudoku {
namespace {

// One inner list per row, top row first.
SaveList GridToList(const std::vector<std::vector<int>>& grid) {
    SaveList rows;
    rows.reserve(grid.size());
    for (const auto& row : grid) rows.emplace_back(ToSaveList(row));
    return rows;
}

std::string Range(int low, int high) { return std::to_string(low) + " to " + std::to_string(high); }

// A list where the record must hold one; anything else cannot be read on.
SaveNode ListAt(const SaveNode& node, const std::string& where) {
    try {
        // A SaveTextError is turned into PuzzleLoadError because that is the one type FromSave
        // catches; where tells which part of the record was at fault.
        return node.AsList();
    } catch (const SaveTextError& error) {
        throw PuzzleLoadError(where + ": " + error.what());
    }
}

// Both ends are allowed values.
void RequireInRange(int value, int low, int high, const std::string& what) {
    if (value < low || value > high)
        throw PuzzleLoadError(what + " " + std::to_string(value) + " is outside " +
                              Range(low, high));
}

// A board number where −1 (none) is allowed too.
void RequireBoardNumberOrNone(int value, int boardSize, const std::string& what) {
    if (value != -1) RequireInRange(value, 1, boardSize, what);
}

}  // namespace

// The members start from their defaults, and LoadSave then replaces them all or throws, in which
// case no object exists.
PuzzleData::PuzzleData(const SaveNode& record) { LoadSave(record); }

Outcome<PuzzleData> PuzzleData::FromSave(const SaveNode& record) {
    try {
        return PuzzleData(record);
    } catch (const PuzzleLoadError& error) {
        return Failure{error.what()};
    }
}

// Writes the cells as one flat list, row by row, which LoadSave walks with a single running index.
// The two must keep the same order and the same keys.
SaveRecord PuzzleData::Save() const {
    SaveList cells;
    cells.reserve(static_cast<size_t>(boardSize * boardSize));
    for (int row = 0; row < boardSize; ++row) {
        for (int col = 0; col < boardSize; ++col) {
            const CellData& cell = Cell(row, col);
            SaveRecord saved;
            saved.Set("defaultState", defaultState[row][col])
                .Set("solvedState", solvedState[row][col])
                .Set("placedNumber", cell.placedNumber)
                .Set("isHint", cell.isHint)
                .Set("notes", ToSaveList(cell.notes));
            cells.emplace_back(std::move(saved));
        }
    }

    SaveList groups;
    groups.reserve(undoStack.size());
    for (const UndoGroup& group : undoStack) {
        SaveList items;
        items.reserve(group.size());
        for (const UndoItem& item : group) {
            SaveRecord saved;
            // Stored as a plain number, so changing the enum's values would change the meaning of
            // existing saves.
            saved.Set("action", static_cast<int>(item.action))
                .Set("row", item.row)
                .Set("col", item.col)
                .Set("number", item.number);
            // Items keep their recorded order, since UndoLastMove depends on it.
            items.emplace_back(std::move(saved));
        }
        groups.emplace_back(std::move(items));
    }

    SaveRecord record;
    // The two grids are also written whole here, but LoadSave takes clues and solution from the
    // entries in savedCells. boardSize is not written; it follows from the box sides.
    record.Set("seed", seed)
        .Set("boxRows", boxRows)
        .Set("boxCols", boxCols)
        .Set("shiftAmount", shiftAmount)
        .Set("elapsedTime", elapsedTime)
        .Set("defaultState", GridToList(defaultState))
        .Set("solvedState", GridToList(solvedState))
        .Set("groupId", groupId)
        .Set("savedCells", std::move(cells))
        .Set("savedUndoStack", std::move(groups));
    return record;
}

void PuzzleData::LoadSave(const SaveNode& record) {
    // Built aside and moved in at the end, so a record that fails leaves this puzzle whole.
    PuzzleData loaded;
    loaded.seed = record["seed"].AsInt();
    loaded.boxRows = record["boxRows"].AsInt();
    loaded.boxCols = record["boxCols"].AsInt();
    // Checked before anything is sized by it, so the loops below cover at most 25 x 25 = 625 cells
    // whatever the record holds.
    const int size = loaded.boardSize = CheckedBoardSize(loaded.boxRows, loaded.boxCols);
    // Needs no range check, because GetBoardNumber brings any shift into range.
    loaded.shiftAmount = record["shiftAmount"].AsInt();
    loaded.elapsedTime = record["elapsedTime"].AsFloat();
    loaded.groupId = record["groupId"].AsString();

    // Missing elements read as 0, which makes clue cells: their placed number is never read,
    // so it is only checked on the other cells.
    const SaveNode savedCells = ListAt(record["savedCells"], "\"savedCells\"");
    const SaveNode savedUndoStack = ListAt(record["savedUndoStack"], "\"savedUndoStack\"");
    // Runs on across rows without a reset: on a 9x9 board, cell (2, 4) reads entry 22. Entries
    // past the last cell are not looked at.
    size_t index = 0;
    for (int row = 0; row < size; ++row) {
        loaded.defaultState.emplace_back();
        loaded.solvedState.emplace_back();
        loaded.cellDatas.emplace_back();
        for (int col = 0; col < size; ++col, ++index) {
            const SaveNode saved = savedCells[index];
            const std::string where = "savedCells[" + std::to_string(index) + "]";
            const int clue = saved["defaultState"].AsInt();
            const int solution = saved["solvedState"].AsInt();
            // -1 marks a cell that is no clue and is the only value accepted outside the stored
            // range.
            if (clue != -1) RequireInRange(clue, 0, size - 1, where + " defaultState");
            // The solution has no such exception, as every cell needs a number there.
            RequireInRange(solution, 0, size - 1, where + " solvedState");

            CellData cell;
            cell.placedNumber = saved["placedNumber"].AsInt();
            cell.isHint = saved["isHint"].AsBool();
            if (clue == -1)
                RequireBoardNumberOrNone(cell.placedNumber, size, where + " placedNumber");
            // A cell holds each note once; repeats would each take a view on the board.
            const SaveNode notes = ListAt(saved["notes"], where + " notes");
            // One slot more than the size, so that notes 1 to size index it directly; slot 0 stays
            // unused.
            std::vector<bool> noted(static_cast<size_t>(size) + 1, false);
            for (size_t n = 0; n < notes.Count(); ++n) {
                const int note = notes[n].AsInt();
                RequireInRange(note, 1, size, where + " note");
                // The first occurrence keeps its place: notes 3, 5, 3 load as 3, 5. A repeat is
                // dropped and does not fail the load.
                if (noted[static_cast<size_t>(note)]) continue;
                noted[static_cast<size_t>(note)] = true;
                cell.notes.push_back(note);
            }
            loaded.defaultState.back().push_back(clue);
            loaded.solvedState.back().push_back(solution);
            loaded.cellDatas.back().push_back(std::move(cell));
        }
    }

    // Runs once every number is known to be in range, as it uses them as indexes. It also stops a
    // record with too few cells: two missing entries in one row both read as stored 0 and clash.
    CheckSolution(loaded.solvedState, loaded.boxRows, loaded.boxCols);

    for (size_t g = 0; g < savedUndoStack.Count(); ++g) {
        const std::string whereGroup = "savedUndoStack[" + std::to_string(g) + "]";
        const SaveNode savedGroup = ListAt(savedUndoStack[g], whereGroup);
        // The reference stays valid because undoStack does not grow again until this group is
        // filled.
        UndoGroup& group = loaded.undoStack.emplace_back();
        for (size_t i = 0; i < savedGroup.Count(); ++i) {
            const SaveNode saved = savedGroup[i];
            const std::string where = whereGroup + "[" + std::to_string(i) + "]";
            // Kept as a number and compared with both known values, so that an unknown one is
            // refused and never becomes an Action.
            const int action = saved["action"].AsInt();
            UndoItem item{UndoItem::Action::NumberChanged, saved["row"].AsInt(),
                          saved["col"].AsInt(), saved["number"].AsInt()};
            if (action == static_cast<int>(UndoItem::Action::NoteToggled)) {
                item.action = UndoItem::Action::NoteToggled;
                // A toggled note must name a real number, while a number change may hold -1 for a
                // cell that was empty before.
                RequireInRange(item.number, 1, size, where + " note");
            } else if (action == static_cast<int>(UndoItem::Action::NumberChanged)) {
                RequireBoardNumberOrNone(item.number, size, where + " number");
            } else {
                throw PuzzleLoadError(where + ": action " + std::to_string(action) +
                                      " is neither 0 (number changed) nor 1 (note toggled)");
            }
            // UndoLastMove uses row and column as indexes without checking them, so a bad position
            // has to be refused here.
            RequireInRange(item.row, 0, size - 1, where + " row");
            RequireInRange(item.col, 0, size - 1, where + " col");
            group.push_back(item);
        }
    }

    *this = std::move(loaded);
}

}  // namespace Fenwold::Sudoku

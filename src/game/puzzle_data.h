#pragma once
// One game in progress: the clues and solution, what the player placed, the pencil notes, the
// hints taken, the play time and the undo history. It owns no view and does no input; the
// board controller is its only writer during play.
//
// Numbers come in two numberings that must not be mixed: stored numbers 0 … boardSize − 1
// (puzzle files, defaultState, solvedState) and board numbers 1 … boardSize (placedNumber,
// notes and every number argument below). −1 means none in both.
//
// Loading from outside text (a puzzle file or a save record) is the only way this type fails.
// The constructors, Init and LoadSave throw PuzzleLoadError with a message naming the fault
// and leave nothing half-built. Components call the factories FromFile and FromSave instead,
// which throw nothing of their own and hand back either the puzzle or that message. Every
// other operation trusts its arguments (rows and columns in 0 … boardSize − 1, numbers in
// 1 … boardSize or −1 where stated); the board controller guarantees them.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/outcome.h"
#include "save/save_node.h"
#include "save/save_record.h"

namespace Fenwold::Sudoku {

// Why a puzzle file or a save record could not make a sound board.
class PuzzleLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PuzzleData {
public:
    // Boards are at most this many rows and columns: the one limit of the puzzle files, the
    // saved games and `sudoku create`; larger ones are refused. A larger board could not be
    // drawn in a frame.
    static constexpr int kMaxBoardSize = 25;

    struct CellData {
        int placedNumber = -1;   // board number, −1 when none
        bool isHint = false;     // true once a hint filled the cell; it never changes again
        std::vector<int> notes;  // board numbers in the order they were added, no repeats

        bool operator==(const CellData&) const = default;
    };

    struct UndoItem {
        enum class Action { NumberChanged = 0, NoteToggled = 1 };  // values are saved

        Action action = Action::NumberChanged;
        int row = 0;
        int col = 0;
        // NumberChanged: the placedNumber before the change (−1 if none).
        // NoteToggled: the note's board number.
        int number = -1;

        bool operator==(const UndoItem&) const = default;
    };
    using UndoGroup = std::vector<UndoItem>;  // the items of one player action, in order

    enum class CellType { Clue = 0, Blank = 1, Placed = 2, Hint = 3, Incorrect = 4 };

    struct CellPosition {
        int row = 0;
        int col = 0;
        bool operator==(const CellPosition&) const = default;
    };

    // A new game from a puzzle file's text. Throws PuzzleLoadError.
    PuzzleData(std::string_view puzzleFileContents, int shiftAmount, std::string groupId);
    // The game stored in a save record. Throws PuzzleLoadError.
    explicit PuzzleData(const SaveNode& record);

    // The same two, without exceptions: the puzzle, or the reason there is none.
    static Outcome<PuzzleData> FromFile(std::string_view puzzleFileContents, int shiftAmount,
                                        std::string groupId);
    static Outcome<PuzzleData> FromSave(const SaveNode& record);

    // Reading cells.
    CellType GetCellType(int row, int col) const;
    int GetNumber(int row, int col) const;              // board number shown, or −1
    int GetCorrectNumber(int row, int col) const;       // board number of the solution
    int GetBoardNumber(int number) const;               // stored number → board number
    std::vector<int> GetNotes(int row, int col) const;  // a copy

    // Changing cells; recorded in the open undo group, if any.
    bool SetPlacedNumber(int row, int col, int number);  // −1 clears; true if the cell changed
    void RemoveNumbers(int row, int col);                // erase notes and a placed number
    void ShowHint(int row, int col);                     // cannot be undone
    bool ToggleNote(int row, int col, int number);       // true if the note is on afterwards
    bool RemoveNote(int row, int col, int number);       // blank cells only; true if it was there
    void RemoveAllNotes(int row, int col);

    // Undo history: every player action is bracketed by BeginUndo … EndUndo.
    void BeginUndo();
    void EndUndo();
    void AddUndoItem(UndoItem::Action action, int row, int col, int number);
    // Reverts the newest group; changedCells gets each affected cell once, in the order of its
    // first item (emptied when there is nothing to undo).
    bool UndoLastMove(std::vector<CellPosition>& changedCells);

    // Goes up with every change of a number, note, hint or the undo history made through the
    // operations above, so the game manager can tell that a move was made (the play time
    // does not count).
    std::uint64_t Revision() const { return revision; }

    // numberCounts[k] counts board number k + 1, wrong ones included; true when solved.
    bool CheckBoard(std::vector<int>& numberCounts) const;

    // Save record and loading. Init (a fresh board from a puzzle file's text, keeping
    // shiftAmount and groupId) and LoadSave throw PuzzleLoadError and then leave the puzzle as
    // it was.
    SaveRecord Save() const;
    void LoadSave(const SaveNode& record);
    void Init(std::string_view puzzleFileContents);

    int seed = 0;
    int boxRows = 0;
    int boxCols = 0;
    int boardSize = 0;  // boxRows × boxCols
    int shiftAmount = 0;
    float elapsedTime = 0;  // seconds of play
    std::string groupId;
    std::vector<std::vector<int>> defaultState;  // stored clue numbers, −1 for other cells
    std::vector<std::vector<int>> solvedState;   // stored solution numbers
    std::vector<std::vector<CellData>> cellDatas;
    std::vector<UndoGroup> undoStack;  // oldest first
    bool logUndos = false;             // inside BeginUndo … EndUndo; never saved

private:
    std::uint64_t revision = 0;  // never saved

    PuzzleData() = default;
    void Changed() { ++revision; }
    // boxRows × boxCols, or PuzzleLoadError when the shape cannot make a board.
    static int CheckedBoardSize(int boxRows, int boxCols);
    // PuzzleLoadError naming the first clash unless the solution (stored numbers already in
    // range) holds every number once in each row, column and box.
    static void CheckSolution(const std::vector<std::vector<int>>& solution, int boxRows,
                              int boxCols);
    CellData& Cell(int row, int col) { return cellDatas[row][col]; }
    const CellData& Cell(int row, int col) const { return cellDatas[row][col]; }
};

}  // namespace Fenwold::Sudoku

#pragma once
// The board on the game screen: one cell view per cell and one number button per number,
// built from the puzzle model, the selected cell and the notes mode. Every tap (cell,
// number, notes switch, undo, erase, hint) becomes calls on the model, then a redraw of the
// cells it changed, a sound and a completion check. The model is the only game state; a
// cell view is always redrawn from it. A solved board is reported to the game manager at
// the end of the frame, so no edit is ever cut short by the game it belongs to ending.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_template.h"
#include "engine/ui/color.h"
#include "engine/ui/event.h"
#include "game/puzzle_board_api.h"

namespace Fenwold {
class GridLayout;
class Image;
class Label;
class ObjectPool;
class RectTransform;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class NumberButton;
class PuzzleBoardCell;
class PuzzleData;

class PuzzleBoard final : public Component, public PuzzleBoardApi {
public:
    PuzzleBoard();
    ~PuzzleBoard() override;

    // Set with the scene.
    ObjectTemplate puzzleBoardCellTemplate;  // its root's own width sets the cells' scale
    ObjectTemplate noteTextTemplate;
    ObjectTemplate numberButtonTemplate;
    GridLayout* puzzleBoardCellContainer = nullptr;  // cell size and columns are set here
    SceneObject* numberButtonContainer = nullptr;    // arranges the buttons by its own layout
    Label* noteOnOffText = nullptr;                  // the notes switch's on or off word
    Image* noteOnOffBkgImage = nullptr;
    Color noteOnColor = Color::White();
    Color noteOffColor = Color::White();

    // Around every rebuild for a setting or a theme, which draws the wrong numbers again
    // (the mistake limit must not count them a second time).
    Event<> OnRebuildBegin;
    Event<> OnRebuildEnd;

    // Once: the pools, and the rebuild on setting and theme changes.
    void Initialize() override;
    // Rebuilds the whole board for the model, selects the top-left cell and checks the
    // board. The model must outlive the board's use of it (until the next Setup).
    void Setup(PuzzleData& puzzleData) override;
    // Every view back to its pool; no selection.
    void Clear();

    // Play.
    void SetNumber(int number);  // places, or toggles the note in notes mode
    void ToggleNotes();
    void Undo();
    void Erase();
    void Hint();  // the solution in the selected cell, paid with one hint
    // The paid hint in (row, col), which becomes the selected cell.
    void HintAt(int row, int col);
    struct NoteAt {
        int row = 0;
        int col = 0;
        int number = 0;  // board number
    };
    // Takes these notes off blank cells as one move, undone together; absent ones are skipped.
    void RemoveNotes(const std::vector<NoteAt>& notes);
    // Selects a cell of the built grid; the selected one again, or one outside, does nothing.
    void SetCellsSelected(int row, int col);

    // Handlers of the views and of the managers' notifications.
    void OnCellClicked(int index, const std::any& data);          // data: CellPosition
    void OnNumberButtonClicked(int index, const std::any& data);  // data: the number (int)
    void OnGameSettingChanged(const std::string& setting);
    void OnThemeChanged();

    // What is shown.
    PuzzleData* ActivePuzzleData() const { return activePuzzleData; }
    int SelectedCellRow() const { return selectedCellRow; }
    int SelectedCellCol() const { return selectedCellCol; }
    bool IsNotesOn() const { return isNotesOn; }
    // Counts the Setups, so the remote can tell a board built anew (its selection back at
    // the top-left cell) from the same board.
    int Builds() const { return builds; }
    // The cell view of (row, col) of the built grid, or null.
    PuzzleBoardCell* CellAt(int row, int col) const;
    const std::vector<NumberButton*>& NumberButtons() const { return numberButtons; }

    // Pools, built by Initialize.
    ObjectPool* PlaceholderPool() const { return placeholderPool.get(); }
    ObjectPool* CellPool() const { return puzzleBoardCellPool.get(); }
    ObjectPool* NoteTextPool() const { return noteTextPool.get(); }
    ObjectPool* NumberButtonPool() const { return numberButtonPool.get(); }

private:
    bool HasSelection() const;
    // Redraws one cell from the model; optionally the selection display too.
    void ResetCell(int row, int col, bool updateSelectedCells);
    void UpdateSelectedCells();
    void RemoveNotesForPlacedNumber(int row, int col, int number);
    // Plays the completion sound and reports a solved board at the end of the frame; hides
    // complete numbers' buttons.
    void CheckBoard();
    void ReportCompletion();  // the deferred half of CheckBoard
    void Rebuild();           // for a setting or a theme
    void PlaySound(const std::string& id) const;
    void BuildCells(float cellSize);

    PuzzleData* activePuzzleData = nullptr;
    std::unique_ptr<ObjectPool> placeholderPool;
    std::unique_ptr<ObjectPool> puzzleBoardCellPool;
    std::unique_ptr<ObjectPool> noteTextPool;
    std::unique_ptr<ObjectPool> numberButtonPool;
    std::vector<std::vector<RectTransform*>> activePlaceholders;  // [row][col]
    std::vector<std::vector<PuzzleBoardCell*>> activeCells;       // [row][col]
    std::vector<NumberButton*> numberButtons;                     // number n at n − 1
    int selectedCellRow = -1;
    int selectedCellCol = -1;
    bool isNotesOn = false;
    int builds = 0;
    int xx = 1;  // the next cell view's lookup tag
    bool initialized = false;
    bool completionPending = false;  // a solved board waits for the end of the frame
    Subscription settingChanged;
    Subscription themeChanged;
};

}  // namespace Fenwold::Sudoku

/*
 * Turns one puzzle model into a grid of pooled cell views plus a row of number buttons, and turns
 * taps on them into edits of that model. Setup does the building: it makes the pools on first use,
 * returns the old views, creates buttons and cells, selects the top-left cell and checks the
 * board. The edits work on the selected cell, so they first test for a selection and leave clue
 * and hint cells alone. They then change the model, redraw through ResetCell and, where numbers
 * may have changed, call CheckBoard. Setting and theme changes run Setup again on the same model.
 */
#include "board/puzzle_board.h"

#include <cassert>

#include "board/number_button.h"
#include "board/puzzle_board_cell.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/ui/drawable.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/currency_manager.h"
#include "game/game_manager.h"
#include "game/puzzle_data.h"
#include "game/scene_instance.h"
#include "sound/sound_manager.h"
#include "texts/notes_switch_words.h"
#include "ui/object_pool.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {

namespace {

using CellType = PuzzleData::CellType;

constexpr const char* kHintsCurrencyId = "hints";

// The game manager's board settings, or their initial values when the scene has none.
struct BoardSettings {
    // CurrentSettings fills these four by position. They are all bool, so a changed order here
    // without the same change there compiles and silently swaps settings.
    bool showIncorrectNumbers = true;
    bool removeNumbersFromNotes = true;
    bool hideAllPlacedNumbers = true;
    bool highlightNotes = false;
};

BoardSettings CurrentSettings() {
    const GameManager* game = InstanceIfAny<GameManager>();
    if (!game) return {};
    return {game->ShowIncorrectNumbers(), game->RemoveNumbersFromNotes(),
            game->HideAllPlacedNumbers(), game->HighlightNotes()};
}

// Clue and hint cells are closed to SetNumber, Erase and Hint. Blank, placed and incorrect cells
// stay open, so a wrong number can be overwritten directly.
bool IsFixed(CellType type) { return type == CellType::Clue || type == CellType::Hint; }

// Copies of the empty rectangle "placeholder_template", as a template made in the scene.
ObjectTemplate CopyOfPlaceholder(const SceneObject& original) {
    const RectTransform& source = *original.GetComponent<RectTransform>();
    // The rectangle's values are captured by copy, so the template keeps working whatever later
    // happens to the original object.
    return [anchorMin = source.anchorMin, anchorMax = source.anchorMax, pivot = source.pivot,
            size = source.sizeDelta](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& copy =
            parent ? parent->CreateChild("placeholder") : scene.CreateObject("placeholder");
        RectTransform& rect = copy.AddComponent<RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = pivot;
        rect.sizeDelta = size;
        return copy;
    };
}

}  // namespace

// Defined here and not in the header, where ObjectPool is only forward declared: destroying the
// unique_ptr members needs the complete type.
PuzzleBoard::PuzzleBoard() = default;
PuzzleBoard::~PuzzleBoard() = default;

void PuzzleBoard::Initialize() {
    if (initialized) return;
    // Returning before the flag is set leaves the board uninitialized, so a later Initialize or
    // Setup tries again once the templates are there. Setup tests the flag for this reason.
    if (!puzzleBoardCellTemplate || !noteTextTemplate || !numberButtonTemplate ||
        !puzzleBoardCellContainer) {
        Log::Error(
            "[PuzzleBoard] Initialize() : The templates and the cell container must be set.");
        return;
    }
    initialized = true;
    SceneObject& pool = ObjectPool::CreatePoolContainer(&Object(), "pool");
    puzzleBoardCellPool = std::make_unique<ObjectPool>(puzzleBoardCellTemplate, 1, &pool);
    noteTextPool = std::make_unique<ObjectPool>(noteTextTemplate, 1, &pool);
    // Number buttons live directly in their own container, whose layout arranges them, while cells
    // and note texts rest under the separate pool object.
    numberButtonPool = std::make_unique<ObjectPool>(numberButtonTemplate, 1, numberButtonContainer);
    activePlaceholders.clear();
    activeCells.clear();
    numberButtons.clear();

    SceneObject& placeholder = CreateElement(pool, "placeholder_template").Object();
    placeholder.SetActive(false);
    // Placeholders belong to the grid container itself, because the grid lays out its direct
    // children. Cell views are hung inside them by BuildCells.
    placeholderPool = std::make_unique<ObjectPool>(CopyOfPlaceholder(placeholder), 1,
                                                   &puzzleBoardCellContainer->Object());

    // Only managers that exist at this moment are subscribed to. The guard at the top stops a
    // second pass, so both must be in the scene before the first successful Initialize.
    if (GameManager* game = InstanceIfAny<GameManager>()) {
        settingChanged = game->OnGameSettingChanged.Subscribe(
            [this](const std::string& setting) { OnGameSettingChanged(setting); });
    }
    if (ThemeManager* themes = InstanceIfAny<ThemeManager>())
        themeChanged = themes->OnThemeChanged.Subscribe([this] { OnThemeChanged(); });
}

// The order matters: the model pointer is set before BuildCells and CheckBoard read it, and Clear
// runs before any view is fetched, or it would take the new views back as well.
void PuzzleBoard::Setup(PuzzleData& puzzleData) {
    Initialize();
    if (!initialized) return;
    ++builds;
    activePuzzleData = &puzzleData;
    Clear();
    const int size = puzzleData.boardSize;

    for (int n = 1; n <= size; ++n) {
        SceneObject& buttonObject = numberButtonPool->GetObject();
        NumberButton* button = buttonObject.GetComponent<NumberButton>();
        assert(button && "the number button template needs a NumberButton on its root");
        numberButtons.push_back(button);
        button->Setup(n);
        // Number n is tagged 100 + n, so button 5 has tag "105". Cell tags count from "1" in
        // BuildCells.
        buttonObject.SetTag(std::to_string(100 + n));
        button->Index = n - 1;
        // Must hold exactly an int: OnNumberButtonClicked casts to that type and ignores any
        // other.
        button->Data = n;
        button->OnListItemClicked = [this](int index, const std::any& data) {
            OnNumberButtonClicked(index, data);
        };
    }

    // Cells are square and share the container's width: 990 wide with 9 columns gives 110 each. A
    // board of size zero gets zero instead of a division by zero.
    const float width = RectOf(puzzleBoardCellContainer->Object()).Size().x;
    const float cellSize = size > 0 ? width / static_cast<float>(size) : 0;
    puzzleBoardCellContainer->cellSize = {cellSize, cellSize};
    puzzleBoardCellContainer->columns = size;
    BuildCells(cellSize);

    // Clear has left both at -1, so the top-left cell is chosen and painted here. With no cells
    // built, UpdateSelectedCells finds no selection and returns.
    if (selectedCellRow != 0 || selectedCellCol != 0) {
        selectedCellRow = 0;
        selectedCellCol = 0;
        UpdateSelectedCells();
    }
    // A reused button may still be hidden from the previous build, and CheckBoard leaves
    // visibility alone when hiding is switched off. Hence all are shown first, then complete
    // numbers are hidden again.
    for (NumberButton* button : numberButtons) button->SetVisible(true);
    CheckBoard();
}

// Works in two passes: first a placeholder for each grid position, then a cell view inside each
// placeholder. The grid sizes the placeholders, so a cell can be scaled without disturbing the
// layout.
void PuzzleBoard::BuildCells(float cellSize) {
    const PuzzleData& model = *activePuzzleData;
    const int size = model.boardSize;
    for (int row = 0; row < size; ++row) {
        auto& placeholders = activePlaceholders.emplace_back();
        for (int col = 0; col < size; ++col)
            placeholders.push_back(&RectOf(placeholderPool->GetObject()));
    }
    for (int row = 0; row < size; ++row) {
        auto& cells = activeCells.emplace_back();
        for (int col = 0; col < size; ++col) {
            SceneObject& cellObject = puzzleBoardCellPool->GetObject(
                &activePlaceholders[static_cast<size_t>(row)][static_cast<size_t>(col)]->Object());
            PuzzleBoardCell* cell = cellObject.GetComponent<PuzzleBoardCell>();
            assert(cell && "the cell template needs a PuzzleBoardCell on its root");
            cells.push_back(cell);
            cellObject.SetTag(std::to_string(xx++));

            RectTransform& rect = RectOf(cellObject);
            // The view keeps its template size and is scaled as a whole, contents included: a
            // template 100 wide in a 110 cell gets scale 1.1. As sizeDelta is not written here, a
            // reused view yields the right scale again.
            const float templateWidth = rect.sizeDelta.x;
            const float scale = templateWidth > 0 ? cellSize / templateWidth : 1;
            rect.localScale = {scale, scale, 1};

            cell->SetUnselected();
            cell->SetMarkedNote(-1);  // a view from the pool may carry the last game's
            cell->SetupNotesContainer(model.boxRows, model.boxCols);
            ResetCell(row, col, false);

            // With 3 by 3 boxes, columns 0, 3 and 6 start a box and get a left border, while the
            // others get a grid line there. Right and bottom borders appear only at the board's
            // outer edge.
            const bool left = col % model.boxCols == 0;
            const bool top = row % model.boxRows == 0;
            cell->SetBorders(left, col == size - 1, top, row == size - 1);
            cell->SetGridLines(!left, !top);

            // Row-major position: row 2, column 4 on a 9 by 9 board gives 22.
            cell->Index = row * size + col;
            cell->Data = PuzzleData::CellPosition{row, col};
            cell->OnListItemClicked = [this](int index, const std::any& data) {
                OnCellClicked(index, data);
            };
        }
    }
    // Starts the count over, so the same cell gets the same tag in the next build.
    xx = 1;
}

void PuzzleBoard::Clear() {
    // The pools are null until Initialize has succeeded, so Clear may be called before that.
    for (ObjectPool* pool : {placeholderPool.get(), puzzleBoardCellPool.get(), noteTextPool.get(),
                             numberButtonPool.get()})
        if (pool) pool->ReturnAllObjectsToPool();
    // These lists hold plain pointers to views that are now back in their pools, so they must be
    // emptied together with the return.
    activePlaceholders.clear();
    activeCells.clear();
    numberButtons.clear();
    selectedCellRow = -1;
    selectedCellCol = -1;
}

PuzzleBoardCell* PuzzleBoard::CellAt(int row, int col) const {
    // Negative values are refused before the casts, which would turn them into huge unsigned
    // numbers. This is also how the selection of -1, -1 counts as none.
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= activeCells.size()) return nullptr;
    const auto& cells = activeCells[static_cast<size_t>(row)];
    if (static_cast<size_t>(col) >= cells.size()) return nullptr;
    return cells[static_cast<size_t>(col)];
}

bool PuzzleBoard::HasSelection() const {
    return activePuzzleData && CellAt(selectedCellRow, selectedCellCol) != nullptr;
}

void PuzzleBoard::SetCellsSelected(int row, int col) {
    if (row == selectedCellRow && col == selectedCellCol) return;
    if (!CellAt(row, col)) return;
    selectedCellRow = row;
    selectedCellCol = col;
    UpdateSelectedCells();
}

void PuzzleBoard::OnCellClicked(int /*index*/, const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a
    // mismatched payload is ignored.
    if (const auto* cell = std::any_cast<PuzzleData::CellPosition>(&data))
        SetCellsSelected(cell->row, cell->col);
}

void PuzzleBoard::OnNumberButtonClicked(int /*index*/, const std::any& data) {
    if (const int* number = std::any_cast<int>(&data)) SetNumber(*number);
}

void PuzzleBoard::OnGameSettingChanged(const std::string& /*setting*/) { Rebuild(); }

void PuzzleBoard::OnThemeChanged() { Rebuild(); }

// Setup drops the selection, so it returns to the top-left cell, while the model and the notes
// mode carry over.
void PuzzleBoard::Rebuild() {
    if (!activePuzzleData) return;
    OnRebuildBegin.Invoke();
    Setup(*activePuzzleData);
    OnRebuildEnd.Invoke();
}

// Paints in layers, each over the one before: everything unselected, then row, column and box,
// then the selected cell, then equal numbers. Changing the order changes which look wins where
// they overlap.
void PuzzleBoard::UpdateSelectedCells() {
    if (!HasSelection()) return;
    const PuzzleData& model = *activePuzzleData;
    for (const auto& cells : activeCells)
        for (PuzzleBoardCell* cell : cells) cell->SetUnselected();

    const int size = static_cast<int>(activeCells.size());
    for (int i = 0; i < size; ++i) {
        CellAt(selectedCellRow, i)->SetSelectedSecondary();
        CellAt(i, selectedCellCol)->SetSelectedSecondary();
    }
    // Integer division rounds down to the start of the box: with 3 rows per box, row 7 gives 7 / 3
    // * 3 = 6, so rows 6 to 8 are painted.
    const int boxTop = selectedCellRow / model.boxRows * model.boxRows;
    const int boxLeft = selectedCellCol / model.boxCols * model.boxCols;
    for (int row = boxTop; row < boxTop + model.boxRows; ++row)
        for (int col = boxLeft; col < boxLeft + model.boxCols; ++col)
            CellAt(row, col)->SetSelectedSecondary();

    PuzzleBoardCell& selected = *CellAt(selectedCellRow, selectedCellCol);
    selected.SetSelectedPrimary();
    // Last, so a selected cell holding a number shows the highlight like its equals.
    const int number = selected.Number();
    // A cell without a number reports -1. Without this test, selecting a blank cell would
    // highlight all the other blank ones.
    if (number != -1) {
        for (const auto& cells : activeCells)
            for (PuzzleBoardCell* cell : cells)
                if (cell->Number() == number) cell->SetHighlighted();
    }
    // Passing -1 also removes marks left by the previous selection, so the loop runs even when the
    // setting is off.
    const int marked = CurrentSettings().highlightNotes ? number : -1;
    for (const auto& cells : activeCells)
        for (PuzzleBoardCell* cell : cells) cell->SetMarkedNote(marked);
}

// Wipes number and notes first, then draws what the model holds, so nothing of the cell's former
// state remains. Callers redrawing several cells can pass false and refresh the selection once at
// the end.
void PuzzleBoard::ResetCell(int row, int col, bool updateSelectedCells) {
    PuzzleBoardCell* cell = CellAt(row, col);
    if (!cell || !activePuzzleData) return;
    const PuzzleData& model = *activePuzzleData;
    cell->SetBlank();
    cell->RemoveAllNotes();
    switch (model.GetCellType(row, col)) {
        case CellType::Blank:
            for (int note : model.GetNotes(row, col)) cell->AddNote(note, *noteTextPool);
            break;
        case CellType::Clue:
            cell->SetNumber(model.GetNumber(row, col));
            cell->SetTextClue();
            break;
        case CellType::Placed:
            cell->SetNumber(model.GetNumber(row, col));
            cell->SetTextPlaced();
            break;
        case CellType::Hint:
            cell->SetNumber(model.GetNumber(row, col));
            cell->SetTextHint();
            break;
        case CellType::Incorrect:
            cell->SetNumber(model.GetNumber(row, col));
            // With mistakes hidden, a wrong number looks like any placed one, although the model
            // still has it as Incorrect.
            if (CurrentSettings().showIncorrectNumbers) {
                cell->SetTextIncorrect();
            } else {
                cell->SetTextPlaced();
            }
            break;
    }
    if (updateSelectedCells) UpdateSelectedCells();
}

void PuzzleBoard::SetNumber(int number) {
    if (!HasSelection()) {
        Log::Error("[PuzzleBoard] SetNumber(int number) : Could not set number.");
        return;
    }
    PuzzleData& model = *activePuzzleData;
    if (number < 1 || number > model.boardSize) {
        Log::Error(
            "[PuzzleBoard] SetNumber(int number) : The given number is out of bounds for the "
            "board, number: " +
            std::to_string(number) + ", bounds:[1," + std::to_string(model.boardSize) + "]");
        return;
    }
    const int row = selectedCellRow;
    const int col = selectedCellCol;
    if (IsFixed(model.GetCellType(row, col))) return;

    // The number and the notes it clears from other cells fall into one undo group, so a single
    // Undo restores them together.
    model.BeginUndo();
    if (!isNotesOn) {
        if (model.SetPlacedNumber(row, col, number)) {
            RemoveNotesForPlacedNumber(row, col, number);
            // May find the puzzle solved, but the report waits for the end of the frame, so the
            // undo group is closed and the cell redrawn before the game manager hears of it.
            CheckBoard();
            const bool wrong = model.GetCellType(row, col) == CellType::Incorrect;
            // The error sound follows the setting too; otherwise it would give away a mistake that
            // the board does not show.
            PlaySound(wrong && CurrentSettings().showIncorrectNumbers ? "number-incorrect"
                                                                      : "number-placed");
        }
    } else {
        PlaySound(model.ToggleNote(row, col, number) ? "number-placed" : "erased");
    }
    model.EndUndo();
    // Refreshes the selection as well, since the cell's new number decides which equal numbers and
    // notes stand out.
    ResetCell(row, col, true);
}

void PuzzleBoard::RemoveNotesForPlacedNumber(int row, int col, int number) {
    const BoardSettings settings = CurrentSettings();
    if (!settings.removeNumbersFromNotes) return;
    PuzzleData& model = *activePuzzleData;
    // A wrong number shown as such leaves the notes alone. With mistakes hidden it clears them
    // like a right one, so untouched notes do not reveal it.
    if (settings.showIncorrectNumbers && model.GetCellType(row, col) == CellType::Incorrect) return;
    const auto remove = [&](int r, int c) {
        // Row, column and box overlap, so some cells are visited more than once. The redraw
        // happens only when a note was really removed.
        if (model.RemoveNote(r, c, number)) ResetCell(r, c, false);
    };
    for (int c = 0; c < model.boardSize; ++c) remove(row, c);
    for (int r = 0; r < model.boardSize; ++r) remove(r, col);
    const int boxTop = row / model.boxRows * model.boxRows;
    const int boxLeft = col / model.boxCols * model.boxCols;
    for (int r = boxTop; r < boxTop + model.boxRows; ++r)
        for (int c = boxLeft; c < boxLeft + model.boxCols; ++c) remove(r, c);
}

// Flips the mode that SetNumber reads. The text and the background are optional, and the mode
// changes without them.
void PuzzleBoard::ToggleNotes() {
    isNotesOn = !isNotesOn;
    if (noteOnOffText) {
        const Platform* platform = GetScene().Service<Platform>();
        noteOnOffText->text =
            std::string(NotesSwitchWord(platform ? platform->SystemLanguage() : "", isNotesOn));
    }
    if (noteOnOffBkgImage) noteOnOffBkgImage->color = isNotesOn ? noteOnColor : noteOffColor;
}

void PuzzleBoard::Undo() {
    if (!activePuzzleData) return;
    std::vector<PuzzleData::CellPosition> changed;
    if (!activePuzzleData->UndoLastMove(changed)) return;
    // The selection moves to the first cell the undo changed. It is written directly because
    // ResetCell repaints the selection in any case, and the last pass sees all changed cells
    // redrawn.
    for (size_t i = 0; i < changed.size(); ++i) {
        if (i == 0) {
            selectedCellRow = changed[i].row;
            selectedCellCol = changed[i].col;
        }
        ResetCell(changed[i].row, changed[i].col, true);
    }
    // Undoing may lower a number's count, which brings its hidden button back.
    CheckBoard();
    PlaySound("erased");
}

void PuzzleBoard::Erase() {
    if (!HasSelection()) return;
    PuzzleData& model = *activePuzzleData;
    const int row = selectedCellRow;
    const int col = selectedCellCol;
    if (IsFixed(model.GetCellType(row, col))) return;
    model.BeginUndo();
    model.RemoveNumbers(row, col);
    model.EndUndo();
    ResetCell(row, col, true);
    CheckBoard();
    PlaySound("erased");
}

void PuzzleBoard::Hint() {
    if (!HasSelection()) return;
    PuzzleData& model = *activePuzzleData;
    const int row = selectedCellRow;
    const int col = selectedCellCol;
    if (IsFixed(model.GetCellType(row, col))) return;
    CurrencyManager* currency = InstanceIfAny<CurrencyManager>();
    // Payment is the last condition, so no hint is spent without a selection or on a fixed cell.
    // If it fails, the model stays untouched.
    if (!currency || !currency->TrySpend(kHintsCurrencyId, 1)) return;
    model.ShowHint(row, col);
    ResetCell(row, col, true);
    CheckBoard();
    PlaySound("hint-placed");
}

void PuzzleBoard::HintAt(int row, int col) {
    // SetCellsSelected silently ignores a cell outside the grid. Without this return, Hint would
    // then spend a hint on whichever cell was selected before.
    if (!activePuzzleData || row < 0 || col < 0 || row >= activePuzzleData->boardSize ||
        col >= activePuzzleData->boardSize)
        return;
    SetCellsSelected(row, col);
    Hint();
}

void PuzzleBoard::RemoveNotes(const std::vector<NoteAt>& notes) {
    if (!activePuzzleData || notes.empty()) return;
    PuzzleData& model = *activePuzzleData;
    model.BeginUndo();
    bool removed = false;
    for (const NoteAt& note : notes) {
        if (model.RemoveNote(note.row, note.col, note.number)) {
            removed = true;
            ResetCell(note.row, note.col, false);
        }
    }
    model.EndUndo();
    // One sound for the whole batch, and none when all the notes were already absent.
    if (removed) PlaySound("erased");
}

void PuzzleBoard::CheckBoard() {
    if (!activePuzzleData) return;
    PuzzleData& model = *activePuzzleData;
    std::vector<int> counts;
    // The model's check stands first so that it fills counts even while a completion is pending;
    // the button loop below needs them. The flag keeps a second check in the same frame from
    // scheduling another report.
    if (model.CheckBoard(counts) && !completionPending) {
        // Only the game in progress completes: a finished puzzle still on the board (behind
        // its popup, or rebuilt for a theme change) must not count twice.
        const GameManager* game = InstanceIfAny<GameManager>();
        if (game && game->ActivePuzzleData() == &model) {
            completionPending = true;
            PlaySound("puzzle-complete");
            GetScene().CallAtEndOfFrame(*this, [this] { ReportCompletion(); });
        }
    }
    if (!CurrentSettings().hideAllPlacedNumbers) return;
    // Entry i belongs to number i + 1. On a 9 by 9 board, counts[4] reaching 9 hides button 5, and
    // a drop to 8 shows it again.
    for (size_t i = 0; i < numberButtons.size() && i < counts.size(); ++i)
        numberButtons[i]->SetVisible(counts[i] < model.boardSize);
}

void PuzzleBoard::ReportCompletion() {
    // Cleared before the tests, so that a report dropped below does not block a later completion.
    completionPending = false;
    GameManager* game = InstanceIfAny<GameManager>();
    PuzzleData* model = activePuzzleData;
    // The rest of the frame may have undone the last move or started another game.
    std::vector<int> counts;
    if (!game || !model || game->ActivePuzzleData() != model || !model->CheckBoard(counts)) return;
    game->ActivePuzzleCompleted();
}

// Without a sound manager in the scene the board plays on silently.
void PuzzleBoard::PlaySound(const std::string& id) const {
    if (SoundManager* sounds = InstanceIfAny<SoundManager>()) sounds->Play(id);
}

}  // namespace Fenwold::Sudoku

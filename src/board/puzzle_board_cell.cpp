#include "board/puzzle_board_cell.h"

#include "board/mistake_count.h"
#include "engine/scene.h"
#include "engine/ui/drawable.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/scene_instance.h"
#include "ui/object_pool.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {

namespace {
void Show(Image* line, bool shown) {
    if (line) line->Object().SetActive(shown);
}
}  // namespace

void PuzzleBoardCell::SetBlank() {
    number = -1;
    if (numberText) numberText->text.clear();
}

void PuzzleBoardCell::SetNumber(int value) {
    number = value;
    if (numberText) numberText->text = std::to_string(value);
}

void PuzzleBoardCell::SetTextClue() { SetTextColor(clueTextColor); }
void PuzzleBoardCell::SetTextPlaced() { SetTextColor(placedTextColor); }
void PuzzleBoardCell::SetTextHint() { SetTextColor(hintGivenTextColor); }

void PuzzleBoardCell::SetTextIncorrect() {
    SetTextColor(incorrectTextColor);
    CountMistake(GetScene());
}

void PuzzleBoardCell::SetUnselected() { SetBackgroundColor(defaultColor); }

void PuzzleBoardCell::SetSelectedPrimary() {
    SetBackgroundColor(selectedPrimaryColor);
    CeilSelected = numberText ? numberText->text : std::string();
}

void PuzzleBoardCell::SetSelectedSecondary() { SetBackgroundColor(selectedSecondaryColor); }
void PuzzleBoardCell::SetHighlighted() { SetBackgroundColor(highlightedColor); }

void PuzzleBoardCell::SetBorders(bool left, bool right, bool top, bool bottom) {
    Show(leftBorder, left);
    Show(rightBorder, right);
    Show(topBorder, top);
    Show(bottomBorder, bottom);
}

void PuzzleBoardCell::SetGridLines(bool left, bool top) {
    Show(leftGridLine, left);
    Show(topGridLine, top);
}

void PuzzleBoardCell::SetupNotesContainer(int boxRows, int boxCols) {
    if (!notesContainer || boxRows <= 0 || boxCols <= 0) return;
    SceneObject& container = notesContainer->Object();
    const Vec2 size = RectOf(container).Size();
    const Padding& pad = notesContainer->padding;
    notesContainer->cellSize = {
        (size.x - static_cast<float>(pad.left + pad.right)) / static_cast<float>(boxCols),
        (size.y - static_cast<float>(pad.top + pad.bottom)) / static_cast<float>(boxRows)};
    notesContainer->columns = boxCols;
    const size_t slots = static_cast<size_t>(boxRows) * static_cast<size_t>(boxCols);
    while (noteTextObjs.size() < slots) {
        RectTransform& slot = CreateElement(container, "text_obj");
        noteTextObjs.push_back(&slot.Object());
    }
    for (size_t i = 0; i < noteTextObjs.size(); ++i) noteTextObjs[i]->SetActive(i < slots);
}

void PuzzleBoardCell::AddNote(int note, ObjectPool& notesPool) {
    if (note < 1 || static_cast<size_t>(note) > noteTextObjs.size()) return;
    SceneObject& slot = *noteTextObjs[static_cast<size_t>(note - 1)];
    // A slot shows its digit once, however often it is added.
    SceneObject& label = slot.ChildCount() > 0 ? slot.Child(0) : notesPool.GetObject(&slot);
    if (Label* text = label.GetComponentInChildren<Label>()) text->text = std::to_string(note);
}

void PuzzleBoardCell::RemoveNote(int note) {
    if (note < 1 || static_cast<size_t>(note) > noteTextObjs.size()) return;
    SceneObject& slot = *noteTextObjs[static_cast<size_t>(note - 1)];
    if (slot.ChildCount() == 1) ObjectPool::ReturnObjectToPool(slot.Child(0));
}

void PuzzleBoardCell::RemoveAllNotes() {
    for (size_t n = 1; n <= noteTextObjs.size(); ++n) RemoveNote(static_cast<int>(n));
}

Color PuzzleBoardCell::GetThemeColor(const std::string& itemId) const {
    Color color = Color::White();
    if (const ThemeManager* themes = InstanceIfAny<ThemeManager>()) {
        Color found;
        if (themes->GetItemColor(itemId, found)) color = found;
    }
    return color;
}

void PuzzleBoardCell::SetTextColor(const std::string& itemId) {
    if (numberText) numberText->color = GetThemeColor(itemId);
}

void PuzzleBoardCell::SetBackgroundColor(const std::string& itemId) {
    if (cellBackground) cellBackground->color = GetThemeColor(itemId);
}

}  // namespace Fenwold::Sudoku

/*
 * Draws one board cell from parts its template may leave out, so the number, background, line and
 * mark setters skip a null part. Colours are looked up by theme item id at each call, and the
 * number's colour and the background change independently. Pencil notes take one of two forms,
 * chosen by SetupNotesContainer: a slot object per note holding a pooled label, or a single text
 * rewritten from shownNotes. That call must come before the first note, because AddNote and
 * RemoveNote ignore numbers beyond what it prepared.
 */
#include "board/puzzle_board_cell.h"

#include <algorithm>
#include <string>

#include "board/mistake_count.h"
#include "engine/scene.h"
#include "engine/ui/drawable.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/scene_instance.h"
#include "ui/object_pool.h"
#include "ui/theme_behaviour.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {

namespace {
void Show(Image* line, bool shown) {
    if (line) line->Object().SetActive(shown);
}
}  // namespace

void PuzzleBoardCell::SetMark(CellMark mark, bool shown) {
    if (SceneObject* shape = marks[static_cast<size_t>(mark)]) shape->SetActive(shown);
}

bool PuzzleBoardCell::HasMark(CellMark mark) const {
    const SceneObject* shape = marks[static_cast<size_t>(mark)];
    return shape && shape->ActiveSelf();
}

void PuzzleBoardCell::SetBlank() {
    number = -1;
    SetMark(CellMark::Wrong, false);
    if (numberText) numberText->text.clear();
}

// Changes neither colour nor mark, so the caller picks the style with one of the SetText methods;
// a number replacing a wrong one keeps the Wrong mark until then.
void PuzzleBoardCell::SetNumber(int value) {
    number = value;
    if (numberText) numberText->text = std::to_string(value);
}

void PuzzleBoardCell::SetTextClue() {
    SetTextColor(clueTextColor);
    SetMark(CellMark::Wrong, false);
}
void PuzzleBoardCell::SetTextPlaced() {
    SetTextColor(placedTextColor);
    SetMark(CellMark::Wrong, false);
}
void PuzzleBoardCell::SetTextHint() {
    SetTextColor(hintGivenTextColor);
    SetMark(CellMark::Wrong, false);
}

// Every call runs CountMistake, also for a number already marked wrong, so this is not a plain
// repaint.
void PuzzleBoardCell::SetTextIncorrect() {
    SetTextColor(incorrectTextColor);
    SetMark(CellMark::Wrong, true);
    CountMistake(GetScene());
}

void PuzzleBoardCell::SetUnselected() {
    SetBackgroundColor(defaultColor);
    SetMark(CellMark::Selected, false);
}

void PuzzleBoardCell::SetSelectedPrimary() {
    SetBackgroundColor(selectedPrimaryColor);
    SetMark(CellMark::Selected, true);
    // Shared by all cells and copied at this moment: a number placed here later is not in it until
    // the cell is selected again, and SetUnselected leaves it as it was.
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
    // What the padding leaves is split evenly: 100 units wide with 2 of padding at each side gives
    // three columns of 32.
    notesContainer->cellSize = {
        (size.x - static_cast<float>(pad.left + pad.right)) / static_cast<float>(boxCols),
        (size.y - static_cast<float>(pad.top + pad.bottom)) / static_cast<float>(boxRows)};
    notesContainer->columns = boxCols;
    const size_t slots = static_cast<size_t>(boxRows) * static_cast<size_t>(boxCols);
    compactNotes = notesText && slots > static_cast<size_t>(kMaxNoteSlots);
    if (notesText) notesText->Object().SetActive(compactNotes);
    if (compactNotes) {
        for (SceneObject* slot : noteTextObjs) slot->SetActive(false);
        noteRows = boxRows;
        noteCols = boxCols;
        // Indexed by the note itself, so entry 0 stays unused: a 5 × 5 box gets 26 entries.
        // Assigning also forgets the notes shown before.
        shownNotes.assign(slots + 1, false);
        // One line per box row; a line holds boxCols entries as wide as the widest number.
        // Sized with room to spare (a digit 0.7 of the font size, a space half that, a line
        // 1.25 high), so that no font's line wraps.
        const float digits = static_cast<float>(std::to_string(slots).size());
        const float lineWidth = static_cast<float>(boxCols) * (digits * 0.7f + 0.35f);
        const float byHeight = notesContainer->cellSize.y / 1.25f;
        const float byWidth = notesContainer->cellSize.x * static_cast<float>(boxCols) / lineWidth;
        // For a 5 × 5 box lineWidth is 5 × (2 × 0.7 + 0.35) = 8.75 font sizes. With cells of 10 ×
        // 10 units the height allows 8 and the width 50 ÷ 8.75, about 5.7, so the width decides.
        notesText->fontSize = std::max(1.0f, std::min(byHeight, byWidth));
        WriteNotesText();
        return;
    }
    // Slots are only ever added: going from 3 × 3 to 2 × 3 keeps nine and leaves the last three
    // inactive, ready for a larger box.
    while (noteTextObjs.size() < slots) {
        RectTransform& slot = CreateElement(container, "text_obj");
        // The marked note's disc, drawn under the slot's digit.
        Image& disc = slot.Object().AddComponent<Image>();
        disc.shape = ImageShape::Circle;
        disc.tapTarget = false;
        disc.enabled = false;
        noteTextObjs.push_back(&slot.Object());
    }
    for (size_t i = 0; i < noteTextObjs.size(); ++i) noteTextObjs[i]->SetActive(i < slots);
}

void PuzzleBoardCell::AddNote(int note, ObjectPool& notesPool) {
    if (compactNotes) {
        if (note < 1 || static_cast<size_t>(note) >= shownNotes.size() ||
            shownNotes[static_cast<size_t>(note)])
            return;
        shownNotes[static_cast<size_t>(note)] = true;
        WriteNotesText();
        return;
    }
    if (note < 1 || static_cast<size_t>(note) > noteTextObjs.size()) return;
    SceneObject& slot = *noteTextObjs[static_cast<size_t>(note - 1)];
    // A slot shows its digit once, however often it is added.
    SceneObject& label = slot.ChildCount() > 0 ? slot.Child(0) : notesPool.GetObject(&slot);
    if (Label* text = label.GetComponentInChildren<Label>()) text->text = std::to_string(note);
    // A label from the pool may still carry the marked colour of its earlier slot; this gives it
    // the one that fits here.
    ShowNoteMark(note);
}

void PuzzleBoardCell::RemoveNote(int note) {
    if (compactNotes) {
        if (note < 1 || static_cast<size_t>(note) >= shownNotes.size() ||
            !shownNotes[static_cast<size_t>(note)])
            return;
        shownNotes[static_cast<size_t>(note)] = false;
        WriteNotesText();
        return;
    }
    if (note < 1 || static_cast<size_t>(note) > noteTextObjs.size()) return;
    SceneObject& slot = *noteTextObjs[static_cast<size_t>(note - 1)];
    if (slot.ChildCount() == 1) ObjectPool::ReturnObjectToPool(slot.Child(0));
    // Runs after the label is returned, since the disc depends on the slot's child count.
    ShowNoteMark(note);
}

void PuzzleBoardCell::SetMarkedNote(int note) {
    if (note == markedNote) return;
    const int before = markedNote;
    // Set before the two redraws, so that the old note no longer equals it and loses its disc. A
    // value of −1, old or new, falls out at ShowNoteMark's range check.
    markedNote = note;
    ShowNoteMark(before);
    ShowNoteMark(note);
}

bool PuzzleBoardCell::IsNoteMarked(int note) const {
    if (compactNotes || note < 1 || static_cast<size_t>(note) > noteTextObjs.size()) return false;
    const Image* disc = noteTextObjs[static_cast<size_t>(note - 1)]->GetComponent<Image>();
    return disc && disc->enabled;
}

// Brings one slot in line with markedNote and can be repeated freely. The disc needs both the
// marked number and a label in the slot, so a marked note that is absent gets its disc only when
// AddNote brings it.
void PuzzleBoardCell::ShowNoteMark(int note) {
    if (compactNotes || note < 1 || static_cast<size_t>(note) > noteTextObjs.size()) return;
    SceneObject& slot = *noteTextObjs[static_cast<size_t>(note - 1)];
    const bool shown = note == markedNote && slot.ChildCount() == 1;
    if (Image* disc = slot.GetComponent<Image>()) {
        disc->enabled = shown;
        if (shown) disc->color = GetThemeColor(noteMarkColor);
    }
    if (slot.ChildCount() != 1) return;
    // The digit's own theme item follows the mark, so a theme change colours it rightly too.
    const std::string& item = shown ? noteMarkedTextColor : noteTextColor;
    SceneObject& label = slot.Child(0);
    auto* theme = label.GetComponent<ThemeGraphicBehaviour>();
    if (item.empty() || (theme && theme->id == item)) return;
    if (theme) theme->id = item;
    if (Label* text = label.GetComponent<Label>()) text->color = GetThemeColor(item);
}

void PuzzleBoardCell::RemoveAllNotes() {
    if (compactNotes) {
        shownNotes.assign(shownNotes.size(), false);
        WriteNotesText();
        return;
    }
    // Walks the inactive slots too, so labels left from a larger box go back to the pool.
    for (size_t n = 1; n <= noteTextObjs.size(); ++n) RemoveNote(static_cast<int>(n));
}

// Uses notesText unchecked: callers come here only with compactNotes set, which
// SetupNotesContainer does only when notesText exists.
void PuzzleBoardCell::WriteNotesText() {
    // Laid out like the slots: note n at row (n − 1) ÷ columns, a missing note left blank
    // (two spaces stand for a digit), so a note keeps its place as others come and go.
    const size_t width = std::to_string(shownNotes.size() - 1).size();
    std::string text;
    bool any = false;
    for (int row = 0; row < noteRows; ++row) {
        if (row > 0) text += '\n';
        for (int col = 0; col < noteCols; ++col) {
            if (col > 0) text += ' ';
            const auto note = static_cast<size_t>(row * noteCols + col + 1);
            const std::string digits = shownNotes[note] ? std::to_string(note) : std::string();
            any = any || shownNotes[note];
            // With width 2, note 7 gets two spaces before its digit and a missing note four, so
            // both fill two digits' room. In five columns note 7 is row 1, column 1: 1 × 5 + 1 +
            // 1.
            text.append(2 * (width - digits.size()), ' ');
            text += digits;
        }
    }
    notesText->text = any ? text : std::string();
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

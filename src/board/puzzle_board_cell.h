#pragma once
// The view of one board cell: a background, a number label, a small grid of pencil-note
// digits, four thick border lines and two thin grid lines. It knows no puzzle rules; the
// board tells it what to show and in which style. Every colour is a theme item id looked
// up whenever it is drawn, so a rebuilt board shows the active theme. A tap reports the
// cell's data, {row, col}, to the board.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/ui/color.h"
#include "ui/clickable_list_item.h"

namespace Fenwold {
class GridLayout;
class Image;
class Label;
class ObjectPool;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

// Marks that say by their shape what a colour says, for players who cannot tell the colours
// apart: a wrong number is underlined, the selected cell framed. Each mark is one object of
// the cell's template, shown or hidden; new kinds go at the end with an object of their own.
enum class CellMark { Wrong = 0, Selected = 1 };
inline constexpr size_t kCellMarkCount = 2;

class PuzzleBoardCell : public ClickableListItem {
public:
    // Parts of the view, set by its template.
    Label* numberText = nullptr;
    Image* cellBackground = nullptr;
    GridLayout* notesContainer = nullptr;  // its cell size is computed here
    Image* leftBorder = nullptr;
    Image* rightBorder = nullptr;
    Image* topBorder = nullptr;
    Image* bottomBorder = nullptr;
    Image* leftGridLine = nullptr;
    Image* topGridLine = nullptr;
    std::array<SceneObject*, kCellMarkCount> marks{};  // by CellMark; a missing one is skipped

    // Theme item ids.
    std::string clueTextColor;
    std::string placedTextColor;
    std::string hintGivenTextColor;
    std::string incorrectTextColor;
    std::string defaultColor;
    std::string selectedPrimaryColor;
    std::string selectedSecondaryColor;
    std::string highlightedColor;
    std::string noteTextColor;
    std::string noteMarkColor;        // the disc behind a marked note
    std::string noteMarkedTextColor;  // a marked note's digit, on its disc

    // Note slots: slot i holds the digit i + 1. Made on first use, never destroyed.
    std::vector<SceneObject*> noteTextObjs;
    // Boxes of more than kMaxNoteSlots cells show their notes as this one text instead, laid
    // out like the box: a slot and a label for each of 25 notes in 625 cells would be more
    // objects than a frame can walk. Inactive otherwise; set by its template.
    Label* notesText = nullptr;
    static constexpr int kMaxNoteSlots = 9;

    // Counted mistakes of the running game: 0, 1 or 2 (the third shows the limit instead).
    static inline int Mistake = 0;
    // The number label's text of the cell that last became the primary selection; "" when
    // that cell was blank.
    static inline std::string CeilSelected;

    int Number() const { return number; }  // −1 when blank

    // The number.
    void SetBlank();
    void SetNumber(int value);

    void SetMark(CellMark mark, bool shown);
    bool HasMark(CellMark mark) const;

    // The number's colour; a wrong one is also marked.
    void SetTextClue();
    void SetTextPlaced();
    void SetTextHint();
    // Also counts the mistake towards the limit.
    void SetTextIncorrect();

    // The background; never touches the number's colour. The selected cell is also framed,
    // also under the highlight of its number, until SetUnselected.
    void SetUnselected();
    void SetSelectedPrimary();
    void SetSelectedSecondary();
    void SetHighlighted();

    // Thick lines mark box edges and the outer frame, thin lines the cells inside a box.
    void SetBorders(bool left, bool right, bool top, bool bottom);
    void SetGridLines(bool left, bool top);

    // Notes: a grid shaped like one box; slots left over from a larger box are deactivated.
    // A box of more than kMaxNoteSlots cells uses notesText, when there is one, and no slots.
    void SetupNotesContainer(int boxRows, int boxCols);
    // Shows the digit in its slot with a label from the pool (one label, however often it is
    // added); numbers without a slot are ignored.
    void AddNote(int note, ObjectPool& notesPool);
    void RemoveNote(int note);
    void RemoveAllNotes();
    // The note digit shown on a disc of its own (the number selected elsewhere), in this
    // cell's notes now and in those added later; −1 marks none. Boxes shown as one text
    // (UsesNotesText) have no place for it.
    void SetMarkedNote(int note);
    int MarkedNote() const { return markedNote; }
    // The note's slot shows the note on its disc.
    bool IsNoteMarked(int note) const;

    // The item's colour in the active theme; opaque white when the id is unknown or there is
    // no theme manager.
    Color GetThemeColor(const std::string& itemId) const;

    bool UsesNotesText() const { return compactNotes; }

private:
    void SetTextColor(const std::string& itemId);
    void SetBackgroundColor(const std::string& itemId);
    void WriteNotesText();
    void ShowNoteMark(int note);

    int number = -1;
    int markedNote = -1;
    bool compactNotes = false;  // notes go to notesText
    int noteRows = 0;           // the box shape notesText follows
    int noteCols = 0;
    std::vector<bool> shownNotes;  // shownNotes[n]: note n is in notesText
};

}  // namespace Fenwold::Sudoku

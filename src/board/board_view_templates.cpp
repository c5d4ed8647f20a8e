#include "board/board_view_templates.h"

#include <string>

#include "board/board_theme.h"
#include "board/number_button.h"
#include "board/puzzle_board.h"
#include "board/puzzle_board_cell.h"
#include "board/teaching_hint.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "ui/theme_behaviour.h"

namespace Fenwold::Sudoku {

namespace {

namespace Id = BoardThemeIds;

// Line widths in the cell template's units (a cell is kCellTemplateSize wide).
constexpr float kBoxLineWidth = 7;
constexpr float kGridLineWidth = 2;
constexpr int kNotesPadding = 6;
constexpr float kNumberFontSize = 78;
constexpr float kNoteFontSize = 36;  // 12 CSS pixels on a 360 × 640 phone
constexpr float kNumberButtonFontSize = 92;
// The marks: the wrong number's underline, and the selected cell's frame inside the box lines.
constexpr Vec2 kWrongMarkSize{46, 7};
constexpr float kWrongMarkBottom = 16;
constexpr float kFrameInset = 6;
constexpr float kFrameWidth = 5;

// The light theme's colour of an item, for elements drawn before any theme applies.
Color LightColor(std::string_view itemId) {
    const BoardThemeColor* item = FindBoardThemeColor(itemId);
    return item ? item->light : Color::White();
}

void Themed(Drawable& drawable, std::string_view itemId) {
    drawable.color = LightColor(itemId);
    auto& theme = drawable.Object().AddComponent<ThemeGraphicBehaviour>();
    theme.graphic = &drawable;
    theme.id = std::string(itemId);
}

SceneObject& Root(Scene& scene, SceneObject* parent, const std::string& name) {
    return parent ? parent->CreateChild(name) : scene.CreateObject(name);
}

// A line along one edge of the cell, centred on it, so neighbouring cells' lines meet
// without a seam. It runs half its width past both ends to close the corners.
Image& EdgeLine(SceneObject& cell, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                float width, std::string_view itemId) {
    RectTransform& rect = cell.CreateChild(name).AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    rect.sizeDelta = {width, width};  // across the line, and the overhang along it
    Image& image = rect.Object().AddComponent<Image>();
    image.tapTarget = false;
    Themed(image, itemId);
    return image;
}

Image& MarkBar(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
               std::string_view itemId) {
    Image& image =
        CreateElement(parent, name, anchor, position, size).Object().AddComponent<Image>();
    image.tapTarget = false;
    Themed(image, itemId);
    return image;
}

// The marks a cell shows by shape as well as by colour (PuzzleBoardCell::SetMark), hidden.
void AddCellMarks(SceneObject& cell, PuzzleBoardCell& view) {
    SceneObject& wrong = MarkBar(cell, "mark_wrong", {0.5f, 1}, {0, -kWrongMarkBottom},
                                 kWrongMarkSize, Id::IncorrectText)
                             .Object();
    RectTransform& frame = CreateFilling(cell, "mark_selected");
    frame.sizeDelta = {-2 * kFrameInset, -2 * kFrameInset};
    const float side = kCellTemplateSize - 2 * kFrameInset;
    SceneObject& box = frame.Object();
    MarkBar(box, "top", {0.5f, 0}, {}, {side, kFrameWidth}, Id::CellFrame);
    MarkBar(box, "bottom", {0.5f, 1}, {}, {side, kFrameWidth}, Id::CellFrame);
    MarkBar(box, "left", {0, 0.5f}, {}, {kFrameWidth, side}, Id::CellFrame);
    MarkBar(box, "right", {1, 0.5f}, {}, {kFrameWidth, side}, Id::CellFrame);
    view.marks[static_cast<size_t>(CellMark::Wrong)] = &wrong;
    view.marks[static_cast<size_t>(CellMark::Selected)] = &box;
    wrong.SetActive(false);
    box.SetActive(false);
}

Label& FillingLabel(SceneObject& parent, const std::string& name, float fontSize,
                    std::string_view itemId) {
    Label& label = CreateFilling(parent, name).Object().AddComponent<Label>();
    label.fontSize = fontSize;
    label.alignment = Alignment::Center;
    label.color = LightColor(itemId);
    return label;
}

}  // namespace

ObjectTemplate PuzzleBoardCellTemplate() {
    return [](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = Root(scene, parent, "cell");
        RectOf(root).Place({0.5f, 0.5f}, {}, {kCellTemplateSize, kCellTemplateSize});
        Image& background = root.AddComponent<Image>();
        background.color = LightColor(Id::CellBackground);
        Button& button = root.AddComponent<Button>();
        // The remote's focus on a cell is the focus ring round it: a tint would darken the
        // selected cell it sits on below the contrast its numbers and notes need.
        button.selectedTint = Color::White();

        auto& cell = root.AddComponent<PuzzleBoardCell>();
        cell.cellBackground = &background;
        cell.uiButton = &button;
        cell.clueTextColor = Id::ClueText;
        cell.placedTextColor = Id::PlacedText;
        cell.hintGivenTextColor = Id::HintText;
        cell.incorrectTextColor = Id::IncorrectText;
        cell.defaultColor = Id::CellBackground;
        cell.selectedPrimaryColor = Id::CellSelected;
        cell.selectedSecondaryColor = Id::CellRelated;
        cell.highlightedColor = Id::CellSameNumber;
        cell.noteTextColor = Id::NoteText;
        cell.noteMarkColor = Id::NoteMark;
        cell.noteMarkedTextColor = Id::NoteMarkedText;

        // Draw order: thin lines, notes, number, thick lines on top of everything.
        cell.leftGridLine =
            &EdgeLine(root, "grid_line_left", {0, 0}, {0, 1}, kGridLineWidth, Id::GridLine);
        cell.topGridLine =
            &EdgeLine(root, "grid_line_top", {0, 0}, {1, 0}, kGridLineWidth, Id::GridLine);

        RectTransform& notes = CreateFilling(root, "notes");
        auto& grid = notes.Object().AddComponent<GridLayout>();
        grid.padding = {kNotesPadding, kNotesPadding, kNotesPadding, kNotesPadding};
        grid.childAlignment = Alignment::Center;
        cell.notesContainer = &grid;
        // Notes of boxes too large for a slot each; shown only on such boards.
        Label& notesText = FillingLabel(root, "notes_text", kNoteFontSize, Id::NoteText);
        // Inside the notes' padding: its picture is as wide as the label, and drawn 625 times.
        RectOf(notesText.Object()).sizeDelta = {-2.0f * kNotesPadding, -2.0f * kNotesPadding};
        Themed(notesText, Id::NoteText);
        notesText.Object().SetActive(false);
        cell.notesText = &notesText;

        cell.numberText = &FillingLabel(root, "number", kNumberFontSize, Id::PlacedText);
        AddCellMarks(root, cell);

        cell.leftBorder =
            &EdgeLine(root, "border_left", {0, 0}, {0, 1}, kBoxLineWidth, Id::BoxLine);
        cell.rightBorder =
            &EdgeLine(root, "border_right", {1, 0}, {1, 1}, kBoxLineWidth, Id::BoxLine);
        cell.topBorder = &EdgeLine(root, "border_top", {0, 0}, {1, 0}, kBoxLineWidth, Id::BoxLine);
        cell.bottomBorder =
            &EdgeLine(root, "border_bottom", {0, 1}, {1, 1}, kBoxLineWidth, Id::BoxLine);
        return root;
    };
}

ObjectTemplate NoteTextTemplate() {
    return [](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = Root(scene, parent, "note");
        RectOf(root).Stretch();
        Label& label = root.AddComponent<Label>();
        label.fontSize = kNoteFontSize;
        label.alignment = Alignment::Center;
        Themed(label, Id::NoteText);
        return root;
    };
}

ObjectTemplate NumberButtonTemplate() {
    return [](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = Root(scene, parent, "number_button");
        RectOf(root).Place({0.5f, 0.5f}, {}, {110, 170});
        Image& background = root.AddComponent<Image>();
        background.shape = ImageShape::RoundedRectangle;
        background.cornerRadius = 22;
        Themed(background, Id::NumberButtonBackground);
        root.AddComponent<Button>();
        auto& button = root.AddComponent<NumberButton>();
        Label& label = FillingLabel(root, "number", kNumberButtonFontSize, Id::NumberButtonText);
        Themed(label, Id::NumberButtonText);
        button.numberText = &label;
        return root;
    };
}

BoardArea BuildBoardArea(SceneObject& parent, const BoardAreaLayout& layout) {
    BoardArea area;
    SceneObject& root = CreateFilling(parent, "PuzzleBoard").Object();

    RectTransform& cells = CreateElement(root, "cells", {0.5f, 0}, {0, layout.boardTop},
                                         {layout.boardWidth, layout.boardWidth});
    area.cellContainer = &cells.Object().AddComponent<GridLayout>();
    area.cellContainer->childAlignment = Alignment::TopLeft;
    // The teaching hint's marks, over the cells and sized like them.
    RectTransform& marks = CreateElement(root, "teaching_marks", {0.5f, 0}, {0, layout.boardTop},
                                         {layout.boardWidth, layout.boardWidth});

    RectTransform& numbers = CreateElement(root, "numbers", {0.5f, 0}, {0, layout.numberRowTop},
                                           {layout.boardWidth, layout.numberRowHeight});
    auto& row = numbers.Object().AddComponent<GridLayout>();
    constexpr int kButtonsPerRow = 9;
    row.columns = kButtonsPerRow;
    row.spacing = {layout.numberSpacing, 0};
    row.cellSize = {(layout.boardWidth - layout.numberSpacing * (kButtonsPerRow - 1)) /
                        static_cast<float>(kButtonsPerRow),
                    layout.numberRowHeight};
    row.childAlignment = Alignment::Center;
    area.numberButtonContainer = &numbers.Object();

    PuzzleBoard& board = root.AddComponent<PuzzleBoard>();
    board.puzzleBoardCellTemplate = PuzzleBoardCellTemplate();
    board.noteTextTemplate = NoteTextTemplate();
    board.numberButtonTemplate = NumberButtonTemplate();
    board.puzzleBoardCellContainer = area.cellContainer;
    board.numberButtonContainer = area.numberButtonContainer;
    board.noteOnColor = kNotesOnColor;
    board.noteOffColor = kNotesOffColor;
    area.board = &board;
    TeachingHint& teaching = root.AddComponent<TeachingHint>();
    teaching.board = &board;
    teaching.cells = &cells;
    teaching.marks = &marks;
    area.teachingHint = &teaching;
    return area;
}

}  // namespace Fenwold::Sudoku

#include "board/teaching_hint.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/puzzle_board.h"
#include "board/screen_theme_colors.h"
#include "board/teaching_sentences.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"
#include "game/puzzle_data.h"
#include "game/scene_instance.h"
#include "texts/runtime_texts.h"
#include "texts/teaching_texts.h"
#include "ui/screen_manager.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {

namespace {

Color ItemColor(const char* id) {
    const ThemeManager* themes = InstanceIfAny<ThemeManager>();
    Color color;
    if (themes && themes->GetItemColor(id, color)) return color;
    return ScreenThemeColor(id, themes && themes->ActiveThemeIndex() == 1);
}

int ActiveTheme() {
    const ThemeManager* themes = InstanceIfAny<ThemeManager>();
    return themes ? themes->ActiveThemeIndex() : 0;
}

// A rectangle of the marks' element, from its top-left corner (y down).
Image& Box(SceneObject& parent, const std::string& name, Vec2 topLeft, Vec2 size, Color color,
           ImageShape shape = ImageShape::Rectangle) {
    // Anchored and pivoted at the top-left corners, so the position is the corner's.
    Image& image =
        CreateElement(parent, name, {0, 0}, topLeft, size).Object().AddComponent<Image>();
    image.shape = shape;
    image.color = color;
    image.tapTarget = false;
    return image;
}

Label& Word(SceneObject& parent, const std::string& name, const std::string& text, Vec2 topLeft,
            Vec2 size, float fontSize, Color color) {
    Label& label =
        CreateElement(parent, name, {0, 0}, topLeft, size).Object().AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

// A solid frame just inside the rectangle.
void Frame(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, float band,
           Color color) {
    Box(parent, name + "_top", at, {size.x, band}, color);
    Box(parent, name + "_bottom", {at.x, at.y + size.y - band}, {size.x, band}, color);
    Box(parent, name + "_left", {at.x, at.y + band}, {band, size.y - 2 * band}, color);
    Box(parent, name + "_right", {at.x + size.x - band, at.y + band}, {band, size.y - 2 * band},
        color);
}

// A dashed frame: the unit's mark, told from the pattern's solid one without its colour.
void DashedFrame(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, float band,
                 float dash, Color color) {
    auto run = [&](Vec2 from, Vec2 along, float length, Vec2 thickness) {
        const int dashes = std::max(1, static_cast<int>(length / (2 * dash)));
        const float step = length / static_cast<float>(dashes);
        for (int i = 0; i < dashes; ++i) {
            const float offset = static_cast<float>(i) * step + (step - dash) / 2;
            const Vec2 p{from.x + along.x * offset, from.y + along.y * offset};
            const Vec2 s{along.x != 0 ? dash : thickness.x, along.y != 0 ? dash : thickness.y};
            Box(parent, name + "_dash", p, s, color);
        }
    };
    run(at, {1, 0}, size.x, {0, band});
    run({at.x, at.y + size.y - band}, {1, 0}, size.x, {0, band});
    run(at, {0, 1}, size.y, {band, 0});
    run({at.x + size.x - band, at.y}, {0, 1}, size.y, {band, 0});
}

}  // namespace

void TeachingHint::Press() {
    PuzzleData* model = board ? board->ActivePuzzleData() : nullptr;
    if (!model) return;
    if (model != puzzle) {
        puzzle = model;
        provenOut.assign(static_cast<std::size_t>(model->boardSize * model->boardSize), 0);
    }
    if (rung == Rung::None) {
        shown = NextTeachingStep(*model, provenOut);
        rung = Rung::Where;
    } else if (rung == Rung::Where && shown.kind != TeachingStep::Kind::None) {
        rung = Rung::What;
    } else {
        if (rung == Rung::What && shown.kind == TeachingStep::Kind::Step) {
            Apply();
            return;
        }
        Clear();
        return;
    }
    shownRevision = model->Revision();
    Show();
}

void TeachingHint::Clear() {
    rung = Rung::None;
    shown = {};
    message.clear();
    if (marks) {
        for (SceneObject* child : marks->Object().Children()) GetScene().Destroy(*child);
    }
}

void TeachingHint::Show() {
    const TextSet set = CurrentTextSet(GetScene());
    switch (shown.kind) {
        case TeachingStep::Kind::None:
            message = std::string(NoStepSentence(set));
            break;
        case TeachingStep::Kind::WrongNumbers:
            message = std::string(rung == Rung::Where ? WrongNumberSentence(set)
                                                      : WrongNumberMarkedSentence(set));
            break;
        case TeachingStep::Kind::Step:
            message = rung == Rung::Where ? WhereSentence(shown.step, set)
                                          : WhatSentence(shown.step, set);
            break;
    }
    Log::Info("[TeachingHint] " + message);
    RebuildMarks();
}

void TeachingHint::Apply() {
    PuzzleData& model = *board->ActivePuzzleData();
    const RaterStep step = shown.step;
    const int size = model.boardSize;
    Clear();
    if (!step.placements.empty()) {
        // Written and paid as the hint button writes it; the out-of-hints popup comes from
        // the same path when the balance is empty.
        const CellDigit& place = step.placements.front();
        board->HintAt(place.cell / size, place.cell % size);
        return;
    }
    std::vector<PuzzleBoard::NoteAt> notes;
    for (const CellDigit& e : step.eliminations) {
        provenOut[static_cast<std::size_t>(e.cell)] |= NumberMask{1} << (e.digit - 1);
        notes.push_back({e.cell / size, e.cell % size, e.digit});
    }
    board->RemoveNotes(notes);
}

Rect TeachingHint::WordsBounds() const {
    if (rung == Rung::None || !marks || !marks->Object().ActiveInHierarchy()) return {};
    SceneObject* strip = marks->Object().FindChild("strip_edge");
    return strip ? RectOf(*strip).CanvasBounds() : Rect{};
}

void TeachingHint::OnFrame() {
    if (rung == Rung::None) return;
    const PuzzleData* model = board ? board->ActivePuzzleData() : nullptr;
    const ScreenManager* screens = InstanceIfAny<ScreenManager>();
    const bool away = screens && screens->CurrentScreenId() != gameScreenId;
    if (!model || model != puzzle || model->Revision() != shownRevision || away) {
        Clear();
        return;
    }
    if (ActiveTheme() != shownTheme || board->SelectedCellRow() != shownSelection) RebuildMarks();
}

void TeachingHint::RebuildMarks() {
    if (!marks || !cells || !board || !board->ActivePuzzleData()) return;
    for (SceneObject* child : marks->Object().Children()) GetScene().Destroy(*child);
    shownTheme = ActiveTheme();
    // The marks' element lies exactly over the cell grid, wherever the layout put it.
    marks->anchorMin = cells->anchorMin;
    marks->anchorMax = cells->anchorMax;
    marks->pivot = cells->pivot;
    marks->anchoredPosition = cells->anchoredPosition;
    marks->sizeDelta = cells->sizeDelta;
    marks->localScale = cells->localScale;

    const PuzzleData& model = *board->ActivePuzzleData();
    const int size = model.boardSize;
    const Vec2 area = cells->Size();
    const float cell = area.x / static_cast<float>(size);
    SceneObject& root = marks->Object();
    auto cellAt = [&](int index) {
        return Vec2{static_cast<float>(index % size) * cell,
                    static_cast<float>(index / size) * cell};
    };

    const Color unitColor = ItemColor(ScreenColor::Accent);
    Color tint = unitColor;
    tint.a = 0.16f;
    const Color patternColor = ItemColor(ScreenColor::Text);
    const Color removeColor = ItemColor(ScreenColor::Danger);
    // The rows of what is marked: the units' tint (unitRows), and what the words must never
    // hide (markedRows: the cells, the crossed-out candidates, the digits to place).
    std::vector<int> markedRows;
    std::vector<int> unitRows;

    if (shown.kind == TeachingStep::Kind::WrongNumbers && rung == Rung::What) {
        for (int index : shown.wrongCells) {
            Frame(root, "wrong", cellAt(index), {cell, cell}, cell * 0.1f, removeColor);
            Word(root, "wrong_mark", "!", {cellAt(index).x + cell * 0.62f, cellAt(index).y},
                 {cell * 0.38f, cell * 0.42f}, cell * 0.4f, removeColor);
            markedRows.push_back(index / size);
        }
    }
    if (shown.kind == TeachingStep::Kind::Step) {
        const RaterStep& step = shown.step;
        for (const RaterUnit& unit : step.units) {
            Vec2 at{}, span{};
            switch (unit.kind) {
                case UnitKind::Row:
                    at = {0, static_cast<float>(unit.index) * cell};
                    span = {area.x, cell};
                    unitRows.push_back(unit.index);
                    break;
                case UnitKind::Col:
                    at = {static_cast<float>(unit.index) * cell, 0};
                    span = {cell, area.y};
                    break;
                case UnitKind::Box: {
                    const int boxesAcross = size / model.boxCols;
                    const int top = (unit.index / boxesAcross) * model.boxRows;
                    const int left = (unit.index % boxesAcross) * model.boxCols;
                    at = {static_cast<float>(left) * cell, static_cast<float>(top) * cell};
                    span = {static_cast<float>(model.boxCols) * cell,
                            static_cast<float>(model.boxRows) * cell};
                    for (int r = top; r < top + model.boxRows; ++r) unitRows.push_back(r);
                    break;
                }
            }
            Box(root, "unit_tint", at, span, tint);
            DashedFrame(root, "unit", at, span, cell * 0.06f, cell * 0.22f, unitColor);
        }
        // A step without units (a naked single, a wing) is found by its cells: the first
        // rung points at them as at a unit.
        if (step.units.empty() && rung == Rung::Where) {
            for (int index : step.cells) {
                Box(root, "unit_tint", cellAt(index), {cell, cell}, tint);
                DashedFrame(root, "unit", cellAt(index), {cell, cell}, cell * 0.06f, cell * 0.22f,
                            unitColor);
                markedRows.push_back(index / size);
            }
        }
        if (rung == Rung::What) {
            for (int index : step.cells) {
                Frame(root, "pattern", cellAt(index), {cell, cell}, cell * 0.08f, patternColor);
                markedRows.push_back(index / size);
            }
            const float noteW = cell / static_cast<float>(model.boxCols);
            const float noteH = cell / static_cast<float>(model.boxRows);
            for (const CellDigit& e : step.eliminations) {
                const Vec2 at = cellAt(e.cell);
                const int slot = e.digit - 1;
                Word(root, "removed",
                     "\xC3\x97",  // a multiplication sign: a cross over the candidate
                     {at.x + static_cast<float>(slot % model.boxCols) * noteW,
                      at.y + static_cast<float>(slot / model.boxCols) * noteH},
                     {noteW, noteH}, std::min(noteW, noteH) * 1.35f, removeColor);
                markedRows.push_back(e.cell / size);
            }
            for (const CellDigit& p : step.placements) {
                const Vec2 at = cellAt(p.cell);
                Box(root, "placed", {at.x + cell * 0.12f, at.y + cell * 0.12f},
                    {cell * 0.76f, cell * 0.76f}, unitColor, ImageShape::Circle);
                Word(root, "placed_digit", std::to_string(p.digit), at, {cell, cell}, cell * 0.55f,
                     ItemColor(ScreenColor::AccentText));
                markedRows.push_back(p.cell / size);
            }
        }
    }

    // The words in a strip across the top or the bottom of the board, on the side where
    // they hide the least: never a marked cell or candidate if the other side hides none,
    // then not the selected cell (the remote's focus ring, drawn over everything, would sit
    // on the words and the player would lose the cell the keys move from), then as little
    // of the units' tint as may be. Even, the half with fewer marks.
    // Whole rows, so no row shows its digits cut in half at the strip's edge: as many as
    // three lines of the words need (about 0.15 of the board's width).
    const int stripRows =
        std::max(1, static_cast<int>(std::ceil(0.15f * static_cast<float>(size))));
    const float stripHeight = static_cast<float>(stripRows) * cell;
    shownSelection = board->SelectedCellRow();
    const auto under = [&](int row, bool top) {
        return top ? row < stripRows : row >= size - stripRows;
    };
    const auto hidden = [&](bool top) {
        int cost = shownSelection >= 0 && under(shownSelection, top) ? 1000 : 0;
        for (int row : markedRows) cost += under(row, top) ? 100000 : 0;
        for (int row : unitRows) cost += under(row, top) ? 1 : 0;
        return cost;
    };
    int lower = 0;
    for (const auto* rows : {&markedRows, &unitRows})
        for (int row : *rows) lower += row >= size / 2 ? 1 : -1;
    const int topCost = hidden(true), bottomCost = hidden(false);
    const bool atTop = topCost != bottomCost ? topCost < bottomCost : lower > 0;
    const float y = atTop ? 0 : static_cast<float>(size - stripRows) * cell;
    // An accent edge round a surface card: the words read on either theme.
    const float edge = area.x * 0.005f;
    Image& rim = Box(root, "strip_edge", {0, y}, {area.x, stripHeight}, unitColor,
                     ImageShape::RoundedRectangle);
    rim.cornerRadius = area.x * 0.034f;
    Image& strip = Box(root, "strip", {edge, y + edge}, {area.x - 2 * edge, stripHeight - 2 * edge},
                       ItemColor(ScreenColor::Surface), ImageShape::RoundedRectangle);
    strip.cornerRadius = rim.cornerRadius - edge;
    Word(root, "TeachingText", message, {area.x * 0.04f, y}, {area.x * 0.92f, stripHeight},
         area.x * 0.038f, ItemColor(ScreenColor::Text));
}

}  // namespace Fenwold::Sudoku

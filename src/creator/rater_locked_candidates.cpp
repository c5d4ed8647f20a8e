// Pointing (a box's digit confined to one line) and box-line (a line's digit confined to
// one box).

#include <algorithm>

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

// Appends to whatever the step already lists. Callers treat false as a sign that the pattern
// proves nothing new and drop the step.
bool AddEliminations(const RaterGrid& grid, RaterStep& step, const std::vector<int>& cells,
                     int digit) {
    bool any = false;
    for (int cell : cells) {
        // Listing only digits that are still candidates means that applying the step changes the
        // grid; otherwise the same pattern could be reported again without progress.
        if (!grid.Has(cell, digit)) continue;
        step.eliminations.push_back({cell, digit});
        any = true;
    }
    return any;
}

namespace {

// The digit's places in unit `from` all lie in unit `into`: it leaves the rest of `into`.
Found Locked(const RaterGrid& grid, Technique technique, int from, int into, int digit,
             const std::vector<int>& places) {
    // The cells of `into` outside the overlap. If a 5 in the first box fits only r1c1 and r1c2,
    // then for row 1 this is r1c4 to r1c9.
    std::vector<int> rest;
    for (int cell : grid.UnitCells(into))
        if (!grid.InUnit(cell, from)) rest.push_back(cell);
    RaterStep step;
    step.technique = technique;
    step.digits = {digit};
    // `from` goes first because the step's text names only the first unit for these two
    // techniques.
    step.units = {grid.Unit(from), grid.Unit(into)};
    step.cells = places;
    if (!AddEliminations(grid, step, rest, digit)) return std::nullopt;
    return step;
}

// The one unit of the kind that holds every cell, or -1.
int CommonUnit(const RaterGrid& grid, const std::vector<int>& cells, int kind) {
    auto unitOf = [&](int cell) {
        return kind == 0 ? grid.RowUnit(cell) : kind == 1 ? grid.ColUnit(cell) : grid.BoxUnit(cell);
    };
    // Needs at least one cell; both finders guarantee it by skipping digits with fewer than two
    // places.
    const int unit = unitOf(cells.front());
    for (int cell : cells)
        if (unitOf(cell) != unit) return -1;
    return unit;
}

// Gives cell indices, where RaterGrid::Places gives positions within the unit. Filled cells have
// no candidates and so never appear.
std::vector<int> PlacesOf(const RaterGrid& grid, int unit, int digit) {
    std::vector<int> cells;
    for (int cell : grid.UnitCells(unit))
        if (grid.Has(cell, digit)) cells.push_back(cell);
    return cells;
}

}  // namespace

Found FindPointing(const RaterGrid& grid) {
    const int size = grid.Size();
    for (int box = 2 * size; box < 3 * size; ++box)
        for (int digit = 1; digit <= size; ++digit) {
            const std::vector<int> places = PlacesOf(grid, box, digit);
            if (places.size() < 2) continue;
            // Tries the row, then the column. Two different cells can't share both, so at most one
            // kind yields a line.
            for (int kind = 0; kind < 2; ++kind) {
                const int line = CommonUnit(grid, places, kind);
                if (line < 0) continue;
                if (Found step = Locked(grid, Technique::Pointing, box, line, digit, places))
                    return step;
            }
        }
    return std::nullopt;
}

Found FindBoxLine(const RaterGrid& grid) {
    const int size = grid.Size();
    // Unit numbers below 2 * size are the rows followed by the columns, so one loop covers both
    // kinds of line.
    for (int line = 0; line < 2 * size; ++line)
        for (int digit = 1; digit <= size; ++digit) {
            const std::vector<int> places = PlacesOf(grid, line, digit);
            if (places.size() < 2) continue;
            // Kind 2 asks for a shared box. In a 9x9 grid, places at r4c1 and r4c3 share one,
            // while r4c3 and r4c4 do not.
            const int box = CommonUnit(grid, places, 2);
            if (box < 0) continue;
            if (Found step = Locked(grid, Technique::BoxLine, line, box, digit, places))
                return step;
        }
    return std::nullopt;
}

}  // namespace Fenwold::Sudoku

// Full house, naked single, hidden single.

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

namespace {

// Leaves units empty; a finder that located the digit through a unit adds it afterwards.
RaterStep Placement(Technique technique, int cell, int digit) {
    RaterStep step;
    step.technique = technique;
    step.digits = {digit};
    step.cells = {cell};
    step.placements = {{cell, digit}};
    return step;
}

}  // namespace

Found FindFullHouse(const RaterGrid& grid) {
    for (int unit = 0; unit < grid.UnitCount(); ++unit) {
        int empty = -1;
        int count = 0;
        // Only the first empty cell is remembered, since a second one pushes count past 1 and the
        // unit is skipped.
        for (int cell : grid.UnitCells(unit))
            if (!grid.Number(cell) && ++count == 1) empty = cell;
        if (count != 1) continue;
        const NumberMask missing = grid.AllDigits() & ~grid.Placed(unit);
        // The missing digit must also still be a candidate, because given candidates or earlier
        // eliminations may have removed it. If only 4 is missing, the mask is binary 1000, and
        // countr_zero gives 3, plus 1 for the digit.
        if (std::popcount(missing) != 1 || !(grid.Candidates(empty) & missing)) continue;
        RaterStep step = Placement(Technique::FullHouse, empty, std::countr_zero(missing) + 1);
        step.units = {grid.Unit(unit)};
        return step;
    }
    return std::nullopt;
}

Found FindNakedSingle(const RaterGrid& grid) {
    for (int cell = 0; cell < grid.CellCount(); ++cell)
        if (!grid.Number(cell) && grid.CandidateCount(cell) == 1)
            return Placement(Technique::NakedSingle, cell,
                             std::countr_zero(grid.Candidates(cell)) + 1);
    return std::nullopt;
}

Found FindHiddenSingle(const RaterGrid& grid) {
    // Boxes first: that is where a person looks for them.
    const int size = grid.Size();
    for (int k = 0; k < grid.UnitCount(); ++k) {
        // Rotates the order to boxes, rows, columns. At size 9, k = 0 gives unit 18, the first
        // box; k = 9 gives 0, the first row; and k = 18 gives 9, the first column.
        const int unit = (k + 2 * size) % grid.UnitCount();
        for (int digit = 1; digit <= size; ++digit) {
            const NumberMask places = grid.Places(unit, digit);
            // A digit already placed in the unit has zero places here, so it is skipped along with
            // those that have several.
            if (std::popcount(places) != 1) continue;
            const int cell =
                grid.UnitCells(unit)[static_cast<std::size_t>(std::countr_zero(places))];
            RaterStep step = Placement(Technique::HiddenSingle, cell, digit);
            step.units = {grid.Unit(unit)};
            return step;
        }
    }
    return std::nullopt;
}

}  // namespace Fenwold::Sudoku

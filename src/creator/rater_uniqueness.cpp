// Unique rectangles (types 1, 2 and 4) and BUG+1. Both rest on the puzzle having one
// solution: a pattern that could swap two digits between its cells would give it two.

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

namespace {

// Rectangles of four empty cells in two rows, two columns and two boxes.
template <typename F>
Found ForEachRectangle(const RaterGrid& grid, F each) {
    const int n = grid.Size();
    // With r1 < r2 and c1 < c2 each rectangle comes up once, its cells in the order top left, top
    // right, bottom left, bottom right.
    for (int r1 = 0; r1 < n; ++r1)
        for (int r2 = r1 + 1; r2 < n; ++r2)
            for (int c1 = 0; c1 < n; ++c1)
                for (int c2 = c1 + 1; c2 < n; ++c2) {
                    const int cells[4] = {r1 * n + c1, r1 * n + c2, r2 * n + c1, r2 * n + c2};
                    // Two boxes means that the corners of a row or of a column share a box while
                    // opposite corners do not. On 9 × 9, cells 0, 3, 9 and 12 pass; cells 0, 3, 27
                    // and 30 lie in four boxes, where a swap would change what each box holds.
                    const bool sameBand = grid.Box(cells[0]) == grid.Box(cells[1]) ||
                                          grid.Box(cells[0]) == grid.Box(cells[2]);
                    const bool oneBox = grid.Box(cells[0]) == grid.Box(cells[3]);
                    if (!sameBand || oneBox) continue;
                    NumberMask common = grid.AllDigits();
                    for (int cell : cells) common &= grid.Candidates(cell);
                    if (std::popcount(common) < 2) continue;
                    // Goes through each pair of common digits once: a and b drop their lowest bits
                    // in turn, and x & (~x + 1) keeps just the lowest. For common 1011 the pairs
                    // are 0011, 1001 and 1010.
                    for (NumberMask a = common; a; a &= a - 1)
                        for (NumberMask b = a & (a - 1); b; b &= b - 1) {
                            const NumberMask pair = (a & (~a + 1)) | (b & (~b + 1));
                            if (Found step = each(cells, pair)) return step;
                        }
                }
    return std::nullopt;
}

// Fills in what the rectangle types share; the callers add the eliminations and any units.
RaterStep Rectangle(const RaterGrid& grid, Technique technique, const int* cells, NumberMask pair) {
    RaterStep step;
    step.technique = technique;
    step.digits = DigitsOf(pair);
    step.cells.assign(cells, cells + 4);
    (void)grid;
    return step;
}

// Three cells hold just the pair and the fourth has more. If the fourth took either digit, the two
// could be swapped around the rectangle, so both go from it. Four cells with just the pair, or two
// with more, give no step.
Found Type1(const RaterGrid& grid, const int* cells, NumberMask pair) {
    int extra = -1;
    for (int k = 0; k < 4; ++k)
        if (grid.Candidates(cells[k]) != pair) {
            if (extra >= 0) return std::nullopt;
            extra = k;
        }
    if (extra < 0) return std::nullopt;
    RaterStep step = Rectangle(grid, Technique::UniqueRectangle1, cells, pair);
    for (int digit : step.digits) step.eliminations.push_back({cells[extra], digit});
    return step;
}

// The two cells with more than the pair, when the other two have just the pair and the
// two share a row or a column.
bool Roof(const RaterGrid& grid, const int* cells, NumberMask pair, int roof[2]) {
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        if (grid.Candidates(cells[k]) == pair) continue;
        // A third cell with more than the pair leaves no floor of two plain cells.
        if (count == 2) return false;
        roof[count++] = cells[k];
    }
    return count == 2 &&
           (grid.Row(roof[0]) == grid.Row(roof[1]) || grid.Col(roof[0]) == grid.Col(roof[1]));
}

// Both roof cells have the pair and the same one extra digit. One of them must take it, or the
// pattern could be swapped, so it goes from the cells that see both. With pair {1, 2} and both
// roof cells {1, 2, 5}, that is 5.
Found Type2(const RaterGrid& grid, const int* cells, NumberMask pair) {
    int roof[2];
    if (!Roof(grid, cells, pair, roof)) return std::nullopt;
    const NumberMask extra = grid.Candidates(roof[0]) & ~pair;
    if (std::popcount(extra) != 1 || (grid.Candidates(roof[1]) & ~pair) != extra)
        return std::nullopt;
    RaterStep step = Rectangle(grid, Technique::UniqueRectangle2, cells, pair);
    step.digits = DigitsOf(pair | extra);
    // Bit 0 stands for digit 1, hence the + 1.
    if (!AddEliminations(grid, step, CommonPeers(grid, {roof[0], roof[1]}),
                         std::countr_zero(extra) + 1))
        return std::nullopt;
    return step;
}

Found Type4(const RaterGrid& grid, const int* cells, NumberMask pair) {
    int roof[2];
    if (!Roof(grid, cells, pair, roof)) return std::nullopt;
    const std::vector<int> digits = DigitsOf(pair);
    for (int unit = 0; unit < grid.UnitCount(); ++unit) {
        if (!grid.InUnit(roof[0], unit) || !grid.InUnit(roof[1], unit)) continue;
        for (int k = 0; k < 2; ++k) {
            // Both roof cells have digits[k] as a candidate and lie in this unit, so a count of
            // two means that they are its only places here.
            if (std::popcount(grid.Places(unit, digits[k])) != 2) continue;
            // The roof holds digits[k] between them, so the other pair digit would
            // complete the swappable pattern.
            RaterStep step = Rectangle(grid, Technique::UniqueRectangle4, cells, pair);
            step.units = {grid.Unit(unit)};
            if (AddEliminations(grid, step, {roof[0], roof[1]}, digits[1 - k])) return step;
        }
    }
    return std::nullopt;
}

}  // namespace

Found FindUniqueRectangle(const RaterGrid& grid, int type) {
    return ForEachRectangle(grid, [&](const int* cells, NumberMask pair) {
        return type == 1   ? Type1(grid, cells, pair)
               : type == 2 ? Type2(grid, cells, pair)
                           : Type4(grid, cells, pair);
    });
}

// Looks for a grid where every empty cell has two candidates but one, which has three. If taking
// one digit from that cell left every unit with each digit twice or not at all, there would not be
// one solution, so the digit must be placed there.
Found FindBugPlusOne(const RaterGrid& grid) {
    int triple = -1;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (grid.Number(cell)) continue;
        const int count = grid.CandidateCount(cell);
        if (count == 2) continue;
        if (count != 3 || triple >= 0) return std::nullopt;
        triple = cell;
    }
    if (triple < 0) return std::nullopt;
    for (int digit : DigitsOf(grid.Candidates(triple))) {
        // Without digit in the triple cell, every unit must hold each digit twice or not at all.
        bool bug = true;
        for (int unit = 0; unit < grid.UnitCount() && bug; ++unit)
            for (int d = 1; d <= grid.Size() && bug; ++d) {
                int places = std::popcount(grid.Places(unit, d));
                // Counts as if the digit were gone from the triple cell: three places in its row
                // become two.
                if (d == digit && grid.InUnit(triple, unit)) --places;
                bug = places == 0 || places == 2;
            }
        if (!bug) continue;
        RaterStep step;
        step.technique = Technique::BugPlusOne;
        step.digits = {digit};
        step.cells = {triple};
        step.placements = {{triple, digit}};
        return step;
    }
    return std::nullopt;
}

}  // namespace Fenwold::Sudoku

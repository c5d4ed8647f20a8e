// Skyscraper, two-string kite and turbot fish: a digit's strong link a = b, a weak link
// b - c, and a strong link c = e, so a or e holds it and their common peers lose it.

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

// A pair that is the digit's only two places in both a line and a box is listed twice, once for
// each unit, because Shape classifies a link by its unit.
std::vector<StrongLink> StrongLinks(const RaterGrid& grid, int digit) {
    std::vector<StrongLink> links;
    for (int unit = 0; unit < grid.UnitCount(); ++unit) {
        const NumberMask places = grid.Places(unit, digit);
        if (std::popcount(places) != 2) continue;
        const std::vector<int>& cells = grid.UnitCells(unit);
        // The lowest set bit gives the first cell and the highest the second. For bits 1 and 7,
        // countr_zero is 1 and countl_zero is 56, so the positions are 1 and 63 - 56 = 7.
        const int a = cells[static_cast<std::size_t>(std::countr_zero(places))];
        const int b = cells[static_cast<std::size_t>(63 - std::countl_zero(places))];
        links.push_back({a, b, unit});
    }
    return links;
}

std::vector<int> CommonPeers(const RaterGrid& grid, const std::vector<int>& cells) {
    std::vector<int> peers;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        bool seesAll = true;
        // Sees is false for a cell and itself, which keeps the listed cells out of the result. An
        // empty list would return the whole grid.
        for (int other : cells) seesAll = seesAll && grid.Sees(cell, other);
        if (seesAll) peers.push_back(cell);
    }
    return peers;
}

namespace {

// b and c are the ends joined by the weak link. Two row links joined down a column, or two column
// links joined along a row, make a skyscraper. A row link and a column link meeting in a box, with
// b and c on different lines, make a kite. Whatever remains is a turbot fish, including parallel
// links joined only through a box.
Technique Shape(const RaterGrid& grid, const StrongLink& first, const StrongLink& second, int b,
                int c) {
    const int size = grid.Size();
    const int kind1 = first.unit / size;
    const int kind2 = second.unit / size;
    if (kind1 == kind2 && kind1 < 2) {
        const bool across = kind1 == 0 ? grid.Col(b) == grid.Col(c) : grid.Row(b) == grid.Row(c);
        if (across) return Technique::Skyscraper;
    }
    if (kind1 < 2 && kind2 < 2 && kind1 != kind2 && grid.Box(b) == grid.Box(c) &&
        grid.Row(b) != grid.Row(c) && grid.Col(b) != grid.Col(c))
        return Technique::TwoStringKite;
    return Technique::TurbotFish;
}

}  // namespace

Found FindSingleDigitPattern(const RaterGrid& grid, bool turbot) {
    for (int digit = 1; digit <= grid.Size(); ++digit) {
        const std::vector<StrongLink> links = StrongLinks(grid, digit);
        for (std::size_t i = 0; i < links.size(); ++i)
            for (std::size_t j = i + 1; j < links.size(); ++j)
                for (int flip = 0; flip < 4; ++flip) {
                    // Bit 0 of flip swaps the ends of the first link and bit 1 those of the
                    // second, so the four values try every choice of inner ends b and c. With flip
                    // = 2, only the second link is reversed.
                    const int a = flip & 1 ? links[i].b : links[i].a;
                    const int b = flip & 1 ? links[i].a : links[i].b;
                    const int c = flip & 2 ? links[j].b : links[j].a;
                    const int e = flip & 2 ? links[j].a : links[j].b;
                    // The four cells must be distinct for the chain to have two separate links;
                    // this also drops a pair listed twice under different units.
                    if (a == c || a == e || b == c || b == e || !grid.Sees(b, c)) continue;
                    const Technique shape = Shape(grid, links[i], links[j], b, c);
                    if (shape == Technique::TurbotFish && !turbot) continue;
                    RaterStep step;
                    step.technique = shape;
                    step.digits = {digit};
                    step.units = {grid.Unit(links[i].unit), grid.Unit(links[j].unit)};
                    step.cells = {a, b, c, e};
                    step.chain = {{a, digit}, {b, digit}, {c, digit}, {e, digit}};
                    // Counts the strong links, not the cells.
                    step.length = 2;
                    if (AddEliminations(grid, step, CommonPeers(grid, {a, e}), digit)) return step;
                }
    }
    return std::nullopt;
}

}  // namespace Fenwold::Sudoku

// Simple colouring: a digit's strong links chained into a network, its cells coloured in
// turn. One colour holds the digit throughout. Two cells of one colour that see each other
// make that colour false (a wrap); a cell that sees both colours loses the digit (a trap).

#include <algorithm>

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

// Tries the digits in ascending order and returns the first step found, or nullopt when no network
// of any digit gives one. For each digit, the strong links are grown into networks breadth first,
// and each network is tested for a wrap before a trap. The colour and component tables last for
// the whole digit, so a later network still sees the marks of earlier ones.
Found FindSimpleColouring(const RaterGrid& grid) {
    for (int digit = 1; digit <= grid.Size(); ++digit) {
        const std::vector<StrongLink> links = StrongLinks(grid, digit);
        std::vector<int> colour(static_cast<std::size_t>(grid.CellCount()), -1);
        std::vector<int> component(static_cast<std::size_t>(grid.CellCount()), -1);
        for (std::size_t first = 0; first < links.size(); ++first) {
            // Growth below reaches every link joined to a coloured cell, so checking one end is
            // enough to skip a network already done.
            if (colour[static_cast<std::size_t>(links[first].a)] != -1) continue;
            const int id = static_cast<int>(first);
            std::vector<int> cells = {links[first].a};
            colour[static_cast<std::size_t>(links[first].a)] = 0;
            component[static_cast<std::size_t>(links[first].a)] = id;
            std::vector<RaterUnit> units;
            // The list grows inside the loop, so it is walked by index; push_back could invalidate
            // iterators. Links 3-7, 7-20 and 20-24 give cells 3, 7, 20, 24 the colours 0, 1, 0, 1.
            for (std::size_t k = 0; k < cells.size(); ++k)
                for (const StrongLink& link : links) {
                    const int from = cells[k];
                    if (link.a != from && link.b != from) continue;
                    const int to = link.a == from ? link.b : link.a;
                    // Noted before the colour test, so a link that closes a loop still adds its
                    // unit.
                    if (std::find(units.begin(), units.end(), grid.Unit(link.unit)) == units.end())
                        units.push_back(grid.Unit(link.unit));
                    if (colour[static_cast<std::size_t>(to)] != -1) continue;
                    colour[static_cast<std::size_t>(to)] =
                        1 - colour[static_cast<std::size_t>(from)];
                    component[static_cast<std::size_t>(to)] = id;
                    cells.push_back(to);
                }
            if (cells.size() < 3) continue;  // one link alone is no colouring
            RaterStep step;
            step.technique = Technique::SimpleColouring;
            step.digits = {digit};
            step.units = units;
            // Colour 0 first, then colour 1.
            for (int c : {0, 1})
                for (int cell : cells)
                    if (colour[static_cast<std::size_t>(cell)] == c) step.cells.push_back(cell);
            for (int c : {0, 1}) {
                bool wrapped = false;
                for (int x : cells)
                    for (int y : cells)
                        wrapped = wrapped ||
                                  (colour[static_cast<std::size_t>(x)] == c &&
                                   colour[static_cast<std::size_t>(y)] == c && grid.Sees(x, y));
                if (!wrapped) continue;
                // Every coloured cell is an end of a strong link for this digit, so this list
                // cannot be empty.
                for (int cell : cells)
                    if (colour[static_cast<std::size_t>(cell)] == c)
                        step.eliminations.push_back({cell, digit});
                return step;
            }
            std::vector<int> trapped;
            for (int cell = 0; cell < grid.CellCount(); ++cell) {
                // Only this network's cells are passed over; those coloured in another network can
                // still be trapped here.
                if (!grid.Has(cell, digit) || component[static_cast<std::size_t>(cell)] == id)
                    continue;
                bool sees[2] = {false, false};
                for (int x : cells)
                    if (grid.Sees(cell, x)) sees[colour[static_cast<std::size_t>(x)]] = true;
                if (sees[0] && sees[1]) trapped.push_back(cell);
            }
            if (AddEliminations(grid, step, trapped, digit)) return step;
        }
    }
    return std::nullopt;
}

}  // namespace Fenwold::Sudoku

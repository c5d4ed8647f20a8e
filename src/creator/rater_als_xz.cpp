// ALS-XZ: two almost locked sets (n cells of one unit with n + 1 candidates) A and B share
// a restricted digit x (every x of A sees every x of B, so x is in at most one of them)
// and another digit z. With x out of one set, that set is locked and holds z, so z goes
// from every cell that sees all the z of both sets.

#include <algorithm>
#include <functional>

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

namespace {

constexpr int kMaxAlsCells = 4;

struct Als {
    std::vector<int> cells;
    NumberMask digits = 0;
    int unit = 0;
    std::vector<std::vector<int>> byDigit;  // [digit]: the set's cells with it
};

std::vector<Als> AlmostLockedSets(const RaterGrid& grid) {
    std::vector<Als> sets;
    for (int unit = 0; unit < grid.UnitCount(); ++unit) {
        std::vector<int> open;
        for (int cell : grid.UnitCells(unit))
            if (!grid.Number(cell)) open.push_back(cell);
        std::vector<int> chosen;
        std::function<void(std::size_t, NumberMask)> grow = [&](std::size_t from,
                                                                NumberMask digits) {
            if (!chosen.empty() && std::popcount(digits) == static_cast<int>(chosen.size()) + 1) {
                std::vector<int> cells = chosen;
                std::sort(cells.begin(), cells.end());
                const bool known = std::any_of(sets.begin(), sets.end(),
                                               [&](const Als& s) { return s.cells == cells; });
                if (!known) {
                    Als set{
                        cells, digits, unit,
                        std::vector<std::vector<int>>(static_cast<std::size_t>(grid.Size() + 1))};
                    for (int cell : cells)
                        for (int d : DigitsOf(grid.Candidates(cell)))
                            set.byDigit[static_cast<std::size_t>(d)].push_back(cell);
                    sets.push_back(std::move(set));
                }
            }
            if (static_cast<int>(chosen.size()) == kMaxAlsCells) return;
            for (std::size_t i = from; i < open.size(); ++i) {
                const NumberMask next = digits | grid.Candidates(open[i]);
                if (std::popcount(next) > kMaxAlsCells + 1) continue;
                chosen.push_back(open[i]);
                grow(i + 1, next);
                chosen.pop_back();
            }
        };
        grow(0, 0);
    }
    return sets;
}

const std::vector<int>& CellsWith(const Als& set, int digit) {
    return set.byDigit[static_cast<std::size_t>(digit)];
}

}  // namespace

Found FindAlsXz(const RaterGrid& grid) {
    const std::vector<Als> sets = AlmostLockedSets(grid);
    for (std::size_t i = 0; i < sets.size(); ++i)
        for (std::size_t j = i + 1; j < sets.size(); ++j) {
            const Als& a = sets[i];
            const Als& b = sets[j];
            const NumberMask common = a.digits & b.digits;
            if (std::popcount(common) < 2) continue;
            bool overlap = false;
            for (int cell : a.cells)
                overlap =
                    overlap || std::find(b.cells.begin(), b.cells.end(), cell) != b.cells.end();
            if (overlap) continue;
            for (int x : DigitsOf(common)) {
                bool restricted = true;
                for (int p : CellsWith(a, x))
                    for (int q : CellsWith(b, x)) restricted = restricted && grid.Sees(p, q);
                if (!restricted) continue;
                for (int z : DigitsOf(common & ~DigitBit(x))) {
                    std::vector<int> zCells = CellsWith(a, z);
                    const std::vector<int> inB = CellsWith(b, z);
                    zCells.insert(zCells.end(), inB.begin(), inB.end());
                    RaterStep step;
                    step.technique = Technique::AlsXz;
                    step.digits = {x, z};
                    step.units = {grid.Unit(a.unit), grid.Unit(b.unit)};
                    step.cells = a.cells;
                    step.cells.insert(step.cells.end(), b.cells.begin(), b.cells.end());
                    if (AddEliminations(grid, step, CommonPeers(grid, zCells), z)) return step;
                }
            }
        }
    return std::nullopt;
}

}  // namespace Fenwold::Sudoku

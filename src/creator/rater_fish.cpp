// X-wing, swordfish, jellyfish, and their finned forms: a digit's places in n base lines
// lie in n cover lines (but for fins in one box), so the cover lines lose it elsewhere
// (only where the fins' box is too, when there are fins).

#include <algorithm>
#include <functional>

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

namespace {

constexpr Technique kBasic[] = {Technique::XWing, Technique::Swordfish, Technique::Jellyfish};
constexpr Technique kFinned[] = {Technique::FinnedXWing, Technique::FinnedSwordfish,
                                 Technique::FinnedJellyfish};

// Calls each with every choice of k indexes of the mask's bits, until it returns true.
bool ForEachChoice(NumberMask mask, int k, const std::function<bool(NumberMask)>& each) {
    std::function<bool(NumberMask, NumberMask, int)> choose = [&](NumberMask rest,
                                                                  NumberMask chosen, int left) {
        if (left == 0) return each(chosen);
        if (std::popcount(rest) < left) return false;
        const NumberMask low = rest & (~rest + 1);
        return choose(rest & ~low, chosen | low, left - 1) || choose(rest & ~low, chosen, left);
    };
    return choose(mask, 0, k);
}

struct FishSearch {
    const RaterGrid& grid;
    int digit;
    int size;  // base lines
    bool finned;
    bool byRows;  // base lines are rows

    int Cell(int base, int cross) const {
        const int n = grid.Size();
        return byRows ? base * n + cross : cross * n + base;
    }
    int BaseUnit(int base) const { return byRows ? base : grid.Size() + base; }
    int CoverUnit(int cross) const { return byRows ? grid.Size() + cross : cross; }

    Found Run() const {
        const int n = grid.Size();
        std::vector<NumberMask> crosses(static_cast<std::size_t>(n),
                                        0);  // [base]: where the digit is
        NumberMask usable = 0;
        for (int base = 0; base < n; ++base) {
            crosses[static_cast<std::size_t>(base)] = grid.Places(BaseUnit(base), digit);
            const int count = std::popcount(crosses[static_cast<std::size_t>(base)]);
            if (count >= 1 && (finned || count <= size)) usable |= NumberMask{1} << base;
        }
        Found result;
        ForEachChoice(usable, size, [&](NumberMask bases) {
            NumberMask joined = 0;
            for (NumberMask b = bases; b; b &= b - 1)
                joined |= crosses[static_cast<std::size_t>(std::countr_zero(b))];
            if (!finned) {
                if (std::popcount(joined) != size) return false;
                result = Conclude(bases, joined, crosses);
                return result.has_value();
            }
            if (std::popcount(joined) <= size) return false;
            // The fins lie in one box, so every cross outside that box's span is covered.
            const int span = byRows ? grid.BoxCols() : grid.BoxRows();
            for (int first = 0; first < n; first += span) {
                const NumberMask spanMask = ((NumberMask{1} << span) - 1) << first;
                const NumberMask mustCover = joined & ~spanMask;
                const int left = size - std::popcount(mustCover);
                if (left < 0) continue;
                const bool found = ForEachChoice(joined & spanMask, left, [&](NumberMask chosen) {
                    result = Conclude(bases, mustCover | chosen, crosses);
                    return result.has_value();
                });
                if (found) return true;
            }
            return false;
        });
        return result;
    }

    // Whether the fish proves anything, before any step is built: the fins (base cells
    // outside the cover lines) in one box, and some cover cell outside the base lines (and
    // in the fins' box, when there are fins) with the digit.
    bool Proves(NumberMask bases, NumberMask covers, const std::vector<NumberMask>& crosses,
                int& finBox) const {
        finBox = -1;
        for (NumberMask b = bases; b; b &= b - 1) {
            const int base = std::countr_zero(b);
            for (NumberMask f = crosses[static_cast<std::size_t>(base)] & ~covers; f; f &= f - 1) {
                const int box = grid.Box(Cell(base, std::countr_zero(f)));
                if (finBox >= 0 && box != finBox) return false;
                finBox = box;
            }
        }
        for (NumberMask c = covers; c; c &= c - 1)
            for (int base = 0; base < grid.Size(); ++base) {
                const int cell = Cell(base, std::countr_zero(c));
                if (!((bases >> base) & 1) && (finBox < 0 || grid.Box(cell) == finBox) &&
                    grid.Has(cell, digit))
                    return true;
            }
        return false;
    }

    Found Conclude(NumberMask bases, NumberMask covers,
                   const std::vector<NumberMask>& crosses) const {
        int finBox = -1;
        if (!Proves(bases, covers, crosses, finBox)) return std::nullopt;
        RaterStep step;
        step.technique = finned ? kFinned[size - 2] : kBasic[size - 2];
        step.digits = {digit};
        std::vector<int> fins;
        for (NumberMask b = bases; b; b &= b - 1) {
            const int base = std::countr_zero(b);
            step.units.push_back(grid.Unit(BaseUnit(base)));
            for (NumberMask c = crosses[static_cast<std::size_t>(base)]; c; c &= c - 1) {
                const int cross = std::countr_zero(c);
                ((covers >> cross) & 1 ? step.cells : fins).push_back(Cell(base, cross));
            }
        }
        for (NumberMask c = covers; c; c &= c - 1)
            step.units.push_back(grid.Unit(CoverUnit(std::countr_zero(c))));
        step.fins = static_cast<int>(fins.size());
        step.cells.insert(step.cells.end(), fins.begin(), fins.end());
        std::vector<int> targets;
        for (NumberMask c = covers; c; c &= c - 1)
            for (int base = 0; base < grid.Size(); ++base) {
                const int cell = Cell(base, std::countr_zero(c));
                if (!((bases >> base) & 1) && (finBox < 0 || grid.Box(cell) == finBox))
                    targets.push_back(cell);
            }
        AddEliminations(grid, step, targets, digit);
        return step;
    }
};

}  // namespace

Found FindFish(const RaterGrid& grid, int size, bool finned) {
    if (2 * size > grid.Size()) return std::nullopt;
    for (int digit = 1; digit <= grid.Size(); ++digit)
        for (bool byRows : {true, false})
            if (Found step = FishSearch{grid, digit, size, finned, byRows}.Run()) return step;
    return std::nullopt;
}

}  // namespace Fenwold::Sudoku

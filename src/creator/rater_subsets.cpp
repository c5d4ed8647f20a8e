// Naked and hidden pairs, triples and quads.

#include <algorithm>
#include <functional>

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

namespace {

// Both tables are indexed by size - 2, so the finders accept sizes 2 to 4 only; any other size
// would index outside the array.
constexpr Technique kNaked[] = {Technique::NakedPair, Technique::NakedTriple, Technique::NakedQuad};
constexpr Technique kHidden[] = {Technique::HiddenPair, Technique::HiddenTriple,
                                 Technique::HiddenQuad};

// Calls found with every choice of `size` items whose masks together have exactly `size`
// bits, until it returns true.
bool ForEachLockedSet(const std::vector<NumberMask>& masks, int size,
                      const std::function<bool(const std::vector<int>&, NumberMask)>& found) {
    // Holds indices into masks, not cells or digits; each caller maps them back through its own
    // parallel list.
    std::vector<int> chosen;
    std::function<bool(std::size_t, NumberMask)> choose = [&](std::size_t from, NumberMask joined) {
        // The check below has kept joined within `size` bits by the time the choice is complete.
        if (static_cast<int>(chosen.size()) == size) return found(chosen, joined);
        for (std::size_t i = from; i < masks.size(); ++i) {
            const NumberMask next = joined | masks[i];
            // Joining more masks can only add bits, so a choice that is already too wide is cut
            // off here. For size 2, masks 011 and 110 join to 111, three bits, and are skipped.
            if (std::popcount(next) > size) continue;
            chosen.push_back(static_cast<int>(i));
            // True unwinds the whole search at once; after false, the last index is removed and
            // the next one tried.
            if (choose(i + 1, next)) return true;
            chosen.pop_back();
        }
        return false;
    };
    return choose(0, 0);
}

}  // namespace

Found FindNakedSubset(const RaterGrid& grid, int size) {
    Found result;
    for (int unit = 0; unit < grid.UnitCount() && !result; ++unit) {
        std::vector<int> cells;
        std::vector<NumberMask> masks;
        for (int cell : grid.UnitCells(unit)) {
            const int count = grid.CandidateCount(cell);
            // A cell with more than `size` candidates can't belong to the set, and one with a
            // single candidate is a naked single. Filled cells drop out too.
            if (grid.Number(cell) || count < 2 || count > size) continue;
            cells.push_back(cell);
            masks.push_back(grid.Candidates(cell));
        }
        ForEachLockedSet(masks, size, [&](const std::vector<int>& chosen, NumberMask digits) {
            RaterStep step;
            step.technique = kNaked[size - 2];
            step.digits = DigitsOf(digits);
            for (int i : chosen) step.cells.push_back(cells[static_cast<std::size_t>(i)]);
            // Every unit holding all the cells loses their digits elsewhere.
            for (int other = 0; other < grid.UnitCount(); ++other) {
                // A pair found in a row may also lie within one box. Both units then qualify, and
                // the digits leave the other cells of each.
                bool holdsAll = true;
                for (int cell : step.cells) holdsAll = holdsAll && grid.InUnit(cell, other);
                if (!holdsAll) continue;
                step.units.push_back(grid.Unit(other));
                for (int cell : grid.UnitCells(other)) {
                    if (std::find(step.cells.begin(), step.cells.end(), cell) != step.cells.end())
                        continue;
                    for (int digit : step.digits)
                        if (grid.Has(cell, digit)) step.eliminations.push_back({cell, digit});
                }
            }
            // False sends the search on to the next choice in the same unit, since this one
            // removes nothing.
            if (step.eliminations.empty()) return false;
            // The unit it was found in comes first.
            std::stable_partition(step.units.begin(), step.units.end(),
                                  [&](const RaterUnit& u) { return u == grid.Unit(unit); });
            // A filled result also ends the loop over units, so the first useful subset wins.
            // Taking result by reference lets the callback pass the step out.
            result = std::move(step);
            return true;
        });
    }
    return result;
}

// Mirrors FindNakedSubset with the roles swapped: the items are digits, and their masks hold
// positions in the unit. Two digits confined to the same two cells take up both, so the other
// candidates there can go.
Found FindHiddenSubset(const RaterGrid& grid, int size) {
    Found result;
    for (int unit = 0; unit < grid.UnitCount() && !result; ++unit) {
        std::vector<int> digits;
        std::vector<NumberMask> masks;
        for (int digit = 1; digit <= grid.Size(); ++digit) {
            const NumberMask places = grid.Places(unit, digit);
            const int count = std::popcount(places);
            // Placed digits have zero places and are skipped here, as are hidden singles.
            if (count < 2 || count > size) continue;
            digits.push_back(digit);
            masks.push_back(places);
        }
        ForEachLockedSet(masks, size, [&](const std::vector<int>& chosen, NumberMask places) {
            RaterStep step;
            step.technique = kHidden[size - 2];
            // Gathers the chosen digits as candidate bits, because `places` holds cell positions
            // and can't be used to filter candidates.
            NumberMask keep = 0;
            for (int i : chosen) {
                step.digits.push_back(digits[static_cast<std::size_t>(i)]);
                keep |= DigitBit(digits[static_cast<std::size_t>(i)]);
            }
            step.units = {grid.Unit(unit)};
            for (NumberMask p = places; p; p &= p - 1) {
                const int cell =
                    grid.UnitCells(unit)[static_cast<std::size_t>(std::countr_zero(p))];
                step.cells.push_back(cell);
                // With 3 and 7 chosen, a cell with candidates 3, 5 and 7 loses only the 5.
                for (int digit : DigitsOf(grid.Candidates(cell) & ~keep))
                    step.eliminations.push_back({cell, digit});
            }
            if (step.eliminations.empty()) return false;
            result = std::move(step);
            return true;
        });
    }
    return result;
}

}  // namespace Fenwold::Sudoku

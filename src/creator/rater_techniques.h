#pragma once
// The rater's techniques, one finder each: the first instance of the technique that makes
// progress on the grid, or nothing. The ladder (rater.cpp) calls them simplest first, so a
// finder may take it for granted that every simpler one found nothing.

#include <optional>

#include "creator/rater_grid.h"

namespace Fenwold::Sudoku {

using Found = std::optional<RaterStep>;

Found FindFullHouse(const RaterGrid& grid);
Found FindNakedSingle(const RaterGrid& grid);
Found FindHiddenSingle(const RaterGrid& grid);
Found FindPointing(const RaterGrid& grid);
Found FindBoxLine(const RaterGrid& grid);
Found FindNakedSubset(const RaterGrid& grid, int size);        // 2 … 4
Found FindHiddenSubset(const RaterGrid& grid, int size);       // 2 … 4
Found FindFish(const RaterGrid& grid, int size, bool finned);  // 2 … 4 base lines
// Two strong links of one digit joined by a weak one: skyscraper and two-string kite, or
// with turbot too any such pair.
Found FindSingleDigitPattern(const RaterGrid& grid, bool turbot);
Found FindXYWing(const RaterGrid& grid);
Found FindXYZWing(const RaterGrid& grid);
Found FindWWing(const RaterGrid& grid);

// The lightest chain (x-chain, xy-chain, alternating inference chain) that weighs less
// than maxWeight and proves something.
Found FindChain(const RaterGrid& grid, double maxWeight);
// dynamic: the branches take every technique below forcing chains, and the options may
// be any number.
Found FindForcingChain(const RaterGrid& grid, bool dynamic);
Found FindSimpleColouring(const RaterGrid& grid);
Found FindUniqueRectangle(const RaterGrid& grid, int type);  // 1, 2 or 4
Found FindBugPlusOne(const RaterGrid& grid);
Found FindAlsXz(const RaterGrid& grid);

// A digit's strong links: pairs of cells that are the digit's only two places in a unit.
struct StrongLink {
    int a = 0;
    int b = 0;
    int unit = 0;
};
std::vector<StrongLink> StrongLinks(const RaterGrid& grid, int digit);
// The cells that see every listed cell (and are none of them).
std::vector<int> CommonPeers(const RaterGrid& grid, const std::vector<int>& cells);

// The ladder's first step below the forcing chains.
Found NextStepBeforeForcing(const RaterGrid& grid);

// A step that takes the digit out of every listed cell that still has it; nothing when
// none has.
bool AddEliminations(const RaterGrid& grid, RaterStep& step, const std::vector<int>& cells,
                     int digit);

}  // namespace Fenwold::Sudoku

// XY-wing, XYZ-wing and W-wing.

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

namespace {

// The cells come in ascending order, so the first step found depends on the grid alone.
std::vector<int> CellsWithCount(const RaterGrid& grid, int count) {
    std::vector<int> cells;
    for (int cell = 0; cell < grid.CellCount(); ++cell)
        if (!grid.Number(cell) && grid.CandidateCount(cell) == count) cells.push_back(cell);
    return cells;
}

// A pivot whose candidates are pivotDigits, and two bivalue pincers that see it, each
// sharing z and one other pivot digit, so z goes from the cells that see all of `seeing`.
Found Wing(const RaterGrid& grid, Technique technique, int pivotCount) {
    const std::vector<int> pairs = CellsWithCount(grid, 2);
    for (int pivot : CellsWithCount(grid, pivotCount)) {
        const NumberMask p = grid.Candidates(pivot);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const int q = pairs[i];
            const NumberMask qm = grid.Candidates(q);
            if (!grid.Sees(pivot, q)) continue;
            const NumberMask shared = qm & p;
            // An XY pincer shares exactly one digit with the pivot, as one with both would have no
            // z outside it. An XYZ pincer must lie wholly within the pivot's three.
            if (pivotCount == 2 ? std::popcount(shared) != 1 : std::popcount(shared) != 2) continue;
            // The tests treat both pincers alike, so starting after i leaves out no wing.
            for (std::size_t j = i + 1; j < pairs.size(); ++j) {
                const int r = pairs[j];
                const NumberMask rm = grid.Candidates(r);
                if (!grid.Sees(pivot, r) || rm == qm) continue;
                // XY: pivot {1, 2} with pincers {1, 3} and {2, 3} gives z = 3, since either pivot
                // digit forces a 3 into one pincer. XYZ: pivot {1, 2, 3} with the same pincers
                // also gives 3.
                const NumberMask zMask = qm & rm;
                if (std::popcount(zMask) != 1) continue;
                // XY: z is no pivot digit and the pincers' others are the pivot's two;
                // XYZ: z is the pivot's third digit and the pincers lie within it.
                if (pivotCount == 2 ? ((zMask & p) || ((qm | rm) & ~zMask) != p)
                                    : (((qm | rm) & ~p) || !(zMask & p)))
                    continue;
                const int z = std::countr_zero(zMask) + 1;
                RaterStep step;
                step.technique = technique;
                step.digits = DigitsOf(p | qm | rm);
                step.cells = {pivot, q, r};
                std::vector<int> seeing = {q, r};
                // In an XYZ-wing the pivot itself may be z, so a cell loses z only if it sees the
                // pivot too.
                if (pivotCount == 3) seeing.push_back(pivot);
                if (AddEliminations(grid, step, CommonPeers(grid, seeing), z)) return step;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Found FindXYWing(const RaterGrid& grid) { return Wing(grid, Technique::XYWing, 2); }

Found FindXYZWing(const RaterGrid& grid) { return Wing(grid, Technique::XYZWing, 3); }

// Two cells with the same two candidates x and y are joined by a strong link on y. One end of the
// link must be y, so the cell that sees that end is x, and x goes from the cells that see both.
Found FindWWing(const RaterGrid& grid) {
    const std::vector<int> pairs = CellsWithCount(grid, 2);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        for (std::size_t j = i + 1; j < pairs.size(); ++j) {
            const int c1 = pairs[i];
            const int c2 = pairs[j];
            const NumberMask digits = grid.Candidates(c1);
            // Two such cells that see each other would be a naked pair, which needs no link.
            if (grid.Candidates(c2) != digits || grid.Sees(c1, c2)) continue;
            // Either digit may be the linked one, so both are tried as y.
            for (int y : DigitsOf(digits)) {
                const int x = std::countr_zero(digits & ~DigitBit(y)) + 1;
                for (const StrongLink& link : StrongLinks(grid, y))
                    for (int flip = 0; flip < 2; ++flip) {
                        // Either end of the link may be the one that c1 sees, so both ways round
                        // are tried.
                        const int a = flip ? link.b : link.a;
                        const int b = flip ? link.a : link.b;
                        // The link's ends must be cells other than the two it joins.
                        if (a == c1 || a == c2 || b == c1 || b == c2) continue;
                        if (!grid.Sees(a, c1) || !grid.Sees(b, c2)) continue;
                        RaterStep step;
                        step.technique = Technique::WWing;
                        step.digits = DigitsOf(digits);
                        step.units = {grid.Unit(link.unit)};
                        step.cells = {c1, a, b, c2};
                        // Read from the left: if c1 is not x it is y, so a is not y, b is y, c2 is
                        // not y and c2 is x.
                        step.chain = {{c1, x}, {c1, y}, {a, y}, {b, y}, {c2, y}, {c2, x}};
                        step.length = 3;
                        if (AddEliminations(grid, step, CommonPeers(grid, {c1, c2}), x))
                            return step;
                    }
            }
        }
    return std::nullopt;
}

}  // namespace Fenwold::Sudoku

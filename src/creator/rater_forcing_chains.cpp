// Forcing chains, bounded: every option of a cell (its candidates) or of a unit (a digit's
// places) is followed through naked and hidden singles alone. An option that runs into a
// contradiction is false; what every other option leads to is true. No guess stands
// unproven: each branch is a chain of singles. Dynamic forcing chains, the ladder's last
// rung, follow each option with the whole ladder below them.

#include <algorithm>

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

namespace {

constexpr int kMaxOptions = 3;
constexpr int kMaxBranchPlacements = 60;

// A branch's own numbers and candidates over the grid's geometry.
struct Branch {
    const RaterGrid& grid;
    bool dynamic = false;
    std::vector<int> numbers;
    CandidateGrid candidates;
    int placements = 0;  // and, when dynamic, the other steps taken
    bool broken = false;

    Branch(const RaterGrid& g, bool withTechniques)
        : grid(g), dynamic(withTechniques), candidates(g.Grid()) {
        numbers.resize(static_cast<std::size_t>(g.CellCount()));
        for (int cell = 0; cell < g.CellCount(); ++cell)
            numbers[static_cast<std::size_t>(cell)] = g.Number(cell);
    }

    void Place(int cell, int digit) {
        if (numbers[static_cast<std::size_t>(cell)] != 0) {
            broken = broken || numbers[static_cast<std::size_t>(cell)] != digit;
            return;
        }
        if (!((candidates[static_cast<std::size_t>(cell)] >> (digit - 1)) & 1u)) broken = true;
        numbers[static_cast<std::size_t>(cell)] = digit;
        candidates[static_cast<std::size_t>(cell)] = 0;
        ++placements;
        for (int unit : {grid.RowUnit(cell), grid.ColUnit(cell), grid.BoxUnit(cell)})
            for (int peer : grid.UnitCells(unit))
                candidates[static_cast<std::size_t>(peer)] &= ~DigitBit(digit);
    }

    // Singles, and when dynamic the techniques after them, until none makes progress, the
    // board breaks, or the bound is reached.
    void Propagate() {
        for (;;) {
            PropagateSingles();
            if (!dynamic || broken || placements >= kMaxBranchPlacements) return;
            const RaterGrid here(RaterBoard{grid.BoxRows(), grid.BoxCols(), numbers}, &candidates);
            if (!here.Valid()) {
                broken = true;
                return;
            }
            if (here.Full()) return;
            const Found step = NextStepBeforeForcing(here);
            if (!step) return;
            for (const CellDigit& e : step->eliminations)
                candidates[static_cast<std::size_t>(e.cell)] &= ~DigitBit(e.digit);
            for (const CellDigit& p : step->placements) Place(p.cell, p.digit);
            ++placements;
        }
    }

    void PropagateSingles() {
        for (bool progress = true; progress && !broken && placements < kMaxBranchPlacements;) {
            progress = false;
            for (int cell = 0; cell < grid.CellCount() && !broken; ++cell) {
                if (numbers[static_cast<std::size_t>(cell)]) continue;
                const NumberMask m = candidates[static_cast<std::size_t>(cell)];
                if (m == 0)
                    broken = true;
                else if (std::popcount(m) == 1) {
                    Place(cell, std::countr_zero(m) + 1);
                    progress = true;
                }
            }
            for (int unit = 0; unit < grid.UnitCount() && !broken; ++unit) {
                NumberMask placed = 0;
                for (int cell : grid.UnitCells(unit))
                    placed |= numbers[static_cast<std::size_t>(cell)]
                                  ? DigitBit(numbers[static_cast<std::size_t>(cell)])
                                  : 0;
                for (int digit = 1; digit <= grid.Size() && !broken; ++digit) {
                    if (placed & DigitBit(digit)) continue;
                    int only = -1;
                    int count = 0;
                    for (int cell : grid.UnitCells(unit))
                        if ((candidates[static_cast<std::size_t>(cell)] >> (digit - 1)) & 1u) {
                            only = cell;
                            ++count;
                        }
                    if (count == 0)
                        broken = true;
                    else if (count == 1) {
                        Place(only, digit);
                        progress = true;
                    }
                }
            }
        }
    }
};

// What the options together prove, as a step; nothing when they prove nothing new.
Found Conclude(const RaterGrid& grid, const std::vector<CellDigit>& options, bool dynamic) {
    std::vector<Branch> alive;
    RaterStep step;
    step.technique = dynamic ? Technique::DynamicForcingChain : Technique::ForcingChain;
    step.chain = options;
    for (const CellDigit& option : options) {
        Branch branch(grid, dynamic);
        branch.Place(option.cell, option.digit);
        branch.Propagate();
        if (branch.broken) {
            step.eliminations.push_back(option);
            step.length = std::max(step.length, branch.placements);
        } else {
            alive.push_back(std::move(branch));
        }
    }
    if (!alive.empty()) {
        for (int cell = 0; cell < grid.CellCount(); ++cell) {
            if (grid.Number(cell)) continue;
            const int digit = alive.front().numbers[static_cast<std::size_t>(cell)];
            bool everywhere = digit != 0;
            NumberMask gone = grid.Candidates(cell);
            for (const Branch& b : alive) {
                everywhere = everywhere && b.numbers[static_cast<std::size_t>(cell)] == digit;
                // A candidate no branch keeps (a placed digit counts as kept).
                const int placed = b.numbers[static_cast<std::size_t>(cell)];
                gone &= ~(b.candidates[static_cast<std::size_t>(cell)] |
                          (placed ? DigitBit(placed) : 0));
            }
            if (everywhere)
                step.placements.push_back({cell, digit});
            else
                for (int d : DigitsOf(gone)) {
                    const CellDigit e{cell, d};
                    if (std::find(step.eliminations.begin(), step.eliminations.end(), e) ==
                        step.eliminations.end())
                        step.eliminations.push_back(e);
                }
        }
        for (const Branch& b : alive) step.length = std::max(step.length, b.placements);
    }
    // A lone option left is simply placed; that is among the placements already.
    if (step.placements.empty() && step.eliminations.empty()) return std::nullopt;
    for (const CellDigit& option : options)
        if (std::find(step.cells.begin(), step.cells.end(), option.cell) == step.cells.end())
            step.cells.push_back(option.cell);
    for (const CellDigit& option : options)
        if (std::find(step.digits.begin(), step.digits.end(), option.digit) == step.digits.end())
            step.digits.push_back(option.digit);
    std::sort(step.digits.begin(), step.digits.end());
    return step;
}

}  // namespace

Found FindForcingChain(const RaterGrid& grid, bool dynamic) {
    Found best;
    double bestWeight = 1e9;
    // Singles-only chains are cheap enough to look for the lightest; a dynamic one is
    // taken as soon as one is found.
    auto consider = [&](const std::vector<CellDigit>& options) {
        if (dynamic && best) return;
        Found step = Conclude(grid, options, dynamic);
        if (step && StepWeight(*step) < bestWeight) {
            bestWeight = StepWeight(*step);
            best = std::move(step);
        }
    };
    for (int count = 2; count <= (dynamic ? grid.Size() : kMaxOptions) && !best; ++count) {
        for (int cell = 0; cell < grid.CellCount(); ++cell) {
            if (grid.Number(cell) || grid.CandidateCount(cell) != count) continue;
            std::vector<CellDigit> options;
            for (int digit : DigitsOf(grid.Candidates(cell))) options.push_back({cell, digit});
            consider(options);
        }
        for (int unit = 0; unit < grid.UnitCount(); ++unit)
            for (int digit = 1; digit <= grid.Size(); ++digit) {
                const NumberMask places = grid.Places(unit, digit);
                if (std::popcount(places) != count) continue;
                std::vector<CellDigit> options;
                for (NumberMask p = places; p; p &= p - 1)
                    options.push_back(
                        {grid.UnitCells(unit)[static_cast<std::size_t>(std::countr_zero(p))],
                         digit});
                consider(options);
            }
    }
    return best;
}

}  // namespace Fenwold::Sudoku

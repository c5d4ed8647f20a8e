// The ladder, simplest first, and the solving loop.

#include "creator/rater.h"

#include <functional>

#include "creator/rater_techniques.h"

namespace Fenwold::Sudoku {

namespace {

using Finder = std::function<Found(const RaterGrid&)>;

// The weight of a step with only its technique set. Ladder uses it as the limit that divides the
// chains tried before FindAlsXz from those tried after.
double AlsXzWeight() {
    RaterStep als;
    als.technique = Technique::AlsXz;
    return StepWeight(als);
}

// Built on the first call and then shared. The order decides the ratings: the first finder to
// return a step wins, so moving an entry changes which steps are taken and counted.
const std::vector<Finder>& Ladder() {
    static const std::vector<Finder> ladder = {
        FindFullHouse,
        FindNakedSingle,
        FindHiddenSingle,
        FindPointing,
        FindBoxLine,
        [](const RaterGrid& g) { return FindNakedSubset(g, 2); },
        [](const RaterGrid& g) { return FindHiddenSubset(g, 2); },
        [](const RaterGrid& g) { return FindNakedSubset(g, 3); },
        [](const RaterGrid& g) { return FindHiddenSubset(g, 3); },
        [](const RaterGrid& g) { return FindNakedSubset(g, 4); },
        [](const RaterGrid& g) { return FindHiddenSubset(g, 4); },
        [](const RaterGrid& g) { return FindFish(g, 2, false); },
        [](const RaterGrid& g) { return FindSingleDigitPattern(g, false); },
        FindXYWing,
        [](const RaterGrid& g) { return FindSingleDigitPattern(g, true); },
        [](const RaterGrid& g) { return FindFish(g, 3, false); },
        FindXYZWing,
        FindWWing,
        [](const RaterGrid& g) { return FindFish(g, 2, true); },
        [](const RaterGrid& g) { return FindFish(g, 4, false); },
        [](const RaterGrid& g) { return FindFish(g, 3, true); },
        FindSimpleColouring,
        [](const RaterGrid& g) { return FindUniqueRectangle(g, 1); },
        FindBugPlusOne,
        [](const RaterGrid& g) { return FindUniqueRectangle(g, 2); },
        [](const RaterGrid& g) { return FindUniqueRectangle(g, 4); },
        [](const RaterGrid& g) { return FindFish(g, 4, true); },
        // Chains lighter than an ALS-XZ, then the ALS-XZ, then the longer chains.
        [](const RaterGrid& g) { return FindChain(g, AlsXzWeight()); },
        FindAlsXz,
        [](const RaterGrid& g) { return FindChain(g, 1e9); },
    };
    return ladder;
}

// Kept out of Ladder so that NextStepBeforeForcing can stop short of these.
const std::vector<Finder>& ForcingRungs() {
    static const std::vector<Finder> rungs = {
        [](const RaterGrid& g) { return FindForcingChain(g, false); },
        [](const RaterGrid& g) { return FindForcingChain(g, true); },
    };
    return rungs;
}

Found NextStep(const RaterGrid& grid) {
    if (Found step = NextStepBeforeForcing(grid)) return step;
    // An empty result above may mean a broken or full board as well as a stuck one, so this is
    // tested again before the forcing rungs run.
    if (!grid.Valid() || grid.Full()) return std::nullopt;
    for (const Finder& find : ForcingRungs())
        if (Found step = find(grid)) return step;
    return std::nullopt;
}

}  // namespace

Found NextStepBeforeForcing(const RaterGrid& grid) {
    if (!grid.Valid() || grid.Full()) return std::nullopt;
    for (const Finder& find : Ladder())
        if (Found step = find(grid)) return step;
    return std::nullopt;
}

CandidateGrid BasicCandidates(const RaterBoard& board) { return RaterGrid(board, nullptr).Grid(); }

std::optional<RaterStep> NextRaterStep(const RaterBoard& board, const CandidateGrid* candidates) {
    return NextStep(RaterGrid(board, candidates));
}

// Changes both arguments in place, so the pair stays in step for the next NextRaterStep call.
// Digits count from 1 and mask bits from 0: removing digit 5 clears bit 4.
void ApplyRaterStep(RaterBoard& board, CandidateGrid& candidates, const RaterStep& step) {
    const int size = board.Size();
    for (const CellDigit& e : step.eliminations)
        candidates[static_cast<std::size_t>(e.cell)] &= ~(NumberMask{1} << (e.digit - 1));
    for (const CellDigit& p : step.placements) {
        board.numbers[static_cast<std::size_t>(p.cell)] = p.digit;
        candidates[static_cast<std::size_t>(p.cell)] = 0;
        const int row = p.cell / size;
        const int col = p.cell % size;
        for (int cell = 0; cell < size * size; ++cell) {
            const int r = cell / size;
            const int c = cell % size;
            // Integer division finds the box. On a 9 × 9 board cell 40 is row 4, column 4 and cell
            // 30 is row 3, column 3; both give 1 and 1, so they share a box and are peers.
            const bool peer = r == row || c == col ||
                              (r / board.boxRows == row / board.boxRows &&
                               c / board.boxCols == col / board.boxCols);
            if (peer)
                candidates[static_cast<std::size_t>(cell)] &= ~(NumberMask{1} << (p.digit - 1));
        }
    }
}

// Works on its own RaterGrid, so the caller's board stays unchanged. The loop ends when no finder
// returns a step, which relies on each applied step making progress; a finder returning one that
// changes nothing would be asked again for ever.
Rating RatePuzzle(const RaterBoard& board) {
    Rating rating;
    RaterGrid grid(board, nullptr);
    while (Found step = NextStep(grid)) {
        grid.Apply(*step);
        ++rating.counts[static_cast<std::size_t>(step->technique)];
        const double weight = StepWeight(*step);
        // Strictly greater, so among steps of equal weight the earliest names the hardest
        // technique.
        if (weight > rating.hardest) {
            rating.hardest = weight;
            rating.hardestTechnique = step->technique;
        }
        // The step is moved away here, so everything that reads it must come before.
        rating.steps.push_back(std::move(*step));
    }
    rating.solved = grid.Valid() && grid.Full();
    // A second pass is needed because the hardest weight is known only at the end: a step close to
    // the maximum so far may be far below the final one.
    for (const RaterStep& step : rating.steps)
        if (IsHardStep(StepWeight(step), rating.hardest)) ++rating.hardSteps;
    // A stuck puzzle gets the fixed score, while its counts, steps and hardest weight still
    // describe the part that was solved.
    rating.score = rating.solved ? PuzzleScore(rating.hardest, rating.hardSteps) : kUnsolvedScore;
    return rating;
}

}  // namespace Fenwold::Sudoku

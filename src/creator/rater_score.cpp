// The one scale every step is weighed on, and a puzzle's score (docs/puzzle-library.md).

#include <algorithm>
#include <array>

#include "creator/rater.h"

namespace Fenwold::Sudoku {

namespace {

constexpr std::array<double, kTechniqueCount> kWeights = {
    1.0,  // full house
    1.1,  // naked single
    1.2,  // hidden single
    2.6,  // pointing
    2.8,  // box-line
    3.0,  // naked pair
    3.2,  // hidden pair
    3.4,  // naked triple
    3.6,  // hidden triple
    3.8,  // naked quad
    4.0,  // hidden quad
    4.2,  // x-wing
    4.5,  // swordfish
    4.8,  // jellyfish
    4.7,  // finned x-wing
    4.9,  // finned swordfish
    5.4,  // finned jellyfish
    4.3,  // skyscraper
    4.3,  // two-string kite
    4.5,  // turbot fish
    4.4,  // xy-wing
    4.6,  // xyz-wing
    4.6,  // w-wing
    5.0,  // simple colouring
    5.0,  // unique rectangle type 1
    5.2,  // unique rectangle type 2
    5.2,  // unique rectangle type 4
    5.1,  // bug+1
    5.4,  // x-chain, plus 0.2 a strong link past two
    5.4,  // xy-chain, plus 0.2 a cell past three
    5.6,  // alternating inference chain, plus 0.2 a strong link past two
    6.4,  // als-xz
    7.0,  // forcing chain, plus 0.1 for every four placements its longest branch makes
    8.0,  // dynamic forcing chain, plus 0.1 for every four steps its longest branch takes
};

constexpr double kChainCap = 6.9;
constexpr double kForcingCap = 7.9;
constexpr double kDynamicForcingCap = 9.5;
// Steps within this much of the hardest count as hard ones, as long as they are no single.
constexpr double kHardBand = 0.5;
constexpr double kHardFloor = 2.0;
constexpr double kPerHardStep = 0.02;
constexpr double kHardStepsCap = 0.08;

}  // namespace

double StepWeight(const RaterStep& step) {
    const double base = kWeights[static_cast<std::size_t>(step.technique)];
    const int strongLinks = step.length;
    switch (step.technique) {
        case Technique::XChain:
        case Technique::Aic:
            return std::min(kChainCap, base + 0.2 * std::max(0, strongLinks - 2));
        case Technique::XYChain:
            return std::min(kChainCap, base + 0.2 * std::max(0, strongLinks - 3));
        case Technique::ForcingChain:
            return std::min(kForcingCap, base + 0.1 * (step.length / 4));
        case Technique::DynamicForcingChain:
            return std::min(kDynamicForcingCap, base + 0.1 * (step.length / 4));
        default:
            return base;
    }
}

double PuzzleScore(double hardest, int hardSteps) {
    if (hardest < kHardFloor || hardSteps < 2) return hardest;
    return hardest + std::min(kHardStepsCap, kPerHardStep * (hardSteps - 1));
}

bool IsHardStep(double weight, double hardest) {
    return weight >= kHardFloor && weight >= hardest - kHardBand;
}

}  // namespace Fenwold::Sudoku

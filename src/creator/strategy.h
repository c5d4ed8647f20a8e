#pragma once
// The solving techniques the grader counts, by the index its settings use, and their
// names on the command line.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/outcome.h"

namespace Fenwold::Sudoku {

enum class Strategy : int {
    HiddenSingle = 0,
    NakedPair = 1,
    NakedTriple = 2,
    HiddenPair = 3,
    HiddenTriple = 4,
    NakedQuad = 5,
    HiddenQuad = 6,
    PointingPair = 7,
    BoxLineReduction = 8,
    RandomPlacement = 9,
};

constexpr int kStrategyCount = 10;
using StrategyFlags = std::array<bool, kStrategyCount>;  // [strategy index]

// "hidden-single", "naked-pair", ... "random".
const char* StrategyName(Strategy strategy);
std::optional<Strategy> ParseStrategyName(std::string_view name);
// A comma-separated list of names into flags; the reason, naming it, on an unknown name.
Outcome<StrategyFlags> ParseStrategyList(std::string_view list);

// The grader's totals for one solved puzzle.
struct GradeTotals {
    int steps = 0;
    int nakedSingles = 0;
    std::array<int, kStrategyCount> strategies = {};  // [strategy index]

    int Of(Strategy s) const { return strategies[static_cast<int>(s)]; }
    // The logged form: one "label: value" line per total.
    std::string ToLogText() const;
};

}  // namespace Fenwold::Sudoku

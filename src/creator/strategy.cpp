/*
 * Turns technique indices into text and back. Both tables are read by the enum's integer value, so
 * their order must follow Strategy in the header. List parsing cuts the text at commas and looks
 * each piece up by exact match, while the log text walks the label table beside the counts.
 */
#include "creator/strategy.h"

namespace Fenwold::Sudoku {
namespace {

constexpr std::array<const char*, kStrategyCount> kNames = {
    "hidden-single", "naked-pair",  "naked-triple", "hidden-pair", "hidden-triple",
    "naked-quad",    "hidden-quad", "pointing",     "box-line",    "random",
};

constexpr std::array<const char*, kStrategyCount> kTotalLabels = {
    "totalHiddenSingles: ",    "totalNakedPairs: ",    "totalNakedTriples: ",
    "totalHiddenPairs: ",      "totalHiddenTriples: ", "totalNakedQuads: ",
    "totalHiddenQuads: ",      "totalPointingPairs: ", "totalBoxLineReductions: ",
    "totalRandomPlacements: ",
};

}  // namespace

const char* StrategyName(Strategy strategy) { return kNames[static_cast<int>(strategy)]; }

std::optional<Strategy> ParseStrategyName(std::string_view name) {
    for (int i = 0; i < kStrategyCount; ++i)
        if (name == kNames[i]) return static_cast<Strategy>(i);
    return std::nullopt;
}

Outcome<StrategyFlags> ParseStrategyList(std::string_view list) {
    StrategyFlags flags{};
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const auto strategy = ParseStrategyName(name);
        if (!strategy) return Failure{"unknown technique '" + std::string(name) + "'"};
        flags[static_cast<int>(*strategy)] = true;
        // The loop must end here: npos + 1 wraps to 0, so remove_prefix would drop nothing and the
        // same name would be parsed forever. A trailing comma leaves an empty list and is
        // accepted, while ",random" fails on its empty first name.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return flags;
}

std::string GradeTotals::ToLogText() const {
    std::string text = "totalSteps: " + std::to_string(steps) + "\n";
    text += "totalNakedSingles: " + std::to_string(nakedSingles) + "\n";
    for (int i = 0; i < kStrategyCount; ++i)
        text += kTotalLabels[i] + std::to_string(strategies[i]) + "\n";
    return text;
}

}  // namespace Fenwold::Sudoku

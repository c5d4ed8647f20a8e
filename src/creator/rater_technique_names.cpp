/*
 * Maps techniques to a hyphenated key and a readable label, and keys back to techniques. One table
 * serves both directions: TechniqueKey and TechniqueLabel index it by the enum value, and
 * TechniqueFromKey searches it and converts the matching index back.
 */
#include <array>

#include "creator/rater.h"

namespace Fenwold::Sudoku {

namespace {

struct Names {
    const char* key;
    const char* label;
};

// Row order has to follow the Technique values, because nothing in a row says which technique it
// belongs to. A row out of place would give wrong names in both directions.
constexpr std::array<Names, kTechniqueCount> kNames = {{
    {"full-house", "full house"},
    {"naked-single", "naked single"},
    {"hidden-single", "hidden single"},
    {"pointing", "pointing"},
    {"box-line", "box-line"},
    {"naked-pair", "naked pair"},
    {"hidden-pair", "hidden pair"},
    {"naked-triple", "naked triple"},
    {"hidden-triple", "hidden triple"},
    {"naked-quad", "naked quad"},
    {"hidden-quad", "hidden quad"},
    {"x-wing", "x-wing"},
    {"swordfish", "swordfish"},
    {"jellyfish", "jellyfish"},
    {"finned-x-wing", "finned x-wing"},
    {"finned-swordfish", "finned swordfish"},
    {"finned-jellyfish", "finned jellyfish"},
    {"skyscraper", "skyscraper"},
    {"two-string-kite", "two-string kite"},
    {"turbot-fish", "turbot fish"},
    {"xy-wing", "xy-wing"},
    {"xyz-wing", "xyz-wing"},
    {"w-wing", "w-wing"},
    {"simple-colouring", "simple colouring"},
    {"unique-rectangle-1", "unique rectangle type 1"},
    {"unique-rectangle-2", "unique rectangle type 2"},
    {"unique-rectangle-4", "unique rectangle type 4"},
    {"bug-plus-one", "bug+1"},
    {"x-chain", "x-chain"},
    {"xy-chain", "xy-chain"},
    {"aic", "alternating inference chain"},
    {"als-xz", "als-xz"},
    {"forcing-chain", "forcing chain"},
    {"dynamic-forcing-chain", "dynamic forcing chain"},
}};

}  // namespace

// The value is used as an index without a range check. The returned pointer refers to a string
// literal, so callers must not free it.
const char* TechniqueKey(Technique technique) {
    return kNames[static_cast<std::size_t>(technique)].key;
}

const char* TechniqueLabel(Technique technique) {
    return kNames[static_cast<std::size_t>(technique)].label;
}

// The match is exact and only against keys: "naked-pair" is found, while the label "naked pair"
// gives nullopt, as does an empty string.
std::optional<Technique> TechniqueFromKey(const std::string& key) {
    for (int i = 0; i < kTechniqueCount; ++i)
        if (key == kNames[static_cast<std::size_t>(i)].key) return static_cast<Technique>(i);
    return std::nullopt;
}

}  // namespace Fenwold::Sudoku

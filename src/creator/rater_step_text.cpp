// A step in words: "<technique>: <pattern> => <what it proves>".

#include <map>

#include "creator/rater.h"

namespace Fenwold::Sudoku {

namespace {

// Cells count from 0 and the text from 1: at size 9, cell 13 is 13 / 9 = 1 and 13 % 9 = 4, written
// r2c5.
std::string CellText(int cell, int size) {
    return "r" + std::to_string(cell / size + 1) + "c" + std::to_string(cell % size + 1);
}

std::string UnitText(const RaterUnit& unit) {
    // Indexed by the UnitKind value, so the order has to match the unit numbering in RaterGrid:
    // rows, columns, boxes.
    static const char* const kinds[] = {"row", "column", "box"};
    return std::string(kinds[static_cast<int>(unit.kind)]) + " " + std::to_string(unit.index + 1);
}

template <typename T, typename F>
std::string Joined(const std::vector<T>& items, const char* separator, F text) {
    std::string out;
    // `text` has to return a std::string, since the separator is a plain character pointer and two
    // of those can't be added.
    for (const T& item : items) out += (out.empty() ? "" : separator) + text(item);
    return out;
}

std::string DigitsText(const std::vector<int>& digits) {
    return Joined(digits, "/", [](int d) { return std::to_string(d); });
}

std::string ChainText(const RaterStep& step, int size) {
    std::string out;
    for (std::size_t i = 0; i < step.chain.size(); ++i) {
        // Links alternate starting with a strong one, so odd positions follow " = " and even ones
        // " - ". Four entries read as a = b - c = e.
        if (i > 0) out += i % 2 ? " = " : " - ";
        out += std::to_string(step.chain[i].digit) + CellText(step.chain[i].cell, size);
    }
    return out;
}

std::string Conclusions(const RaterStep& step, int size) {
    std::string out = Joined(step.placements, ", ", [&](const CellDigit& p) {
        return CellText(p.cell, size) + " = " + std::to_string(p.digit);
    });
    // Groups the eliminations by digit, in ascending order, while cells keep the order in which
    // the step lists them. Removing 7 from r1c4 and 5 from r1c4 and r1c6 gives "r1c4, r1c6 <> 5;
    // r1c4 <> 7".
    std::map<int, std::vector<int>> byDigit;
    for (const CellDigit& e : step.eliminations) byDigit[e.digit].push_back(e.cell);
    for (const auto& [digit, cells] : byDigit) {
        // out may already hold placements, so the same separator also divides them from the first
        // elimination group.
        if (!out.empty()) out += "; ";
        out += Joined(cells, ", ", [&](int c) { return CellText(c, size); }) + " <> " +
               std::to_string(digit);
    }
    return out;
}

}  // namespace

std::string RaterStepText(const RaterStep& step, int size) {
    const auto cells = [&] {
        return Joined(step.cells, ", ", [&](int c) { return CellText(c, size); });
    };
    // The count is clamped to the units present, so a step without units gives empty text instead
    // of reading past the end.
    const auto units = [&](std::size_t count) {
        std::vector<RaterUnit> some(
            step.units.begin(),
            step.units.begin() + static_cast<long>(std::min(count, step.units.size())));
        return Joined(some, ", ", UnitText);
    };
    std::string pattern;
    switch (step.technique) {
        case Technique::FullHouse:
            pattern = units(1);
            break;
        case Technique::NakedSingle:
            pattern = cells();
            break;
        case Technique::HiddenSingle:
        case Technique::Pointing:
        case Technique::BoxLine:
            // Only the first unit is named, which is why the finders put the unit where the
            // pattern was found at the front.
            pattern = DigitsText(step.digits) + " in " + units(1);
            break;
        case Technique::NakedPair:
        case Technique::NakedTriple:
        case Technique::NakedQuad:
        case Technique::HiddenPair:
        case Technique::HiddenTriple:
        case Technique::HiddenQuad:
            pattern = DigitsText(step.digits) + " in " + units(1) + " at " + cells();
            break;
        case Technique::XWing:
        case Technique::Swordfish:
        case Technique::Jellyfish:
        case Technique::FinnedXWing:
        case Technique::FinnedSwordfish:
        case Technique::FinnedJellyfish:
            // A fish is defined by several lines together, so all its units are listed.
            pattern =
                DigitsText(step.digits) + " in " + units(step.units.size()) + " at " + cells();
            if (step.fins > 0)
                pattern += " (" + std::to_string(step.fins) + (step.fins == 1 ? " fin)" : " fins)");
            break;
        case Technique::ForcingChain:
        case Technique::DynamicForcingChain:
            // For forcing chains, the chain entries are printed as separate options, not as linked
            // nodes, so ChainText would put misleading link signs between them.
            pattern = "each of " + Joined(step.chain, ", ", [&](const CellDigit& n) {
                          return CellText(n.cell, size) + " = " + std::to_string(n.digit);
                      });
            break;
        default:
            // The remaining techniques print their chain if they recorded one, and otherwise their
            // digits and cells.
            pattern = step.chain.empty() ? DigitsText(step.digits) + " at " + cells()
                                         : ChainText(step, size);
            break;
    }
    return std::string(TechniqueLabel(step.technique)) + ": " + pattern + " => " +
           Conclusions(step, size);
}

}  // namespace Fenwold::Sudoku

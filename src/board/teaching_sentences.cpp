#include "board/teaching_sentences.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "texts/teaching_texts.h"

namespace Fenwold::Sudoku {

static_assert(kTechniqueNameCount == kTechniqueCount, "a name for each rung of the ladder");

namespace {

std::string DigitList(const std::vector<int>& digits, TextSet set) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0)
            out += i + 1 == digits.size() ? std::string(kTeachingWords.listAnd.In(set)) : ", ";
        out += std::to_string(digits[i]);
    }
    return out;
}

// The eliminations' digits, ascending and once each.
std::vector<int> EliminatedDigits(const RaterStep& step) {
    std::vector<int> digits;
    for (const CellDigit& e : step.eliminations) {
        bool seen = false;
        for (int d : digits) seen = seen || d == e.digit;
        if (!seen) digits.push_back(e.digit);
    }
    std::sort(digits.begin(), digits.end());
    return digits;
}

}  // namespace

std::string_view TechniqueName(Technique technique, TextSet set) {
    // A value off the ladder, negative ones too, is past its end: "?".
    return TechniqueNameAt(static_cast<std::size_t>(technique), set);
}

std::string UnitName(const RaterUnit& unit, TextSet set) {
    const TeachingWords& words = kTeachingWords;
    std::string_view word;
    switch (unit.kind) {
        case UnitKind::Row:
            word = words.row.In(set);
            break;
        case UnitKind::Col:
            word = words.column.In(set);
            break;
        case UnitKind::Box:
            word = words.box.In(set);
            break;
    }
    return std::string(word) + std::to_string(unit.index + 1);
}

std::string WhereSentence(const RaterStep& step, TextSet set) {
    const TeachingWords& words = kTeachingWords;
    std::string out(TechniqueName(step.technique, set));
    if (step.units.empty()) {
        out += words.lookAtMarked.In(set);
        return out;
    }
    out += words.lookAt.In(set);
    // Every unit is named, those of a kind together ("rows 4 and 7, columns 3 and 7"), in
    // the order the step gives the kinds: a fish of eight lines still reads as two lists.
    std::vector<std::pair<UnitKind, std::vector<int>>> groups;
    for (const RaterUnit& unit : step.units) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == unit.kind; });
        if (group == groups.end())
            group = groups.emplace(groups.end(), unit.kind, std::vector<int>{});
        group->second.push_back(unit.index + 1);
    }
    // Lone units join with "and" as a two-item list does; lists of numbers with a comma,
    // so their own "and" stays the only one.
    const bool allLone = std::all_of(groups.begin(), groups.end(),
                                     [](const auto& g) { return g.second.size() == 1; });
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) out += allLone && i + 1 == groups.size() ? words.listAnd.In(set) : ", ";
        std::vector<int>& numbers = groups[i].second;
        std::sort(numbers.begin(), numbers.end());
        if (numbers.size() == 1) {
            out += UnitName({groups[i].first, numbers.front() - 1}, set);
            continue;
        }
        switch (groups[i].first) {
            case UnitKind::Row:
                out += words.rows.In(set);
                break;
            case UnitKind::Col:
                out += words.columns.In(set);
                break;
            case UnitKind::Box:
                out += words.boxes.In(set);
                break;
        }
        out += DigitList(numbers, set);
    }
    out += ".";
    return out;
}

std::string WhatSentence(const RaterStep& step, TextSet set) {
    const TeachingWords& words = kTeachingWords;
    std::string out(TechniqueName(step.technique, set));
    out += ": ";
    if (!step.placements.empty()) {
        out += words.cellTakes.In(set);
        out += std::to_string(step.placements.front().digit);
        out += ".";
        return out;
    }
    out += words.crossedOut.In(set);
    out += DigitList(EliminatedDigits(step), set);
    out += words.cannotGoThere.In(set);
    return out;
}

}  // namespace Fenwold::Sudoku

#include "board/needed_techniques.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "board/teaching_sentences.h"
#include "game/puzzle_data.h"
#include "texts/teaching_texts.h"

namespace Fenwold::Sudoku {

std::vector<Technique> NeededTechniques(const PuzzleData& model) {
    const int size = model.boardSize;
    RaterBoard board{model.boxRows, model.boxCols, std::vector<int>(size * size, 0)};
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col)
            if (model.GetCellType(row, col) == PuzzleData::CellType::Clue)
                board.numbers[row * size + col] = model.GetNumber(row, col);
    const Rating rating = RatePuzzle(board);
    std::array<double, kTechniqueCount> heaviest{};
    for (const RaterStep& step : rating.steps) {
        double& w = heaviest[static_cast<std::size_t>(step.technique)];
        w = std::max(w, StepWeight(step));
    }
    std::vector<Technique> used;
    for (int i = 0; i < kTechniqueCount; ++i)
        if (rating.counts[static_cast<std::size_t>(i)] > 0)
            used.push_back(static_cast<Technique>(i));
    std::stable_sort(used.begin(), used.end(), [&](Technique a, Technique b) {
        return heaviest[static_cast<std::size_t>(a)] > heaviest[static_cast<std::size_t>(b)];
    });
    // Every puzzle takes singles; they explain a level only when nothing else was needed.
    auto single = [](Technique t) {
        return t == Technique::FullHouse || t == Technique::NakedSingle ||
               t == Technique::HiddenSingle;
    };
    if (std::any_of(used.begin(), used.end(), [&](Technique t) { return !single(t); }))
        used.erase(std::remove_if(used.begin(), used.end(), single), used.end());
    return used;
}

namespace {

// The completion popup gives the line two rows; names stop before the line would pass this
// many letters (with its ending), which two rows hold however the words wrap.
constexpr std::size_t kMostLetters = 64;

std::size_t Letters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string NeededTechniquesLine(const std::vector<Technique>& techniques, TextSet set,
                                 std::size_t most) {
    if (techniques.empty()) return {};
    std::string line(NeededCaption(set));
    std::size_t shown = 0;
    for (; shown < std::min(most, techniques.size()); ++shown) {
        const std::size_t i = shown;
        std::string name(TechniqueName(techniques[i], set));
        // Lower case inside the sentence, for the alphabets whose first letter is ASCII;
        // the other names keep their capital (a technique such as "X-wing" stays as it is).
        if (set != TextSet::Russian && name.size() > 1 &&
            std::islower(static_cast<unsigned char>(name[1])))
            name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        const std::string longer = line + (i > 0 ? ", " : "") + name;
        if (i > 0 && Letters(longer) + Letters(", …") > kMostLetters) break;
        line = longer;
    }
    line += techniques.size() > shown ? ", …" : ".";
    return line;
}

}  // namespace Fenwold::Sudoku

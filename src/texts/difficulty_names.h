#pragma once
// The names of the eight difficulties in each text set, by group id: every place that shows
// a difficulty name uses this table.

#include <array>
#include <optional>
#include <string_view>

#include "texts/local_text.h"

namespace Fenwold::Sudoku {

struct DifficultyNames {
    std::string_view groupId;
    LocalText name;
};

inline constexpr std::array<DifficultyNames, 8> kDifficultyNames = {{
    {"easy", {"Easy", "Легко", "Kolay"}},
    {"medium", {"Medium", "Стандарт", "Standart"}},
    {"hard", {"Hard", "Сложно", "Zor"}},
    {"expert", {"Expert", "Эксперт", "Uzman"}},
    {"master", {"Master", "Мастер", "Sihirbaz"}},
    {"pro", {"Pro", "Профи", "Prof"}},
    {"legend", {"Legend", "Легенда", "Efsane"}},
    {"champion", {"Champion", "Чемпион", "Şampiyon"}},
}};

// The name of the difficulty in that set, or none for an id outside the eight.
constexpr std::optional<std::string_view> DifficultyName(TextSet set, std::string_view groupId) {
    for (const DifficultyNames& names : kDifficultyNames)
        if (names.groupId == groupId) return names.name.In(set);
    return std::nullopt;
}

}  // namespace Fenwold::Sudoku

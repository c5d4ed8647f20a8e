#pragma once
// The state word of the notes switch on the game screen. Only English and Russian words
// exist; every other language, Turkish included, shows the English ones.

#include <string_view>

#include "texts/text_set.h"

namespace Fenwold::Sudoku {

struct NotesSwitchWords {
    std::string_view on;
    std::string_view off;
};

constexpr NotesSwitchWords NotesSwitchWordsFor(TextSet set) {
    if (set == TextSet::Russian) return {"ВКЛ", "ВЫК"};
    return {"ON", "OFF"};
}

// languageKey: the system language's English name, as the text-set rule takes it.
constexpr std::string_view NotesSwitchWord(std::string_view languageKey, bool notesOn) {
    const NotesSwitchWords words = NotesSwitchWordsFor(SelectTextSet(languageKey));
    return notesOn ? words.on : words.off;
}

}  // namespace Fenwold::Sudoku

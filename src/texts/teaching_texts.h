#pragma once
// The teaching hint's words in each text set: every technique's name, the pieces its
// sentences are made of, the fixed sentences, and the lines that say what a level asks for
// and which techniques a puzzle needed.

#include <cstddef>
#include <string_view>

#include "texts/local_text.h"
#include "texts/text_set.h"

namespace Fenwold::Sudoku {

// The techniques of the rater's ladder, easiest first.
inline constexpr std::size_t kTechniqueNameCount = 34;

// The name of the technique at `ladderIndex` on the ladder; "?" past its end.
std::string_view TechniqueNameAt(std::size_t ladderIndex, TextSet set);

// The pieces of the two rungs' sentences, each with its spaces and punctuation.
struct TeachingWords {
    LocalText row;            // "row ", followed by the unit's number
    LocalText column;         // "column "
    LocalText box;            // "box "
    LocalText rows;           // "rows ", followed by a list of numbers
    LocalText columns;        // "columns "
    LocalText boxes;          // "boxes "
    LocalText listAnd;        // " and ", between the last two of a list
    LocalText lookAtMarked;   // ": look at the marked cells.", after the name: no unit to name
    LocalText lookAt;         // ": look at ", before the units
    LocalText cellTakes;      // "the marked cell takes ", before the digit
    LocalText crossedOut;     // "the crossed-out ", before the digits
    LocalText cannotGoThere;  // " cannot go there.", after them
};
extern const TeachingWords kTeachingWords;

// A board with a wrong number: first and second rung.
std::string_view WrongNumberSentence(TextSet set);
std::string_view WrongNumberMarkedSentence(TextSet set);
// What each level asks for, in the difficulties' order (easy … champion): the short line
// under its name in the difficulty choice.
std::string_view LevelAsks(std::size_t level, TextSet set);

// Nothing on the ladder makes progress from here.
std::string_view NoStepSentence(TextSet set);

// "Needed: ", the start of the completion popup's line of techniques.
std::string_view NeededCaption(TextSet set);

}  // namespace Fenwold::Sudoku

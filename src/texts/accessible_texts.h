#pragma once
// What a screen reader is told about the game, in the player's language: the names of the
// board's cells, of the buttons that show only an icon, and the announcements of what just
// happened, in the three sets.

#include <string>
#include <vector>

#include "texts/text_set.h"

namespace Fenwold::Sudoku {

struct AccessibleTexts {
    const char* pageLanguage;  // the page's lang attribute
    const char* pageTitle;
    const char* board;
    const char* row;  // "row {0}"
    const char* column;
    const char* empty;
    const char* clue;
    const char* hint;
    const char* wrong;
    const char* selected;
    const char* notes;       // followed by the notes' numbers
    const char* noteMarked;  // "{0}": the note marked as the selected number, after the notes
    const char* back;
    const char* settings;
    const char* statistics;
    const char* theme;
    const char* close;
    const char* teach;      // the teaching hint's button, which shows a question mark
    const char* hintsLeft;  // "{0}"
    const char* time;       // "{0}"
    const char* level;      // "{0}"
    const char* placed;     // "{0}"
    const char* erased;
    const char* noteAdded;
    const char* noteRemoved;
    const char* mistake;  // "{0}", "{1}"
    const char* hintGiven;
    const char* undone;    // followed by the cell's name
    const char* solved;    // "{0}": the time
    const char* gameOver;  // the lost game's panel
};

const AccessibleTexts& AccessibleTextsFor(TextSet set);

// The name of one board cell as a screen reader reads it.
struct CellFacts {
    int row = 0;  // from 0
    int col = 0;
    int number = -1;  // −1: empty
    bool clue = false;
    bool hint = false;
    bool wrong = false;  // only while the game shows mistakes
    bool selected = false;
    std::vector<int> notes;  // shown only for an empty cell
    int markedNote = -1;     // said only when it is one of the notes
};
std::string CellName(const CellFacts& cell, const AccessibleTexts& texts);

// "{0}" and "{1}" of a text replaced by the values.
std::string FillIn(const char* text, const std::string& first, const std::string& second = {});

}  // namespace Fenwold::Sudoku

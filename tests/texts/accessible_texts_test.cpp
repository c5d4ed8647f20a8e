// What a screen reader is told of a cell, in the three languages.

#include "texts/accessible_texts.h"

#include <gtest/gtest.h>

namespace Fenwold::Sudoku {
namespace {

// A cell is read in a fixed order: row, column, the number or the word for empty, then notes and
// the marked note, or clue, hint or wrong, with selected last. Rows and columns count from 0 in
// the facts and from 1 in the text, so row 0, column 2 becomes "row 1, column 3".
TEST(AccessibleTexts, CellNamesInEveryLanguage) {
    CellFacts clue;
    clue.row = 0;
    clue.col = 2;
    clue.number = 7;
    clue.clue = true;
    CellFacts notes;
    notes.row = 4;
    notes.col = 4;
    notes.notes = {1, 5, 9};
    CellFacts wrongSelected;
    wrongSelected.row = 8;
    wrongSelected.col = 0;
    wrongSelected.number = 3;
    wrongSelected.wrong = true;
    wrongSelected.selected = true;
    CellFacts emptySelected;
    emptySelected.row = 1;
    emptySelected.col = 8;
    emptySelected.selected = true;
    CellFacts hint;
    hint.row = 2;
    hint.col = 3;
    hint.number = 4;
    hint.hint = true;
    hint.notes = {4};  // a filled cell's notes are not read
    // 5 is among the copied notes, so it is read twice: once in the list and once more as the
    // marked one.
    CellFacts marked = notes;
    marked.markedNote = 5;
    CellFacts markedElsewhere = notes;
    markedElsewhere.markedNote = 4;  // not one of its notes: nothing to say

    struct Case {
        TextSet set;
        // A reference, so the facts above must outlive the table; both are locals of this test.
        const CellFacts& cell;
        const char* name;
    };
    const Case cases[] = {
        {TextSet::English, clue, "row 1, column 3, 7, clue"},
        {TextSet::English, notes, "row 5, column 5, empty, notes 1 5 9"},
        {TextSet::English, marked, "row 5, column 5, empty, notes 1 5 9, 5 marked"},
        {TextSet::English, markedElsewhere, "row 5, column 5, empty, notes 1 5 9"},
        {TextSet::English, wrongSelected, "row 9, column 1, 3, wrong, selected"},
        {TextSet::English, emptySelected, "row 2, column 9, empty, selected"},
        {TextSet::English, hint, "row 3, column 4, 4, hint"},
        {TextSet::Russian, clue, "строка 1, столбец 3, 7, исходная"},
        {TextSet::Russian, notes, "строка 5, столбец 5, пусто, метки 1 5 9"},
        {TextSet::Russian, marked, "строка 5, столбец 5, пусто, метки 1 5 9, 5 выделена"},
        {TextSet::Russian, markedElsewhere, "строка 5, столбец 5, пусто, метки 1 5 9"},
        {TextSet::Russian, wrongSelected, "строка 9, столбец 1, 3, ошибка, выбрана"},
        {TextSet::Russian, emptySelected, "строка 2, столбец 9, пусто, выбрана"},
        {TextSet::Russian, hint, "строка 3, столбец 4, 4, подсказка"},
        {TextSet::Turkish, clue, "satır 1, sütun 3, 7, verilen"},
        {TextSet::Turkish, notes, "satır 5, sütun 5, boş, notlar 1 5 9"},
        {TextSet::Turkish, marked, "satır 5, sütun 5, boş, notlar 1 5 9, 5 işaretli"},
        {TextSet::Turkish, markedElsewhere, "satır 5, sütun 5, boş, notlar 1 5 9"},
        {TextSet::Turkish, wrongSelected, "satır 9, sütun 1, 3, yanlış, seçili"},
        {TextSet::Turkish, emptySelected, "satır 2, sütun 9, boş, seçili"},
        {TextSet::Turkish, hint, "satır 3, sütun 4, 4, ipucu"},
    };
    // A failure prints both texts, and the expected one shows which row of the table it belongs
    // to.
    for (const Case& c : cases) EXPECT_EQ(CellName(c.cell, AccessibleTextsFor(c.set)), c.name);
    // The values go into the text in the order given, 2 first and then 3.
    EXPECT_EQ(FillIn(AccessibleTextsFor(TextSet::English).mistake, "2", "3"), "mistake, 2 of 3");
    // Ukrainian gets the Russian set, so the page language is "ru" and does not follow the name
    // passed in.
    EXPECT_STREQ(AccessibleTextsFor(SelectTextSet("Ukrainian")).pageLanguage, "ru");
}

}  // namespace
}  // namespace Fenwold::Sudoku

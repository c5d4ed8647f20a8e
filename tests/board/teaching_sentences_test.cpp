// The teaching hint's sentences as they are put together from a step: the words of each
// set in their places, the units named, the digits listed.

#include "board/teaching_sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fenwold::Sudoku {
namespace {

// Leaves the step's cells as they are by default, so the expected sentences rest on the technique,
// units and digits passed here.
RaterStep Step(Technique technique, std::vector<RaterUnit> units, std::vector<CellDigit> placements,
               std::vector<CellDigit> eliminations) {
    RaterStep step;
    step.technique = technique;
    step.units = std::move(units);
    step.placements = std::move(placements);
    step.eliminations = std::move(eliminations);
    return step;
}

struct SentenceCase {
    TextSet set;
    RaterStep step;
    const char* where;
    const char* what;
};

TEST(TeachingSentences, WhereAndWhatInEachSet) {
    // Units count from 0, so box 3 and row 3 read "box 4 and row 4". Both eliminations are of 8
    // (cells 30 and 32 are r4c4 and r4c6), and the sentence lists that digit once.
    const RaterStep pointing =
        Step(Technique::Pointing, {{UnitKind::Box, 3}, {UnitKind::Row, 3}}, {}, {{30, 8}, {32, 8}});
    // With a placement in place of eliminations, the second sentence tells which digit the marked
    // cell takes.
    const RaterStep single = Step(Technique::HiddenSingle, {{UnitKind::Col, 6}}, {{55, 4}}, {});
    // Two units of each kind: "and" joins the lines of a kind, so a comma parts rows from columns.
    // The eliminated digits come as 7, 5, 7, 2 and must read "2, 5 and 7", sorted and without the
    // repeat.
    const RaterStep wing =
        Step(Technique::XWing,
             {{UnitKind::Row, 0}, {UnitKind::Row, 8}, {UnitKind::Col, 1}, {UnitKind::Col, 4}}, {},
             {{10, 7}, {12, 5}, {13, 7}, {40, 2}});
    // Without units there is no line or box to name, so the first sentence points to the marked
    // cells instead.
    const RaterStep unnamed = Step(Technique::AlsXz, {}, {}, {{3, 9}});
    // Each of the four steps in each of the three sets. The Russian words keep the plural
    // "кандидаты" even for a single digit, and Turkish names one row or two with the same "satır",
    // while English and Russian change the unit's form.
    const SentenceCase cases[] = {
        {TextSet::English, pointing, "Pointing: look at box 4 and row 4.",
         "Pointing: the crossed-out 8 cannot go there."},
        {TextSet::English, single, "Hidden single: look at column 7.",
         "Hidden single: the marked cell takes 4."},
        {TextSet::English, wing, "X-wing: look at rows 1 and 9, columns 2 and 5.",
         "X-wing: the crossed-out 2, 5 and 7 cannot go there."},
        {TextSet::English, unnamed, "ALS-XZ: look at the marked cells.",
         "ALS-XZ: the crossed-out 9 cannot go there."},
        {TextSet::Russian, pointing, "Указывающая группа: посмотрите: блок 4 и строка 4.",
         "Указывающая группа: зачёркнутые кандидаты 8 там невозможны."},
        {TextSet::Russian, single, "Скрытая одиночка: посмотрите: столбец 7.",
         "Скрытая одиночка: в отмеченную клетку идёт 4."},
        {TextSet::Russian, wing, "Икс-крыло: посмотрите: строки 1 и 9, столбцы 2 и 5.",
         "Икс-крыло: зачёркнутые кандидаты 2, 5 и 7 там невозможны."},
        {TextSet::Russian, unnamed, "ALS-XZ: посмотрите на отмеченные клетки.",
         "ALS-XZ: зачёркнутые кандидаты 9 там невозможны."},
        {TextSet::Turkish, pointing, "İşaret eden grup: şuraya bakın: kutu 4 ve satır 4.",
         "İşaret eden grup: üstü çizili 8 oraya gelemez."},
        {TextSet::Turkish, single, "Gizli tek: şuraya bakın: sütun 7.",
         "Gizli tek: işaretli hücreye gelen: 4."},
        {TextSet::Turkish, wing, "X-kanat: şuraya bakın: satır 1 ve 9, sütun 2 ve 5.",
         "X-kanat: üstü çizili 2, 5 ve 7 oraya gelemez."},
        {TextSet::Turkish, unnamed, "ALS-XZ: işaretli hücrelere bakın.",
         "ALS-XZ: üstü çizili 9 oraya gelemez."},
    };
    for (const SentenceCase& c : cases) {
        EXPECT_EQ(WhereSentence(c.step, c.set), c.where);
        EXPECT_EQ(WhatSentence(c.step, c.set), c.what);
    }
}

// The shown number is the index plus one: 0 gives "row 1", and 8, the last index on a nine-line
// board, gives 9.
TEST(TeachingSentences, UnitsCountFromOne) {
    EXPECT_EQ(UnitName({UnitKind::Row, 0}, TextSet::English), "row 1");
    EXPECT_EQ(UnitName({UnitKind::Col, 8}, TextSet::Russian), "столбец 9");
    EXPECT_EQ(UnitName({UnitKind::Box, 1}, TextSet::Turkish), "kutu 2");
}

}  // namespace
}  // namespace Fenwold::Sudoku

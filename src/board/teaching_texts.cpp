/*
 * Puts the rater's steps into words in English, Russian or Turkish. Each sentence is joined from
 * fragments picked for the text set, with the technique's name in front and the unit numbers or
 * digits of the step filled in. The functions that return a view hand out string literals, so
 * their results stay valid for the whole run; the others build a new string. Nothing here keeps
 * state, so the calls can come in any order.
 */
#include "board/teaching_texts.h"

#include <algorithm>
#include <array>

namespace Fenwold::Sudoku {

namespace {

// The brace lists below fill these fields by position. All three have the same type, so a changed
// order would still compile and show the wrong language.
struct Names {
    std::string_view english, russian, turkish;
};

// In the ladder's order; each language's usual Sudoku terms.
constexpr std::array<Names, kTechniqueCount> kNames = {{
    {"Full house", "Последняя клетка", "Son boş hücre"},
    {"Naked single", "Одиночка", "Tek aday"},
    {"Hidden single", "Скрытая одиночка", "Gizli tek"},
    {"Pointing", "Указывающая группа", "İşaret eden grup"},
    {"Box-line", "Блок и линия", "Kutu-çizgi"},
    {"Naked pair", "Открытая пара", "Açık çift"},
    {"Hidden pair", "Скрытая пара", "Gizli çift"},
    {"Naked triple", "Открытая тройка", "Açık üçlü"},
    {"Hidden triple", "Скрытая тройка", "Gizli üçlü"},
    {"Naked quad", "Открытая четвёрка", "Açık dörtlü"},
    {"Hidden quad", "Скрытая четвёрка", "Gizli dörtlü"},
    {"X-wing", "Икс-крыло", "X-kanat"},
    {"Swordfish", "Рыба-меч", "Kılıçbalığı"},
    {"Jellyfish", "Медуза", "Denizanası"},
    {"Finned X-wing", "Икс-крыло с плавником", "Yüzgeçli X-kanat"},
    {"Finned swordfish", "Рыба-меч с плавником", "Yüzgeçli kılıçbalığı"},
    {"Finned jellyfish", "Медуза с плавником", "Yüzgeçli denizanası"},
    {"Skyscraper", "Небоскрёб", "Gökdelen"},
    {"Two-string kite", "Воздушный змей", "Uçurtma"},
    {"Turbot fish", "Рыба-тюрбо", "Kalkan balığı"},
    {"XY-wing", "XY-крыло", "XY-kanat"},
    {"XYZ-wing", "XYZ-крыло", "XYZ-kanat"},
    {"W-wing", "W-крыло", "W-kanat"},
    {"Simple colouring", "Простая раскраска", "Basit boyama"},
    {"Unique rectangle (type 1)", "Уникальный прямоугольник (тип 1)", "Tekil dikdörtgen (tip 1)"},
    {"Unique rectangle (type 2)", "Уникальный прямоугольник (тип 2)", "Tekil dikdörtgen (tip 2)"},
    {"Unique rectangle (type 4)", "Уникальный прямоугольник (тип 4)", "Tekil dikdörtgen (tip 4)"},
    {"BUG+1", "BUG+1", "BUG+1"},
    {"X-chain", "X-цепь", "X-zinciri"},
    {"XY-chain", "XY-цепь", "XY-zinciri"},
    {"Alternating chain", "Цепь чередующихся связей", "Değişimli zincir"},
    {"ALS-XZ", "ALS-XZ", "ALS-XZ"},
    {"Forcing chain", "Цепь следствий", "Zorlama zinciri"},
    {"Dynamic forcing chain", "Динамическая цепь следствий", "Dinamik zorlama zinciri"},
}};

std::string_view Pick(TextSet set, std::string_view english, std::string_view russian,
                      std::string_view turkish) {
    // English is also the fallback: a text set added without a case here would read as English.
    switch (set) {
        case TextSet::Russian:
            return russian;
        case TextSet::Turkish:
            return turkish;
        case TextSet::English:
            break;
    }
    return english;
}

std::string DigitList(const std::vector<int>& digits, TextSet set) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The separator goes in front of every digit but the first, and the last one gets the
        // word: {2, 5, 9} reads "2, 5 and 9", {2, 5} reads "2 and 5", {7} stays "7", and an empty
        // list gives an empty string.
        if (i > 0)
            out += i + 1 == digits.size() ? std::string(Pick(set, " and ", " и ", " ve ")) : ", ";
        out += std::to_string(digits[i]);
    }
    return out;
}

// The eliminations' digits, ascending and once each.
std::vector<int> EliminatedDigits(const RaterStep& step) {
    std::vector<int> digits;
    for (const CellDigit& e : step.eliminations) {
        bool seen = false;
        // One digit can be eliminated from several cells, so it is looked up before it is added:
        // eliminations of 7, 3 and 7 collect 7, 3 and sort to 3, 7.
        for (int d : digits) seen = seen || d == e.digit;
        if (!seen) digits.push_back(e.digit);
    }
    std::sort(digits.begin(), digits.end());
    return digits;
}

}  // namespace

std::string_view TechniqueName(Technique technique, TextSet set) {
    const int i = static_cast<int>(technique);
    // The range is checked while the value is still signed, because the cast below would turn a
    // negative one into a huge index and operator[] checks nothing.
    if (i < 0 || i >= kTechniqueCount) return "?";
    // The enumerator's value is the index, so the table must keep the enum's order. A table with
    // too few rows still compiles, and its last techniques would have empty names.
    const Names& n = kNames[static_cast<std::size_t>(i)];
    return Pick(set, n.english, n.russian, n.turkish);
}

std::string UnitName(const RaterUnit& unit, TextSet set) {
    std::string_view word;
    switch (unit.kind) {
        case UnitKind::Row:
            word = Pick(set, "row ", "строка ", "satır ");
            break;
        case UnitKind::Col:
            word = Pick(set, "column ", "столбец ", "sütun ");
            break;
        case UnitKind::Box:
            word = Pick(set, "box ", "блок ", "kutu ");
            break;
    }
    // The picked word brings its own trailing space, and the index counts from 0: a row with index
    // 3 becomes "row 4".
    return std::string(word) + std::to_string(unit.index + 1);
}

std::string WhereSentence(const RaterStep& step, TextSet set) {
    std::string out(TechniqueName(step.technique, set));
    // A step may name no units, as when its pattern is not tied to a line or box; the sentence
    // then points to the marks and ends here, since the list below would have nothing to name.
    if (step.units.empty()) {
        out += Pick(set, ": look at the marked cells.", ": посмотрите на отмеченные клетки.",
                    ": işaretli hücrelere bakın.");
        return out;
    }
    out += Pick(set, ": look at ", ": посмотрите: ", ": şuraya bakın: ");
    // Two units say where; more would read as a list, and the board marks them all.
    const std::size_t named = std::min<std::size_t>(step.units.size(), 2);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) out += Pick(set, " and ", " и ", " ve ");
        out += UnitName(step.units[i], set);
    }
    // Rows with indices 1 and 4 and a column with index 0 read "look at row 2 and row 5 and
    // more."; with just the two rows the sentence stops after "row 5".
    if (step.units.size() > named) out += Pick(set, " and more", " и другие", " ve diğerleri");
    out += ".";
    return out;
}

std::string WhatSentence(const RaterStep& step, TextSet set) {
    std::string out(TechniqueName(step.technique, set));
    out += ": ";
    // A placement takes precedence: if a step has both, its eliminations go unmentioned, and only
    // the first placement is named, as in "Naked single: the marked cell takes 5."
    if (!step.placements.empty()) {
        out += Pick(set, "the marked cell takes ", "в отмеченную клетку идёт ",
                    "işaretli hücreye gelen: ");
        out += std::to_string(step.placements.front().digit);
        out += ".";
        return out;
    }
    // From here the step is expected to carry eliminations. Removing 6, 2 and 6 in a naked pair
    // reads "Naked pair: the crossed-out 2 and 6 cannot go there."
    const std::vector<int> digits = EliminatedDigits(step);
    out += Pick(set, "the crossed-out ", "зачёркнутые кандидаты ", "üstü çizili ");
    out += DigitList(digits, set);
    out += Pick(set, " cannot go there.", " там невозможны.", " oraya gelemez.");
    return out;
}

std::string_view WrongNumberSentence(TextSet set) {
    return Pick(set, "A number on the board is wrong, so no step can be reasoned from it.",
                "На поле есть неверная цифра, из неё нельзя рассуждать дальше.",
                "Tahtada yanlış bir sayı var; ondan bir adım çıkarılamaz.");
}

std::string_view WrongNumberMarkedSentence(TextSet set) {
    return Pick(set, "The wrong number is marked: erase it and ask again.",
                "Неверная цифра отмечена: сотрите её и спросите снова.",
                "Yanlış sayı işaretlendi: silip yeniden sorun.");
}

std::string_view LevelAsks(std::size_t level, TextSet set) {
    constexpr std::array<Names, 8> asks = {{
        {"Singles only", "Только одиночки", "Yalnızca tekler"},
        {"Hidden singles", "Скрытые одиночки", "Gizli tekler"},
        {"Pointing", "Пересечения", "Kilitli adaylar"},
        {"Pairs and triples", "Пары и тройки", "Çiftler ve üçlüler"},
        {"Fish and wings", "Рыбы и крылья", "Balıklar ve kanatlar"},
        {"Short chains", "Короткие цепи", "Kısa zincirler"},
        {"Long chains", "Длинные цепи", "Uzun zincirler"},
        {"Forcing chains", "Цепи следствий", "Zorlama zincirleri"},
    }};
    // Levels count from 0, so 0 to 7 have a line and 8 or more gives an empty view, which the
    // caller can test for.
    if (level >= asks.size()) return {};
    const Names& n = asks[level];
    // The table is local, but the views point to literals that outlive it. If Names held
    // std::string instead, the returned view would dangle.
    return Pick(set, n.english, n.russian, n.turkish);
}

std::string_view NoStepSentence(TextSet set) {
    return Pick(set, "No step found from here.", "Отсюда шаг не найден.",
                "Buradan bir adım bulunamadı.");
}

}  // namespace Fenwold::Sudoku

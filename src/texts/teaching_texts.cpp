/*
 * Supplies the wording of the teaching hints: technique names, sentence pieces, whole sentences
 * and a short line per level, each written as a LocalText. The functions resolve the language
 * themselves, while the sentence pieces are exposed in all three, so code that joins them has to
 * use one set for the whole sentence. Lookups by index check the range first and answer an index
 * past the end with a fallback.
 */
#include "texts/teaching_texts.h"

#include <array>

namespace Fenwold::Sudoku {

namespace {

// In the ladder's order; each language's usual Sudoku terms.
constexpr std::array<LocalText, kTechniqueNameCount> kNames = {{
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

}  // namespace

std::string_view TechniqueNameAt(std::size_t ladderIndex, TextSet set) {
    // Valid indexes run from 0, "Full house", to 33, "Dynamic forcing chain"; 34 already gives
    // "?". The index is unsigned, so a negative number converted to it becomes huge and ends here
    // too.
    if (ladderIndex >= kNames.size()) return "?";
    return kNames[ladderIndex].In(set);
}

// The entries fill the fields by position and share one type, so two swapped rows still compile;
// their order has to follow the struct. Pieces are joined as they stand: a name, lookAt, rows,
// "2", listAnd and "5" give "X-wing: look at rows 2 and 5".
const TeachingWords kTeachingWords = {
    {"row ", "строка ", "satır "},
    {"column ", "столбец ", "sütun "},
    {"box ", "блок ", "kutu "},
    // Turkish keeps the singular before numbers, as it does after them.
    {"rows ", "строки ", "satır "},
    {"columns ", "столбцы ", "sütun "},
    {"boxes ", "блоки ", "kutu "},
    {" and ", " и ", " ve "},
    {": look at the marked cells.", ": посмотрите на отмеченные клетки.",
     ": işaretli hücrelere bakın."},
    {": look at ", ": посмотрите: ", ": şuraya bakın: "},
    {"the marked cell takes ", "в отмеченную клетку идёт ", "işaretli hücreye gelen: "},
    {"the crossed-out ", "зачёркнутые кандидаты ", "üstü çizili "},
    {" cannot go there.", " там невозможны.", " oraya gelemez."},
};

std::string_view WrongNumberSentence(TextSet set) {
    // The LocalText is a temporary, but In returns a view of one of the literals, which outlive
    // it.
    return LocalText{"A number on the board is wrong, so no step can be reasoned from it.",
                     "На поле есть неверная цифра, из неё нельзя рассуждать дальше.",
                     "Tahtada yanlış bir sayı var; ondan bir adım çıkarılamaz."}
        .In(set);
}

std::string_view WrongNumberMarkedSentence(TextSet set) {
    return LocalText{"The wrong number is marked: erase it and ask again.",
                     "Неверная цифра отмечена: сотрите её и спросите снова.",
                     "Yanlış sayı işaretlendi: silip yeniden sorun."}
        .In(set);
}

std::string_view LevelAsks(std::size_t level, TextSet set) {
    // The size is fixed at 8: a ninth line fails to compile, while a missing one would leave an
    // empty text at the end.
    constexpr std::array<LocalText, 8> asks = {{
        {"Singles only", "Только одиночки", "Yalnızca tekler"},
        {"Hidden singles", "Скрытые одиночки", "Gizli tekler"},
        {"Pointing", "Пересечения", "Kilitli adaylar"},
        {"Pairs and triples", "Пары и тройки", "Çiftler ve üçlüler"},
        {"Fish and wings", "Рыбы и крылья", "Balıklar ve kanatlar"},
        {"Short chains", "Короткие цепи", "Kısa zincirler"},
        {"Long chains", "Длинные цепи", "Uzun zincirler"},
        {"Forcing chains", "Цепи следствий", "Zorlama zincirleri"},
    }};
    // Levels 0 to 7 have a line, from "Singles only" to "Forcing chains". Level 8 and above give
    // an empty view, not the "?" of the technique names, so a caller can test for it with empty().
    if (level >= asks.size()) return {};
    return asks[level].In(set);
}

std::string_view NoStepSentence(TextSet set) {
    return LocalText{"No step found from here.", "Отсюда шаг не найден.",
                     "Buradan bir adım bulunamadı."}
        .In(set);
}

std::string_view NeededCaption(TextSet set) {
    // Each caption ends in a space, so the first technique name can follow directly.
    return LocalText{"Needed: ", "Понадобилось: ", "Gerekenler: "}.In(set);
}

}  // namespace Fenwold::Sudoku

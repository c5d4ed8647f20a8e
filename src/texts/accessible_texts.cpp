/*
 * Supplies the spoken texts in three languages and assembles a cell's description from them.
 * AccessibleTextsFor picks one set, and CellName joins its words in a fixed order, using FillIn to
 * put the numbers into the phrases that have placeholders.
 */
#include "texts/accessible_texts.h"

#include <algorithm>
#include <array>

namespace Fenwold::Sudoku {

namespace {

// The entries are matched to the struct's fields by position, and the sets are indexed by
// TextSet's value. Nearly identical types mean a swapped pair of texts still compiles, so a new
// field needs its text at the same place in all three sets.
constexpr std::array<AccessibleTexts, 3> Sets = {{
    {"en",
     "Sudoku",
     "Board",
     "row {0}",
     "column {0}",
     "empty",
     "clue",
     "hint",
     "wrong",
     "selected",
     "notes",
     "{0} marked",
     "Back",
     "Settings",
     "Statistics",
     "Theme",
     "Close",
     "Teaching hint",
     "Hints: {0}",
     "Time: {0}",
     "Level: {0}",
     "{0} placed",
     "Erased",
     "Note {0} added",
     "Note {0} removed",
     "mistake, {0} of {1}",
     "Hint: {0}",
     "Undone:",
     "Solved in {0}",
     "Game over"},
    {"ru",
     "Судоку",
     "Игровое поле",
     "строка {0}",
     "столбец {0}",
     "пусто",
     "исходная",
     "подсказка",
     "ошибка",
     "выбрана",
     "метки",
     "{0} выделена",
     "Назад",
     "Настройки",
     "Статистика",
     "Тема",
     "Закрыть",
     "Обучающая подсказка",
     "Подсказок: {0}",
     "Время: {0}",
     "Уровень: {0}",
     "Поставлена {0}",
     "Стёрто",
     "Метка {0} добавлена",
     "Метка {0} убрана",
     "ошибка, {0} из {1}",
     "Подсказка: {0}",
     "Отменено:",
     "Решено за {0}",
     "Игра окончена"},
    {"tr",
     "Sudoku",
     "Oyun tahtası",
     "satır {0}",
     "sütun {0}",
     "boş",
     "verilen",
     "ipucu",
     "yanlış",
     "seçili",
     "notlar",
     "{0} işaretli",
     "Geri",
     "Ayarlar",
     "İstatistik",
     "Tema",
     "Kapat",
     "Öğretici ipucu",
     "İpucu: {0}",
     "Zaman: {0}",
     "Zorluk: {0}",
     "{0} yerleştirildi",
     "Silindi",
     "Not {0} eklendi",
     "Not {0} kaldırıldı",
     "hata, {0} / {1}",
     "İpucu: {0}",
     "Geri alındı:",
     "{0} sürede çözüldü",
     "Oyun bitti"},
}};

}  // namespace

const AccessibleTexts& AccessibleTextsFor(TextSet set) { return Sets[static_cast<size_t>(set)]; }

std::string FillIn(const char* text, const std::string& first, const std::string& second) {
    std::string out = text;
    // Replaces the first occurrence of each mark and leaves a text without it alone; 3 is the
    // mark's length. "mistake, {0} of {1}" with 1 and 3 becomes "mistake, 1 of 3".
    for (const auto& [mark, value] : {std::pair{"{0}", &first}, std::pair{"{1}", &second}})
        if (const size_t at = out.find(mark); at != std::string::npos) out.replace(at, 3, *value);
    return out;
}

// A selected clue 7 at row 0, column 4 reads "row 1, column 5, 7, clue, selected". Zero counts as
// empty, just like -1.
std::string CellName(const CellFacts& cell, const AccessibleTexts& texts) {
    std::string name = FillIn(texts.row, std::to_string(cell.row + 1)) + ", " +
                       FillIn(texts.column, std::to_string(cell.col + 1)) + ", ";
    name += cell.number > 0 ? std::to_string(cell.number) : texts.empty;
    if (cell.number > 0 && cell.clue) name += std::string(", ") + texts.clue;
    if (cell.number > 0 && cell.hint) name += std::string(", ") + texts.hint;
    if (cell.number > 0 && cell.wrong) name += std::string(", ") + texts.wrong;
    if (cell.selected) name += std::string(", ") + texts.selected;
    // Notes 2 and 5 with 5 marked add ", notes 2 5, 5 marked" after the word for empty.
    if (cell.number <= 0 && !cell.notes.empty()) {
        name += std::string(", ") + texts.notes;
        for (int note : cell.notes) name += " " + std::to_string(note);
        if (std::find(cell.notes.begin(), cell.notes.end(), cell.markedNote) != cell.notes.end())
            name += ", " + FillIn(texts.noteMarked, std::to_string(cell.markedNote));
    }
    return name;
}

}  // namespace Fenwold::Sudoku

/*
 * Pairs one shared list of key names with three translated action lists at compile time and hands
 * out a reference to the table of the asked set. Keys and actions meet only by index, so a row
 * added or moved in one list has to change in all the others.
 */
#include "texts/keyboard_help_texts.h"

#include "texts/local_text.h"

namespace Fenwold::Sudoku {

namespace {

// The same keys in every set; only the actions are translated.
constexpr std::array<std::string_view, KeyboardHelpRowCount> Keys = {
    "1 – 9",  "← ↑ → ↓", "Backspace, Delete", "Ctrl+Z", "N", "H", "T", "F11, Alt+Enter", "Esc",
    "Ctrl+Q", "F1, ?",
};

constexpr KeyboardHelpTexts Make(
    std::string_view title, const std::array<std::string_view, KeyboardHelpRowCount>& actions) {
    KeyboardHelpTexts texts{title, {}};
    // Index 7 joins "F11, Alt+Enter" with "Full screen" and index 9 joins "Ctrl+Q" with "Quit";
    // the header's row constants rely on these places.
    for (size_t i = 0; i < KeyboardHelpRowCount; ++i) texts.rows[i] = {Keys[i], actions[i]};
    return texts;
}

constexpr KeyboardHelpTexts English =
    Make("KEYBOARD", {"Enter a number", "Move the selection", "Erase", "Undo", "Notes on or off",
                      "Hint", "What to look for next", "Full screen", "Back", "Quit", "This list"});
constexpr KeyboardHelpTexts Russian =
    Make("КЛАВИАТУРА",
         {"Поставить цифру", "Перемещать выбор", "Стереть", "Отменить", "Метки вкл. / выкл.",
          "Подсказка", "Что искать дальше", "Полный экран", "Назад", "Выход", "Этот список"});
constexpr KeyboardHelpTexts Turkish =
    Make("KLAVYE", {"Rakam gir", "Seçimi taşı", "Sil", "Geri al", "Notlar açık / kapalı", "İpucu",
                    "Sırada ne aranır", "Tam ekran", "Geri", "Çıkış", "Bu liste"});

}  // namespace

const KeyboardHelpTexts& KeyboardHelpTextsFor(TextSet set) {
    // InSet is given addresses, so the pick copies a pointer and not a table; the tables are
    // static, so the reference stays valid.
    return *InSet(set, &English, &Russian, &Turkish);
}

}  // namespace Fenwold::Sudoku

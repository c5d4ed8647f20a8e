/*
 * Returns small groups of scene texts, each picked whole for one text set, so a title and its
 * message cannot come from different languages. The fields are pointers to string literals and
 * stay valid for the whole run.
 */
#include "texts/scene_texts.h"

#include "texts/local_text.h"

namespace Fenwold::Sudoku {

OutOfHintsTexts OutOfHintsTextsFor(TextSet set) {
    // The type is named because InSet cannot deduce it from braced lists.
    return InSet<OutOfHintsTexts>(
        set, {"OUT OF HINTS", "Solve a puzzle to earn another hint."},
        {"ХОДЫ ЗАКОНЧИЛИСЬ", "Решите головоломку, чтобы получить новый ход."},
        {"HAREKET KALMADI", "Yeni bir hareket için bir bulmaca çözün."});
}

ExitConfirmTexts ExitConfirmTextsFor(TextSet set) {
    return InSet<ExitConfirmTexts>(set, {"EXIT THE GAME?", "YES", "NO"},
                                   {"ВЫЙТИ ИЗ ИГРЫ?", "ДА", "НЕТ"},
                                   {"OYUNDAN ÇIKILSIN MI?", "EVET", "HAYIR"});
}

SettingRowTexts LargeTextTextsFor(TextSet set) {
    // The values fill header, description, off and on by position. Off comes before on here, the
    // reverse of NotesSwitchWords, and a swap would still compile.
    return InSet<SettingRowTexts>(set, {"Large Text", "Draw every text larger.", "OFF", "ON"},
                                  {"Крупный текст", "Показывать весь текст крупнее.", "ВЫК", "ВКЛ"},
                                  {"Büyük yazı", "Tüm yazıları daha büyük göster.", "", ""});
}

SettingRowTexts HighlightNotesTextsFor(TextSet set) {
    return InSet<SettingRowTexts>(
        set,
        {"Highlight Notes",
         "When a cell with a number is selected, mark that number in the notes of every cell.",
         "OFF", "ON"},
        {"Подсветка меток",
         "Когда выбрана ячейка с цифрой, отмечать эту цифру в метках всех ячеек.", "ВЫК", "ВКЛ"},
        {"Etiketleri vurgula",
         "Rakamlı bir hücre seçildiğinde o rakamı tüm hücrelerin etiketlerinde işaretle.", "", ""});
}

}  // namespace Fenwold::Sudoku

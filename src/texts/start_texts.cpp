/*
 * Holds the table of fixed label texts, one row per StartTextId with its English, Russian and
 * Turkish wording, and exposes it as a read-only span. A compile-time check ties each row's
 * position to the numeric value of its id, so the rows can be walked in writing order or indexed
 * by id. No language is chosen here: a row carries all three texts, and LocalText::In picks one
 * for a TextSet. A new label needs an enumerator and a row at the same position.
 */
#include "texts/start_texts.h"

#include <array>

namespace Fenwold::Sudoku {
namespace {

// Columns: English, Russian, Turkish. The Russian title tiles are Cyrillic letters; several
// Turkish switch ends are empty on purpose.
constexpr std::array kStartTexts{
    // Title and main screen.
    StartText{StartTextId::WordS, {"S", "С", "S"}},
    StartText{StartTextId::WordU, {"U", "У", "U"}},
    StartText{StartTextId::WordD, {"D", "Д", "D"}},
    StartText{StartTextId::WordO, {"O", "О", "O"}},
    StartText{StartTextId::WordK, {"K", "К", "K"}},
    StartText{StartTextId::WordU2, {"U", "У", "U"}},
    StartText{StartTextId::WordNewGame, {"NEW GAME", "НОВАЯ ИГРА", "YENİ OYUN"}},
    StartText{StartTextId::WordContinue, {"CONTINUE", "ПРОДОЛЖИТЬ", "DEVAM ET"}},
    StartText{StartTextId::WordSelectATheme, {"SELECT A THEME", "ВЫБЕРИТЕ ТЕМУ", "KONU SEÇ"}},
    StartText{StartTextId::WordLIGHT, {"LIGHT", "СВЕТЛАЯ", "BEYAZ"}},
    StartText{StartTextId::WordDARK, {"DARK", "ТЁМНАЯ", "SİYAH"}},
    StartText{StartTextId::WordStatistics, {"STATISTICS", "СТАТИСТИКА", "İSTATİSTİK"}},
    // Settings popup.
    StartText{StartTextId::LangHeaderText, {"SETTINGS", "НАСТРОЙКИ", "AYARLAR"}},
    StartText{StartTextId::LangMusicText, {"MUSIC", "МУЗЫКА", "MÜZİK"}},
    StartText{StartTextId::LangSoundEffectsText, {"SOUNDS", "ЗВУКИ", "SESLER"}},
    StartText{StartTextId::LangGameSettingsButton, {"GAME SETTINGS", "НАСТРОЙКИ", "OYUN AYARLARI"}},
    StartText{StartTextId::LangOff, {"OFF", "ВЫК", ""}},
    StartText{StartTextId::LangOn, {"ON", "ВКЛ", ""}},
    StartText{StartTextId::LangOff2, {"OFF", "ВЫК", ""}},
    StartText{StartTextId::LangOn2, {"ON", "ВКЛ", ""}},
    // Game settings popup.
    StartText{StartTextId::LangHeaderText2, {"GAME SETTINGS", "НАСТРОЙКИ", "AYARLAR"}},
    StartText{StartTextId::LangHeader1, {"Show Mistakes", "Показывать ошибки", "Hataları göster"}},
    StartText{
        StartTextId::LangDescription1,
        {"Highlight placed numbers which do not match the correct number on the completed board.",
         "Выделить цифры, которые не соответствуют правильному номеру на заполненной доске.",
         "Doldurulmuş tahtadaki doğru sayıya uymayan sayıları vurgulayın."}},
    StartText{StartTextId::LangOffText1, {"OFF", "ВЫК", ""}},
    StartText{StartTextId::LangOnText1, {"ON", "ВКЛ", ""}},
    StartText{StartTextId::LangHeader2, {"Clear Notes", "Очистка меток", "Etiketleri temizleme"}},
    StartText{
        StartTextId::LangDescription2,
        {"Remove the number that was placed in a cell from all notes in the same row, column, and "
         "box",
         "Удалить цифру, помещенную в ячейку, из всех меток в одной строке, столбце и поле.",
         "Bir satır, sütun ve kutudaki tüm etiketlerden hücreye yerleştirilen rakamı kaldırın."}},
    StartText{StartTextId::LangOffText2, {"OFF", "ВЫК", ""}},
    StartText{StartTextId::LangOnText2, {"ON", "ВКЛ", ""}},
    StartText{StartTextId::LangHeader3,
              {"Hide Number Buttons", "Скрыть кнопки", "Düğmeleri gizle"}},
    StartText{StartTextId::LangDescription3,
              {"Hide the number buttons when all numbers have been placed on the board.",
               "Скрыть кнопки с цифрами, когда все цифры будут размещены на доске.",
               "Tüm rakamlar tahtaya yerleştirildiğinde sayı düğmelerini gizleyin."}},
    StartText{StartTextId::LangOffText3, {"OFF", "ВЫК", ""}},
    StartText{StartTextId::LangOnText3, {"ON", "ВКЛ", ""}},
    // Difficulty choice; the buttons differ from the difficulty names in capitals and, in Turkish,
    // in wording.
    StartText{StartTextId::LangHeaderText3, {"NEW GAME", "НОВАЯ ИГРА", "YENİ OYUN"}},
    StartText{StartTextId::LangMessage,
              {"Select a difficulty to start playing!", "Выберите сложность игры!",
               "Oyunun zorluğunu seçin!"}},
    StartText{StartTextId::LangEasyButton, {"EASY", "ЛЕГКО", "KOLAY"}},
    StartText{StartTextId::LangMediumButton, {"MEDIUM", "СТАНДАРТ", "STANDART"}},
    StartText{StartTextId::LangHardButton, {"HARD", "СЛОЖНО", "ZOR"}},
    StartText{StartTextId::LangExpertButton, {"EXPERT", "ЭКСПЕРТ", "UZMAN"}},
    StartText{StartTextId::MasterButton, {"MASTER", "МАСТЕР", "SİHİRBAZ"}},
    StartText{StartTextId::ProButton, {"PRO", "ПРОФИ", "PROF"}},
    StartText{StartTextId::LegendButton, {"LEGEND", "ЛЕГЕНДА", "EFSANE"}},
    StartText{StartTextId::ChampionButton, {"CHAMPION", "ЧЕМПИОН", "ŞAMPİYON"}},
    // Game screen.
    StartText{StartTextId::LangUndoButton, {"UNDO", "ОТМЕНА", "İPTAL"}},
    StartText{StartTextId::LangEraseButton, {"ERASE", "СТЕРЕТЬ", "SİLMEK"}},
    StartText{StartTextId::LangNotesButton, {"NOTES", "МЕТКИ", "NOTLAR"}},
    StartText{StartTextId::LangHintButton, {"HINTS", "ХОДЫ", "HAREKET"}},
    StartText{StartTextId::LangCrazyHintButton, {"HINTS", "ХОДЫ", "HAREKET"}},
    StartText{StartTextId::NoteOnOffText, {"OFF", "ВЫК", "OFF"}},
    StartText{StartTextId::MistakeText, {"Mistakes", "Ошибки", "Sakatat"}},
    StartText{StartTextId::ComText, {"", "", ""}},
    // Puzzle complete popup; the difficulty, times and hints are filled when it opens.
    StartText{StartTextId::PuzzleCompletePopupTitleText, {"SOLVED!", "РЕШЕНО!", "ÇÖZÜLDÜ!"}},
    StartText{StartTextId::PuzzleCompletePopupText1,
              {"You correctly solved the puzzle!", "Вы правильно решили головоломку!",
               "Bulmacayı doğru çözdün!"}},
    StartText{StartTextId::PuzzleCompletePopupText2, {"Difficulty:", "Сложность:", "Zorluk:"}},
    StartText{StartTextId::PuzzleCompletePopupText3, {"Time:", "Время:", "Zaman:"}},
    StartText{StartTextId::PuzzleCompletePopupText4,
              {"Best Time:", "Лучшее время:", "En iyi zaman:"}},
    StartText{StartTextId::PuzzleCompletePopupNewBestIndicator,
              {"NEW BEST!", "НОВЫЙ ЛУЧШИЙ!", "YENİ EN İYİSİ!"}},
    StartText{StartTextId::PuzzleCompletePopupNewGameButton,
              {"NEW GAME", "НОВАЯ ИГРА", "YENİ OYUN"}},
    StartText{StartTextId::PuzzleCompletePopupMainMenuButton,
              {"MAIN SCREEN", "ГЛАВНЫЙ ЭКРАН", "MAIN SCREEN"}},
    // Mistakes panel.
    StartText{StartTextId::TheEnd, {"THE END", "КОНЕЦ ИГРЫ", "SON"}},
    StartText{StartTextId::UndoMistakeReAd, {"CONTINUE", "ПРОДОЛЖИТЬ", "DEVAM ET"}},
    StartText{StartTextId::NewGameReAd, {"NEW GAME", "НОВАЯ ИГРА", "YENİ OYUN"}},
};

// The table is in the ids' order, so a row left out or moved fails here.
constexpr bool InIdOrder() {
    // Each id's numeric value has to equal its row's index. With the WordU row missing, index 1
    // would hold WordD, whose value is 2, and the check returns false there. Two swapped rows fail
    // at the first of them, and a repeated id fails in at least one of its places, as one value
    // cannot equal two indexes. The bound is the table's own size, so a short table is not read
    // past its end.
    for (std::size_t i = 0; i < kStartTexts.size(); ++i)
        if (static_cast<std::size_t>(kStartTexts[i].id) != i) return false;
    // The loop alone cannot notice rows missing from the end: without the NewGameReAd row, the
    // other 61 rows still match indexes 0 to 60. Comparing the sizes catches that, 61 against 62.
    // kStartTextCount is derived from NewGameReAd, so an id added after it has to replace it in
    // that constant.
    return kStartTexts.size() == kStartTextCount;
}
// Evaluated during compilation, which works because the table and the function are both constexpr;
// a mismatch stops the build and nothing is checked at run time. Only ids and the row count are
// compared, so a text in the wrong language column still compiles.
static_assert(InIdOrder());

}  // namespace

// The span refers to the table itself, without a copy. The table has static storage, so the span
// and the string views in its rows stay valid for the whole run. Its length follows the array, and
// the element at index i has the id of value i: index 20, for instance, is LangHeaderText2.
std::span<const StartText> StartTexts() { return kStartTexts; }

}  // namespace Fenwold::Sudoku

/*
 * Holds the fixed interface texts as a table built at compile time, one row for each label, and
 * hands it out through StartTexts(). A row pairs a pointer to a Lang3SG field with the three
 * wordings, so whoever writes the texts needs only a loop: apply the field to a glue, find the
 * label, take the wording of the chosen set. Wordings are matched by position alone, so a swapped
 * pair would compile and show the wrong language. Rows share nothing: "NEW GAME" stands in four of
 * them, and changing one leaves the other three as they were.
 */
#include "i18n/start_texts.h"

#include <array>

namespace Fenwold::Sudoku {
namespace {

// Columns: English, Russian, Turkish. The Russian title tiles are Cyrillic letters; several
// Turkish switch ends are empty on purpose.
constexpr std::array kStartTexts{
    // Title and main screen.
    StartText{&Lang3SG::WordS, {"S", "С", "S"}},
    StartText{&Lang3SG::WordU, {"U", "У", "U"}},
    StartText{&Lang3SG::WordD, {"D", "Д", "D"}},
    StartText{&Lang3SG::WordO, {"O", "О", "O"}},
    StartText{&Lang3SG::WordK, {"K", "К", "K"}},
    StartText{&Lang3SG::WordU2, {"U", "У", "U"}},
    StartText{&Lang3SG::WordNewGame, {"NEW GAME", "НОВАЯ ИГРА", "YENİ OYUN"}},
    StartText{&Lang3SG::WordContinue, {"CONTINUE", "ПРОДОЛЖИТЬ", "DEVAM ET"}},
    StartText{&Lang3SG::WordSelectATheme, {"SELECT A THEME", "ВЫБЕРИТЕ ТЕМУ", "KONU SEÇ"}},
    StartText{&Lang3SG::WordLIGHT, {"LIGHT", "СВЕТЛАЯ", "BEYAZ"}},
    StartText{&Lang3SG::WordDARK, {"DARK", "ТЁМНАЯ", "SİYAH"}},
    StartText{&Lang3SG::WordStatistics, {"STATISTICS", "СТАТИСТИКА", "İSTATİSTİK"}},
    // Settings popup.
    StartText{&Lang3SG::LangHeaderText, {"SETTINGS", "НАСТРОЙКИ", "AYARLAR"}},
    StartText{&Lang3SG::LangMusicText, {"MUSIC", "МУЗЫКА", "MÜZİK"}},
    StartText{&Lang3SG::LangSoundEffectsText, {"SOUNDS", "ЗВУКИ", "SESLER"}},
    StartText{&Lang3SG::LangGameSettingsButton, {"GAME SETTINGS", "НАСТРОЙКИ", "OYUN AYARLARI"}},
    StartText{&Lang3SG::LangOff, {"OFF", "ВЫК", ""}},
    StartText{&Lang3SG::LangOn, {"ON", "ВКЛ", ""}},
    StartText{&Lang3SG::LangOff2, {"OFF", "ВЫК", ""}},
    StartText{&Lang3SG::LangOn2, {"ON", "ВКЛ", ""}},
    // Game settings popup.
    StartText{&Lang3SG::LangHeaderText2, {"GAME SETTINGS", "НАСТРОЙКИ", "AYARLAR"}},
    StartText{&Lang3SG::LangHeader1, {"Show Mistakes", "Показывать ошибки", "Hataları göster"}},
    StartText{
        &Lang3SG::LangDescription1,
        {"Highlight placed numbers which do not match the correct number on the completed board.",
         "Выделить цифры, которые не соответствуют правильному номеру на заполненной доске.",
         "Doldurulmuş tahtadaki doğru sayıya uymayan sayıları vurgulayın."}},
    StartText{&Lang3SG::LangOffText1, {"OFF", "ВЫК", ""}},
    StartText{&Lang3SG::LangOnText1, {"ON", "ВКЛ", ""}},
    StartText{&Lang3SG::LangHeader2, {"Clear Notes", "Очистка меток", "Etiketleri temizleme"}},
    StartText{
        &Lang3SG::LangDescription2,
        {"Remove the number that was placed in a cell from all notes in the same row, column, and "
         "box",
         "Удалить цифру, помещенную в ячейку, из всех меток в одной строке, столбце и поле.",
         "Bir satır, sütun ve kutudaki tüm etiketlerden hücreye yerleştirilen rakamı kaldırın."}},
    StartText{&Lang3SG::LangOffText2, {"OFF", "ВЫК", ""}},
    StartText{&Lang3SG::LangOnText2, {"ON", "ВКЛ", ""}},
    StartText{&Lang3SG::LangHeader3, {"Hide Number Buttons", "Скрыть кнопки", "Düğmeleri gizle"}},
    StartText{&Lang3SG::LangDescription3,
              {"Hide the number buttons when all numbers have been placed on the board.",
               "Скрыть кнопки с цифрами, когда все цифры будут размещены на доске.",
               "Tüm rakamlar tahtaya yerleştirildiğinde sayı düğmelerini gizleyin."}},
    StartText{&Lang3SG::LangOffText3, {"OFF", "ВЫК", ""}},
    StartText{&Lang3SG::LangOnText3, {"ON", "ВКЛ", ""}},
    // Difficulty choice; the buttons differ from the difficulty names in capitals and, in Turkish,
    // in wording.
    StartText{&Lang3SG::LangHeaderText3, {"NEW GAME", "НОВАЯ ИГРА", "YENİ OYUN"}},
    StartText{&Lang3SG::LangMessage,
              {"Select a difficulty to start playing!", "Выберите сложность игры!",
               "Oyunun zorluğunu seçin!"}},
    StartText{&Lang3SG::LangEasyButton, {"EASY", "ЛЕГКО", "KOLAY"}},
    StartText{&Lang3SG::LangMediumButton, {"MEDIUM", "СТАНДАРТ", "STANDART"}},
    StartText{&Lang3SG::LangHardButton, {"HARD", "СЛОЖНО", "ZOR"}},
    StartText{&Lang3SG::LangExpertButton, {"EXPERT", "ЭКСПЕРТ", "UZMAN"}},
    StartText{&Lang3SG::MasterButton, {"MASTER", "МАСТЕР", "SİHİRBAZ"}},
    StartText{&Lang3SG::ProButton, {"PRO", "ПРОФИ", "PROF"}},
    StartText{&Lang3SG::LegendButton, {"LEGEND", "ЛЕГЕНДА", "EFSANE"}},
    StartText{&Lang3SG::ChampionButton, {"CHAMPION", "ЧЕМПИОН", "ŞAMPİYON"}},
    // Game screen.
    StartText{&Lang3SG::LangUndoButton, {"UNDO", "ОТМЕНА", "İPTAL"}},
    StartText{&Lang3SG::LangEraseButton, {"ERASE", "СТЕРЕТЬ", "SİLMEK"}},
    StartText{&Lang3SG::LangNotesButton, {"NOTES", "МЕТКИ", "NOTLAR"}},
    StartText{&Lang3SG::LangHintButton, {"HINTS", "ХОДЫ", "HAREKET"}},
    StartText{&Lang3SG::LangCrazyHintButton, {"HINTS", "ХОДЫ", "HAREKET"}},
    StartText{&Lang3SG::NoteOnOffText, {"OFF", "ВЫК", "OFF"}},
    StartText{&Lang3SG::MistakeText, {"Mistakes", "Ошибки", "Sakatat"}},
    StartText{&Lang3SG::ComText, {"", "", ""}},
    // Puzzle complete popup; the difficulty, times and hints are filled when it opens.
    StartText{&Lang3SG::PuzzleCompletePopupTitleText, {"SOLVED!", "РЕШЕНО!", "ÇÖZÜLDÜ!"}},
    StartText{&Lang3SG::PuzzleCompletePopupText1,
              {"You correctly solved the puzzle!", "Вы правильно решили головоломку!",
               "Bulmacayı doğru çözdün!"}},
    StartText{&Lang3SG::PuzzleCompletePopupText2, {"Difficulty:", "Сложность:", "Zorluk:"}},
    StartText{&Lang3SG::PuzzleCompletePopupText3, {"Time:", "Время:", "Zaman:"}},
    StartText{&Lang3SG::PuzzleCompletePopupText4, {"Best Time:", "Лучшее время:", "En iyi zaman:"}},
    StartText{&Lang3SG::PuzzleCompletePopupNewBestIndicator,
              {"NEW BEST!", "НОВЫЙ ЛУЧШИЙ!", "YENİ EN İYİSİ!"}},
    StartText{&Lang3SG::PuzzleCompletePopupNewGameButton, {"NEW GAME", "НОВАЯ ИГРА", "YENİ OYUN"}},
    StartText{&Lang3SG::PuzzleCompletePopupMainMenuButton,
              {"MAIN SCREEN", "ГЛАВНЫЙ ЭКРАН", "MAIN SCREEN"}},
    // Mistakes panel.
    StartText{&Lang3SG::TheEnd, {"THE END", "КОНЕЦ ИГРЫ", "SON"}},
    StartText{&Lang3SG::UndoMistakeReAd, {"CONTINUE", "ПРОДОЛЖИТЬ", "DEVAM ET"}},
    StartText{&Lang3SG::NewGameReAd, {"NEW GAME", "НОВАЯ ИГРА", "YENİ OYUN"}},
};

}  // namespace

// The span looks into a constant array that lives as long as the program, so a caller may keep it
// and need not copy the rows. Its length follows the array, whose size is deduced from the rows: a
// new row is picked up with no count to adjust. A row's field is only a member pointer and must be
// applied to a Lang3SG: for the row of WordLIGHT, glue.*field is glue.WordLIGHT, whose texts are
// "LIGHT", "СВЕТЛАЯ" and "BEYAZ". A field with no row here is not reached by a loop over this
// span.
std::span<const StartText> StartTexts() { return kStartTexts; }

}  // namespace Fenwold::Sudoku

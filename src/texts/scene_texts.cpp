#include "texts/scene_texts.h"

#include "texts/local_text.h"

namespace Fenwold::Sudoku {

OutOfHintsTexts OutOfHintsTextsFor(TextSet set) {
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

LargeTextTexts LargeTextTextsFor(TextSet set) {
    return InSet<LargeTextTexts>(set, {"Large Text", "Draw every text larger.", "OFF", "ON"},
                                 {"Крупный текст", "Показывать весь текст крупнее.", "ВЫК", "ВКЛ"},
                                 {"Büyük yazı", "Tüm yazıları daha büyük göster.", "", ""});
}

}  // namespace Fenwold::Sudoku

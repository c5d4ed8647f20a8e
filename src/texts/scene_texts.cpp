#include "texts/scene_texts.h"

namespace Fenwold::Sudoku {

OutOfHintsTexts OutOfHintsTextsFor(TextSet set) {
    switch (set) {
        case TextSet::Russian:
            return {"ХОДЫ ЗАКОНЧИЛИСЬ", "Решите головоломку, чтобы получить новый ход."};
        case TextSet::Turkish:
            return {"HAREKET KALMADI", "Yeni bir hareket için bir bulmaca çözün."};
        case TextSet::English:
            break;
    }
    return {"OUT OF HINTS", "Solve a puzzle to earn another hint."};
}

ExitConfirmTexts ExitConfirmTextsFor(TextSet set) {
    switch (set) {
        case TextSet::Russian:
            return {"ВЫЙТИ ИЗ ИГРЫ?", "ДА", "НЕТ"};
        case TextSet::Turkish:
            return {"OYUNDAN ÇIKILSIN MI?", "EVET", "HAYIR"};
        case TextSet::English:
            break;
    }
    return {"EXIT THE GAME?", "YES", "NO"};
}

LargeTextTexts LargeTextTextsFor(TextSet set) {
    switch (set) {
        case TextSet::Russian:
            return {"Крупный текст", "Показывать весь текст крупнее.", "ВЫК", "ВКЛ"};
        case TextSet::Turkish:
            return {"Büyük yazı", "Tüm yazıları daha büyük göster.", "", ""};
        case TextSet::English:
            break;
    }
    return {"Large Text", "Draw every text larger.", "OFF", "ON"};
}

}  // namespace Fenwold::Sudoku

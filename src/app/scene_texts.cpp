#include "app/scene_texts.h"

#include "board/screen_layouts.h"
#include "engine/ui/drawable.h"

namespace Fenwold::Sudoku {

OutOfHintsTexts OutOfHintsTextsFor(TextSet set) {
    switch (set) {
        case TextSet::Russian:
            return {"ХОДЫ ЗАКОНЧИЛИСЬ", "Решите головоломку, чтобы получить новый ход."};
        case TextSet::Turkish:
            return {"HAREKET KALMADI", "Yeni bir hareket için bir bulmaca çözün."};
        case TextSet::English: break;
    }
    return {"OUT OF HINTS", "Solve a puzzle to earn another hint."};
}

void WriteExitConfirmTexts(const ExitConfirmLayout& layout, TextSet set) {
    struct Texts {
        const char* question;
        const char* yes;
        const char* no;
    };
    const Texts texts = set == TextSet::Russian   ? Texts{"ВЫЙТИ ИЗ ИГРЫ?", "ДА", "НЕТ"}
                        : set == TextSet::Turkish ? Texts{"OYUNDAN ÇIKILSIN MI?", "EVET", "HAYIR"}
                                                  : Texts{"EXIT THE GAME?", "YES", "NO"};
    if (layout.titleText) layout.titleText->text = texts.question;
    if (layout.yesText) layout.yesText->text = texts.yes;
    if (layout.noText) layout.noText->text = texts.no;
}

}  // namespace Fenwold::Sudoku

/*
 * Holds short interface texts in Russian, Turkish and English and picks among them by the given
 * TextSet. The hint texts are returned to the caller, while the others are written straight into
 * the labels of a layout. Nothing is remembered between calls, so showing another language takes
 * another call with the new set.
 */
#include "app/scene_texts.h"

#include "board/screen_layouts.h"
#include "engine/ui/drawable.h"

namespace Fenwold::Sudoku {

OutOfHintsTexts OutOfHintsTextsFor(TextSet set) {
    // English leaves the switch and shares the final return, so a value outside the listed cases
    // also gets the English texts. The returned pointers refer to string literals, which live as
    // long as the program.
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

void WriteExitConfirmTexts(const ExitConfirmLayout& layout, TextSet set) {
    struct Texts {
        const char* question;
        const char* yes;
        const char* no;
    };
    // Russian and Turkish are tested by name and everything else falls through to English, so a
    // new set would show English until it gets its own branch.
    const Texts texts = set == TextSet::Russian ? Texts{"ВЫЙТИ ИЗ ИГРЫ?", "ДА", "НЕТ"}
                        : set == TextSet::Turkish ? Texts{"OYUNDAN ÇIKILSIN MI?", "EVET", "HAYIR"}
                                                  : Texts{"EXIT THE GAME?", "YES", "NO"};
    // A missing label is skipped and the remaining ones are still written.
    if (layout.titleText) layout.titleText->text = texts.question;
    if (layout.yesText) layout.yesText->text = texts.yes;
    if (layout.noText) layout.noText->text = texts.no;
}

namespace {

// Field order matters, because the rows below are filled by position: header, description, off,
// on.
struct RowTexts {
    const char* header;
    const char* description;
    const char* off;
    const char* on;
};

// The switch's ends as the glue writes the other rows'.
void WriteRow(const GameSettingsLayout::Row& row, const RowTexts& texts) {
    if (row.headerText) row.headerText->text = texts.header;
    if (row.descriptionText) row.descriptionText->text = texts.description;
    if (row.toggle.offText) row.toggle.offText->text = texts.off;
    if (row.toggle.onText) row.toggle.onText->text = texts.on;
}

}  // namespace

void WriteLargeTextTexts(const GameSettingsLayout& layout, TextSet set) {
    WriteRow(layout.largeText,
             set == TextSet::Russian
                 ? RowTexts{"Крупный текст", "Показывать весь текст крупнее.", "ВЫК", "ВКЛ"}
             : set == TextSet::Turkish
                 ? RowTexts{"Büyük yazı", "Tüm yazıları daha büyük göster.", "", ""}
                 : RowTexts{"Large Text", "Draw every text larger.", "OFF", "ON"});
}

void WriteHighlightNotesTexts(const GameSettingsLayout& layout, TextSet set) {
    // The compiler joins the adjacent literals of a description into one string, so the space that
    // ends a piece is needed: without it "in the " and "notes of" would run together.
    WriteRow(layout.highlightNotes,
             set == TextSet::Russian
                 ? RowTexts{"Подсветка меток",
                            "Когда выбрана ячейка с цифрой, отмечать эту цифру в метках всех "
                            "ячеек.",
                            "ВЫК", "ВКЛ"}
             : set == TextSet::Turkish
                 ? RowTexts{"Etiketleri vurgula",
                            "Rakamlı bir hücre seçildiğinde o rakamı tüm hücrelerin "
                            "etiketlerinde işaretle.",
                            "", ""}
                 : RowTexts{"Highlight Notes",
                            "When a cell with a number is selected, mark that number in the "
                            "notes of every cell.",
                            "OFF", "ON"});
}

}  // namespace Fenwold::Sudoku

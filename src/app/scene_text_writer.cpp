/*
 * Looks up the texts of a language set and puts them into the labels of the exit confirmation and
 * of two game settings rows.
 */
#include "app/scene_text_writer.h"

#include "board/screen_layouts.h"
#include "engine/ui/drawable.h"
#include "texts/scene_texts.h"

namespace Fenwold::Sudoku {

void WriteExitConfirmTexts(const ExitConfirmLayout& layout, TextSet set) {
    const ExitConfirmTexts texts = ExitConfirmTextsFor(set);
    // Each label is tested by itself, so a layout that lacks one still gets the others.
    if (layout.titleText) layout.titleText->text = texts.question;
    if (layout.yesText) layout.yesText->text = texts.yes;
    if (layout.noText) layout.noText->text = texts.no;
}

namespace {
void WriteRow(const GameSettingsLayout::Row& row, const SettingRowTexts& texts) {
    if (row.headerText) row.headerText->text = texts.header;
    if (row.descriptionText) row.descriptionText->text = texts.description;
    if (row.toggle.offText) row.toggle.offText->text = texts.off;
    if (row.toggle.onText) row.toggle.onText->text = texts.on;
}
}  // namespace

void WriteOwnSettingTexts(const GameSettingsLayout& layout, TextSet set) {
    WriteRow(layout.largeText, LargeTextTextsFor(set));
    // Both rows share WriteRow; only the looked-up texts differ.
    WriteRow(layout.highlightNotes, HighlightNotesTextsFor(set));
}

}  // namespace Fenwold::Sudoku

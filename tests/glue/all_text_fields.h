/*
 * Pairs pointers to members of Lang3SG with their names, so that one loop can reach each listed
 * label of any Lang3SG object. LangScene walks the list before the start and hangs a label on each
 * field; the start tests walk it again to read what was written and to match it with StartTexts().
 * A field that gains a start-time text needs an entry here as well as a row in that table, because
 * the tests also compare the two sizes.
 */
#pragma once
// Every field of Lang3SG whose label gets a start-time text, listed apart from the table
// the component writes from, so a row missing there shows up.

#include <array>
#include <string_view>

#include "glue/lang3sg.h"

namespace Fenwold::Sudoku::testing {

// An entry refers to no object: the caller picks the Lang3SG, so the same entry serves for filling
// a scene and for checking it.
struct TextField {
    // Applied as lang.*field.member, which yields the field itself, so it can be assigned as well
    // as read.
    Lang3SG::Object Lang3SG::*member;
    // Becomes the name of the label object in the scene and identifies the field in a failed
    // check. It is only a view, so it must point to text that outlives the list, as the literals
    // below do.
    std::string_view name;
};

// The length is deduced from the entries, so adding one needs no count to be changed, but each
// must be spelled out as a TextField for the deduction to work. Order carries no meaning, since
// rows are looked up by member. ComText belongs here although its text is empty: writing it still
// replaces what the scene held.
inline constexpr std::array kAllTextFields{
    TextField{&Lang3SG::WordS, "WordS"},
    TextField{&Lang3SG::WordU, "WordU"},
    TextField{&Lang3SG::WordD, "WordD"},
    TextField{&Lang3SG::WordO, "WordO"},
    TextField{&Lang3SG::WordK, "WordK"},
    TextField{&Lang3SG::WordU2, "WordU2"},
    TextField{&Lang3SG::WordNewGame, "WordNewGame"},
    TextField{&Lang3SG::WordContinue, "WordContinue"},
    TextField{&Lang3SG::WordSelectATheme, "WordSelectATheme"},
    TextField{&Lang3SG::WordLIGHT, "WordLIGHT"},
    TextField{&Lang3SG::WordDARK, "WordDARK"},
    TextField{&Lang3SG::WordStatistics, "WordStatistics"},
    TextField{&Lang3SG::LangHeaderText, "LangHeaderText"},
    TextField{&Lang3SG::LangMusicText, "LangMusicText"},
    TextField{&Lang3SG::LangSoundEffectsText, "LangSoundEffectsText"},
    TextField{&Lang3SG::LangGameSettingsButton, "LangGameSettingsButton"},
    TextField{&Lang3SG::LangOff, "LangOff"},
    TextField{&Lang3SG::LangOn, "LangOn"},
    TextField{&Lang3SG::LangOff2, "LangOff2"},
    TextField{&Lang3SG::LangOn2, "LangOn2"},
    TextField{&Lang3SG::LangHeaderText2, "LangHeaderText2"},
    TextField{&Lang3SG::LangHeader1, "LangHeader1"},
    TextField{&Lang3SG::LangDescription1, "LangDescription1"},
    TextField{&Lang3SG::LangOffText1, "LangOffText1"},
    TextField{&Lang3SG::LangOnText1, "LangOnText1"},
    TextField{&Lang3SG::LangHeader2, "LangHeader2"},
    TextField{&Lang3SG::LangDescription2, "LangDescription2"},
    TextField{&Lang3SG::LangOffText2, "LangOffText2"},
    TextField{&Lang3SG::LangOnText2, "LangOnText2"},
    TextField{&Lang3SG::LangHeader3, "LangHeader3"},
    TextField{&Lang3SG::LangDescription3, "LangDescription3"},
    TextField{&Lang3SG::LangOffText3, "LangOffText3"},
    TextField{&Lang3SG::LangOnText3, "LangOnText3"},
    TextField{&Lang3SG::LangHeaderText3, "LangHeaderText3"},
    TextField{&Lang3SG::LangMessage, "LangMessage"},
    TextField{&Lang3SG::LangEasyButton, "LangEasyButton"},
    TextField{&Lang3SG::LangMediumButton, "LangMediumButton"},
    TextField{&Lang3SG::LangHardButton, "LangHardButton"},
    TextField{&Lang3SG::LangExpertButton, "LangExpertButton"},
    TextField{&Lang3SG::MasterButton, "MasterButton"},
    TextField{&Lang3SG::ProButton, "ProButton"},
    TextField{&Lang3SG::LegendButton, "LegendButton"},
    TextField{&Lang3SG::ChampionButton, "ChampionButton"},
    TextField{&Lang3SG::LangUndoButton, "LangUndoButton"},
    TextField{&Lang3SG::LangEraseButton, "LangEraseButton"},
    TextField{&Lang3SG::LangNotesButton, "LangNotesButton"},
    TextField{&Lang3SG::LangHintButton, "LangHintButton"},
    TextField{&Lang3SG::LangCrazyHintButton, "LangCrazyHintButton"},
    TextField{&Lang3SG::NoteOnOffText, "NoteOnOffText"},
    TextField{&Lang3SG::MistakeText, "MistakeText"},
    TextField{&Lang3SG::ComText, "ComText"},
    TextField{&Lang3SG::PuzzleCompletePopupTitleText, "PuzzleCompletePopupTitleText"},
    TextField{&Lang3SG::PuzzleCompletePopupText1, "PuzzleCompletePopupText1"},
    TextField{&Lang3SG::PuzzleCompletePopupText2, "PuzzleCompletePopupText2"},
    TextField{&Lang3SG::PuzzleCompletePopupText3, "PuzzleCompletePopupText3"},
    TextField{&Lang3SG::PuzzleCompletePopupText4, "PuzzleCompletePopupText4"},
    TextField{&Lang3SG::PuzzleCompletePopupNewBestIndicator, "PuzzleCompletePopupNewBestIndicator"},
    TextField{&Lang3SG::PuzzleCompletePopupNewGameButton, "PuzzleCompletePopupNewGameButton"},
    TextField{&Lang3SG::PuzzleCompletePopupMainMenuButton, "PuzzleCompletePopupMainMenuButton"},
    TextField{&Lang3SG::TheEnd, "TheEnd"},
    TextField{&Lang3SG::UndoMistakeReAd, "UndoMistakeReAd"},
    TextField{&Lang3SG::NewGameReAd, "NewGameReAd"},
};

}  // namespace Fenwold::Sudoku::testing

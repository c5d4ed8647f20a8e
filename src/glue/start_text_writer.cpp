/*
 * Connects the ids of the start texts to the fields of Lang3SG and fills the labels found there.
 * WriteStartTexts goes through the table from StartTexts() in order, asks StartTextField which
 * field belongs to the entry's id, reads that field from the glue it was given, and puts the
 * entry's text for the chosen set into the object's Label. The table therefore needs to know
 * nothing of Lang3SG, and this mapping is what ties the two together. Nothing is kept between
 * calls, so a later call with another set writes the labels again.
 */
#include "glue/start_text_writer.h"

#include "engine/scene_object.h"
#include "engine/ui/drawable.h"

namespace Fenwold::Sudoku {

// Returns a pointer to a data member, not an object: it says which field to read, and gives a
// value only when applied to a Lang3SG with .* as WriteStartTexts does. The mapping can thus be
// asked for without a glue at hand, and an object assigned to the field later is still found. The
// switch has no default label on purpose of the check below: a default would count as handling a
// forgotten id.
Lang3SG::Object Lang3SG::*StartTextField(StartTextId id) {
    // Every id has its case: a new one left out here fails to compile.
    switch (id) {
        case StartTextId::WordS:
            return &Lang3SG::WordS;
        case StartTextId::WordU:
            return &Lang3SG::WordU;
        case StartTextId::WordD:
            return &Lang3SG::WordD;
        case StartTextId::WordO:
            return &Lang3SG::WordO;
        case StartTextId::WordK:
            return &Lang3SG::WordK;
        // The title's second U is a tile of its own, so it needs its own id and field; mapping
        // both ids to WordU would write one tile twice and leave the other untouched.
        case StartTextId::WordU2:
            return &Lang3SG::WordU2;
        case StartTextId::WordNewGame:
            return &Lang3SG::WordNewGame;
        case StartTextId::WordContinue:
            return &Lang3SG::WordContinue;
        case StartTextId::WordSelectATheme:
            return &Lang3SG::WordSelectATheme;
        case StartTextId::WordLIGHT:
            return &Lang3SG::WordLIGHT;
        case StartTextId::WordDARK:
            return &Lang3SG::WordDARK;
        case StartTextId::WordStatistics:
            return &Lang3SG::WordStatistics;
        case StartTextId::LangHeaderText:
            return &Lang3SG::LangHeaderText;
        case StartTextId::LangMusicText:
            return &Lang3SG::LangMusicText;
        case StartTextId::LangSoundEffectsText:
            return &Lang3SG::LangSoundEffectsText;
        case StartTextId::LangGameSettingsButton:
            return &Lang3SG::LangGameSettingsButton;
        // The numbered Off and On ids belong to separate fields, so each switch end is written by
        // its own entry even where the words are the same.
        case StartTextId::LangOff:
            return &Lang3SG::LangOff;
        case StartTextId::LangOn:
            return &Lang3SG::LangOn;
        case StartTextId::LangOff2:
            return &Lang3SG::LangOff2;
        case StartTextId::LangOn2:
            return &Lang3SG::LangOn2;
        case StartTextId::LangHeaderText2:
            return &Lang3SG::LangHeaderText2;
        case StartTextId::LangHeader1:
            return &Lang3SG::LangHeader1;
        case StartTextId::LangDescription1:
            return &Lang3SG::LangDescription1;
        case StartTextId::LangOffText1:
            return &Lang3SG::LangOffText1;
        case StartTextId::LangOnText1:
            return &Lang3SG::LangOnText1;
        case StartTextId::LangHeader2:
            return &Lang3SG::LangHeader2;
        case StartTextId::LangDescription2:
            return &Lang3SG::LangDescription2;
        case StartTextId::LangOffText2:
            return &Lang3SG::LangOffText2;
        case StartTextId::LangOnText2:
            return &Lang3SG::LangOnText2;
        case StartTextId::LangHeader3:
            return &Lang3SG::LangHeader3;
        case StartTextId::LangDescription3:
            return &Lang3SG::LangDescription3;
        case StartTextId::LangOffText3:
            return &Lang3SG::LangOffText3;
        case StartTextId::LangOnText3:
            return &Lang3SG::LangOnText3;
        case StartTextId::LangHeaderText3:
            return &Lang3SG::LangHeaderText3;
        case StartTextId::LangMessage:
            return &Lang3SG::LangMessage;
        case StartTextId::LangEasyButton:
            return &Lang3SG::LangEasyButton;
        case StartTextId::LangMediumButton:
            return &Lang3SG::LangMediumButton;
        case StartTextId::LangHardButton:
            return &Lang3SG::LangHardButton;
        case StartTextId::LangExpertButton:
            return &Lang3SG::LangExpertButton;
        case StartTextId::MasterButton:
            return &Lang3SG::MasterButton;
        case StartTextId::ProButton:
            return &Lang3SG::ProButton;
        case StartTextId::LegendButton:
            return &Lang3SG::LegendButton;
        case StartTextId::ChampionButton:
            return &Lang3SG::ChampionButton;
        case StartTextId::LangUndoButton:
            return &Lang3SG::LangUndoButton;
        case StartTextId::LangEraseButton:
            return &Lang3SG::LangEraseButton;
        case StartTextId::LangNotesButton:
            return &Lang3SG::LangNotesButton;
        case StartTextId::LangHintButton:
            return &Lang3SG::LangHintButton;
        // Two hint buttons have a field each, and both are written whichever of them is shown.
        case StartTextId::LangCrazyHintButton:
            return &Lang3SG::LangCrazyHintButton;
        case StartTextId::NoteOnOffText:
            return &Lang3SG::NoteOnOffText;
        case StartTextId::MistakeText:
            return &Lang3SG::MistakeText;
        case StartTextId::ComText:
            return &Lang3SG::ComText;
        case StartTextId::PuzzleCompletePopupTitleText:
            return &Lang3SG::PuzzleCompletePopupTitleText;
        case StartTextId::PuzzleCompletePopupText1:
            return &Lang3SG::PuzzleCompletePopupText1;
        case StartTextId::PuzzleCompletePopupText2:
            return &Lang3SG::PuzzleCompletePopupText2;
        case StartTextId::PuzzleCompletePopupText3:
            return &Lang3SG::PuzzleCompletePopupText3;
        case StartTextId::PuzzleCompletePopupText4:
            return &Lang3SG::PuzzleCompletePopupText4;
        case StartTextId::PuzzleCompletePopupNewBestIndicator:
            return &Lang3SG::PuzzleCompletePopupNewBestIndicator;
        case StartTextId::PuzzleCompletePopupNewGameButton:
            return &Lang3SG::PuzzleCompletePopupNewGameButton;
        case StartTextId::PuzzleCompletePopupMainMenuButton:
            return &Lang3SG::PuzzleCompletePopupMainMenuButton;
        case StartTextId::TheEnd:
            return &Lang3SG::TheEnd;
        case StartTextId::UndoMistakeReAd:
            return &Lang3SG::UndoMistakeReAd;
        case StartTextId::NewGameReAd:
            return &Lang3SG::NewGameReAd;
    }
    // Reached only by a value that matches no case, such as a number cast to StartTextId. Null is
    // the answer the caller tests for, so such an entry is skipped.
    return nullptr;
}

// Text is replaced without looking at what the label held, and one entry that cannot be written
// does not stop those after it. Should two ids ever lead to the same label, the later entry in the
// table would win.
void WriteStartTexts(Lang3SG& glue, TextSet set) {
    for (const StartText& entry : StartTexts()) {
        // For the id WordK the field is &Lang3SG::WordK, so glue.*field below reads glue.WordK.
        Lang3SG::Object Lang3SG::*field = StartTextField(entry.id);
        // A null member pointer must not be applied to an object, hence the test before .* is
        // used.
        SceneObject* object = field ? glue.*field : nullptr;
        if (Label* label = object ? object->GetComponent<Label>() : nullptr)
            label->text = entry.text.In(set);
    }
}

}  // namespace Fenwold::Sudoku

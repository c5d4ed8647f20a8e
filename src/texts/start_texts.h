#pragma once
// The fixed interface texts written once at start, each for one label of the scene. An id
// names the label (after the glue's field that holds it); the glue maps ids to its fields.

#include <cstddef>
#include <span>

#include "texts/local_text.h"

namespace Fenwold::Sudoku {

enum class StartTextId {
    // Title and main screen.
    WordS,
    WordU,
    WordD,
    WordO,
    WordK,
    WordU2,
    WordNewGame,
    WordContinue,
    WordSelectATheme,
    WordLIGHT,
    WordDARK,
    WordStatistics,
    // Settings popup.
    LangHeaderText,
    LangMusicText,
    LangSoundEffectsText,
    LangGameSettingsButton,
    LangOff,
    LangOn,
    LangOff2,
    LangOn2,
    // Game settings popup.
    LangHeaderText2,
    LangHeader1,
    LangDescription1,
    LangOffText1,
    LangOnText1,
    LangHeader2,
    LangDescription2,
    LangOffText2,
    LangOnText2,
    LangHeader3,
    LangDescription3,
    LangOffText3,
    LangOnText3,
    // Difficulty choice.
    LangHeaderText3,
    LangMessage,
    LangEasyButton,
    LangMediumButton,
    LangHardButton,
    LangExpertButton,
    MasterButton,
    ProButton,
    LegendButton,
    ChampionButton,
    // Game screen.
    LangUndoButton,
    LangEraseButton,
    LangNotesButton,
    LangHintButton,
    LangCrazyHintButton,
    NoteOnOffText,
    MistakeText,
    ComText,
    // Puzzle complete popup.
    PuzzleCompletePopupTitleText,
    PuzzleCompletePopupText1,
    PuzzleCompletePopupText2,
    PuzzleCompletePopupText3,
    PuzzleCompletePopupText4,
    PuzzleCompletePopupNewBestIndicator,
    PuzzleCompletePopupNewGameButton,
    PuzzleCompletePopupMainMenuButton,
    // Mistakes panel.
    TheEnd,
    UndoMistakeReAd,
    NewGameReAd,
};

inline constexpr std::size_t kStartTextCount =
    static_cast<std::size_t>(StartTextId::NewGameReAd) + 1;

struct StartText {
    StartTextId id;
    LocalText text;
};

// In the order they are written: the ids' order, each once.
std::span<const StartText> StartTexts();

}  // namespace Fenwold::Sudoku

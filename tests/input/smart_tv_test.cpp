/*
 * Drives the remote navigation over a small scene and checks where the focus lands, which buttons
 * get pressed and what the navigation's own fields hold. A press of a key is one whole frame, so a
 * change made to the scene beforehand and the key that follows are often handled in the same
 * frame. Focused() reads the event system, while TakePresses() hands over the recorded presses and
 * empties the list, so its place among the key presses matters. The scene has to be finished
 * before its first frame; StartedTv does both, and the start-up tests use the bare fixture to see
 * that first frame themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/key_code.h"
#include "tv_scene_fixture.h"

namespace Fenwold {
namespace {

using testing::Down;
using testing::Left;
using testing::Ok;
using testing::Right;
using testing::TvSceneFixture;
using testing::Up;
using Names = std::vector<std::string>;

// A scene that has been through start-up, with the press list emptied so that a test sees just the
// presses it causes.
struct StartedTv : TvSceneFixture {
    StartedTv() {
        scene.FinishBuild();
        Frame();
        TakePresses();
    }
    // On the game screen with the focus entered at cell 1.
    void EnterGame() {
        // The first entering presses cell 1 as well as focusing it. That press is dropped here,
        // otherwise it would turn up in the expectations of the callers.
        ShowGame();
        Frame();
        TakePresses();
    }
    // The focus on cell `tag` of the board, moved there with the keys.
    void GoToCell(int tag) {
        EnterGame();
        // Tags run row by row from 1 to 81. Tag 41 needs 40 / 9 = 4 presses down and 40 % 9 = 4 to
        // the right. The count starts from cell 1, so this works on a fresh fixture but not after
        // a visit that left the focus elsewhere.
        Press(Down, (tag - 1) / 9);
        Press(Right, (tag - 1) % 9);
        TakePresses();
    }
};

// Start-up.

TEST(SmartTV, StartFocusesNewGameAndHidesTheImagesOfThreeMenuButtons) {
    TvSceneFixture f;
    f.scene.FinishBuild();
    f.Frame();
    EXPECT_EQ(f.Focused(), "NewGame");
    EXPECT_EQ(f.tv.NumButton, SmartTV::NewGameCode);
    for (Button* button : {f.tv.SettingsButton, f.tv.StatsButton, f.tv.ThemeButton})
        EXPECT_FALSE(button->GetComponent<Image>()->enabled) << button->Object().Name();
    EXPECT_TRUE(f.tv.NewGameButton->GetComponent<Image>()->enabled);
    // Start-up moves the focus without pressing anything, unlike entering the board.
    EXPECT_TRUE(f.presses.empty());
}

TEST(SmartTV, StartWithTheDifficultyChoiceOpenFocusesEasy) {
    TvSceneFixture f;
    // Opened before the first frame, so start-up itself must prefer the popup to the menu behind
    // it.
    f.tv.SelectDifficultyPopup->SetActive(true);
    f.scene.FinishBuild();
    f.Frame();
    EXPECT_EQ(f.Focused(), "Easy");
    EXPECT_EQ(f.tv.NumButton, SmartTV::EasyCode);
}

// Main menu.

TEST(SmartTV, MainMenuTogglesBetweenNewGameAndContinueWithEveryDirection) {
    StartedTv f;
    // Two presses of one key make a round trip, which puts the next direction back at New Game.
    for (KeyCode key : {Up, Down, Left, Right}) {
        f.Press(key);
        EXPECT_EQ(f.Focused(), "Continue") << KeyName(key);
        EXPECT_EQ(f.tv.NumButton, SmartTV::ContinueCode);
        f.Press(key);
        EXPECT_EQ(f.Focused(), "NewGame") << KeyName(key);
        EXPECT_EQ(f.tv.NumButton, SmartTV::NewGameCode);
    }
    // The moves leave no trace in the list: OK records New Game, Down just moves, and the second
    // OK records Continue.
    f.Press(Ok);
    f.Press(Down);
    f.Press(Ok);
    EXPECT_EQ(f.TakePresses(), (Names{"NewGame", "Continue"}));
}

TEST(SmartTV, WithoutAGameInProgressTheFocusStaysOnNewGame) {
    StartedTv f;
    f.tv.ContinueButton->Object().SetActive(false);
    // With Continue inactive there is nowhere to go, so a move must neither focus the inactive
    // button nor lose the focus.
    for (KeyCode key : {Up, Down, Left, Right}) f.Press(key);
    EXPECT_EQ(f.Focused(), "NewGame");
    f.Press(Ok);
    EXPECT_EQ(f.TakePresses(), (Names{"NewGame"}));
}

TEST(SmartTV, MainMenuStartsAgainOnNewGameFromAnyOtherCode) {
    // Codes of other views (an action, a difficulty, the back button left behind by the
    // back key) must not leave the menu without a focus the keys can move.
    for (float code : {SmartTV::UndoCode, SmartTV::MasterCode, SmartTV::BackPressedCode,
                       SmartTV::BackCode, 0.0f}) {
        StartedTv f;
        // Overwritten after start-up, so the menu meets the foreign code in the frame of the key.
        // That one frame goes back to New Game and then applies Down, which is why Continue is
        // expected.
        f.tv.NumButton = code;
        f.Press(Down);
        EXPECT_EQ(f.Focused(), "Continue") << code;
        EXPECT_EQ(f.tv.NumButton, SmartTV::ContinueCode) << code;
    }
}

// Difficulty choice.

TEST(SmartTV, DifficultyChoiceIsARingOfNineEntries) {
    StartedTv f;
    f.tv.SelectDifficultyPopup->SetActive(true);
    f.Frame();  // a code outside the ring starts on easy
    EXPECT_EQ(f.Focused(), "Easy");
    // Listed from the entry after Easy, so nine presses of Down come full circle and end where
    // they began.
    const Names ring{"Medium", "Hard",     "Expert", "Master", "Pro",
                     "Legend", "Champion", "X",      "Easy"};
    for (const std::string& expected : ring) {
        f.Press(Down);
        EXPECT_EQ(f.Focused(), expected);
    }
    // Right steps like Down and Left like Up, so these two cancel out and leave the focus on Easy.
    f.Press(Right);
    EXPECT_EQ(f.Focused(), "Medium");
    f.Press(Left);
    f.Press(Up);  // from easy to close
    EXPECT_EQ(f.Focused(), "X");
    EXPECT_EQ(f.tv.NumButton, SmartTV::CloseCode);
    // Backwards from X: Champion, Legend, Pro.
    f.Press(Up, 3);
    EXPECT_EQ(f.Focused(), "Pro");
    EXPECT_EQ(f.tv.NumButton, SmartTV::ProCode);
    f.Press(Ok);
    EXPECT_EQ(f.TakePresses(), (Names{"Pro"}));
}

TEST(SmartTV, TheDifficultyChoiceWinsOverTheMainMenuBehindIt) {
    StartedTv f;
    f.tv.SelectDifficultyPopup->SetActive(true);
    f.Press(Ok);  // focus moves to easy first, then OK presses it
    EXPECT_EQ(f.TakePresses(), (Names{"Easy"}));
}

// The board.

struct BoardMove {
    int fromTag;
    KeyCode key;
    int toTag;          // TagBoard afterwards
    int32_t area;       // BottomMenu afterwards
    const char* focus;  // focused button afterwards
};

TEST(SmartTV, BoardMovesStopAtItsEdgesAndLeaveAtTheTopAndBottom) {
    // Left and Right follow the tags across row ends, so 9 and 10 are neighbours, and they stop at
    // 1 and 81. Up and Down keep the column: 50 - 9 = 41, 72 + 9 = 81. A key that leaves the board
    // changes BottomMenu but not TagBoard, which remains the cell to come back to.
    const BoardMove moves[] = {
        {9, Right, 10, SmartTV::BoardArea, "cell 10"},  // the start of the next row
        {10, Left, 9, SmartTV::BoardArea, "cell 9"},
        {81, Right, 81, SmartTV::BoardArea, "cell 81"},
        {1, Left, 1, SmartTV::BoardArea, "cell 1"},
        {5, Down, 14, SmartTV::BoardArea, "cell 14"},
        {50, Up, 41, SmartTV::BoardArea, "cell 41"},
        {72, Down, 81, SmartTV::BoardArea, "cell 81"},
        {73, Down, 73, SmartTV::ActionRow, "Undo"},
        {81, Down, 81, SmartTV::ActionRow, "Undo"},
        {1, Up, 1, SmartTV::BackArea, "Back"},
        {9, Up, 9, SmartTV::BackArea, "Back"},
        {10, Up, 1, SmartTV::BoardArea, "cell 1"},
    };
    for (const BoardMove& m : moves) {
        // A fresh scene for each move, because GoToCell counts from cell 1 and an earlier move may
        // have left the board.
        StartedTv f;
        f.GoToCell(m.fromTag);
        ASSERT_EQ(f.tv.TagBoard, m.fromTag);
        f.Press(m.key);
        const std::string where = std::to_string(m.fromTag) + " " + KeyName(m.key);
        EXPECT_EQ(f.tv.TagBoard, m.toTag) << where;
        EXPECT_EQ(f.tv.BottomMenu, m.area) << where;
        EXPECT_EQ(f.Focused(), m.focus) << where;
        // A move inside the board presses the new cell, which selects it.
        EXPECT_EQ(f.selectedCell, m.area == SmartTV::BoardArea ? m.toTag : m.fromTag) << where;
    }
}

TEST(SmartTV, TheFirstFrameOnTheGameScreenFocusesAndSelectsCellOne) {
    StartedTv f;
    f.ShowGame();
    f.Press(Right);  // entering and the move happen in the same frame
    // Cell 1 is pressed even though the focus passes straight on to cell 2, and the order shows
    // that entering comes before the move.
    EXPECT_EQ(f.TakePresses(), (Names{"cell 1", "cell 2"}));
    EXPECT_EQ(f.Focused(), "cell 2");
    EXPECT_EQ(f.selectedCell, 2);
}

TEST(SmartTV, FromTheBackButtonDownReturnsToTheSameCell) {
    StartedTv f;
    f.GoToCell(7);
    f.Press(Up);
    EXPECT_EQ(f.Focused(), "Back");
    EXPECT_EQ(f.tv.NumButton, SmartTV::BackCode);
    // These keys must leave both the focus and the remembered cell alone, which the Down after
    // them confirms.
    for (KeyCode ignored : {Up, Left, Right}) f.Press(ignored);
    EXPECT_EQ(f.Focused(), "Back");
    f.Press(Down);
    EXPECT_EQ(f.Focused(), "cell 7");
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::BoardArea);
    // Coming back presses the cell again, so it is selected anew. Back had the focus but was not
    // pressed.
    EXPECT_EQ(f.TakePresses(), (Names{"cell 7"}));
}

TEST(SmartTV, OkOnTheBackButtonPressesItAndTheNextVisitStartsAtCellOne) {
    StartedTv f;
    f.GoToCell(5);
    f.Press(Up);
    f.Press(Ok);
    EXPECT_EQ(f.TakePresses(), (Names{"Back"}));
    EXPECT_EQ(f.tv.NumButton, SmartTV::BackPressedCode);
    // Pressing Back resets the board's state: the cell returns to 1 and the area to NotEntered, so
    // the next visit goes through entering again.
    EXPECT_EQ(f.tv.TagBoard, 1);
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::NotEntered);
    f.ShowMain();
    f.Frame();
    EXPECT_EQ(f.Focused(), "NewGame");  // 999 is past the menu's codes
    f.EnterGame();
    EXPECT_EQ(f.Focused(), "cell 1");
    EXPECT_EQ(f.selectedCell, 1);
}

TEST(SmartTV, LeavingOtherwiseKeepsTheFocusForTheNextVisit) {
    StartedTv f;
    f.GoToCell(40);
    // The screens are swapped without the back button, so cell 40 stays remembered. On the return
    // nothing is entered anew: Right goes from 40 to 41, and neither cell 1 nor cell 40 is
    // pressed.
    f.ShowMain();
    f.Frame();
    f.ShowGame();
    f.Press(Right);
    EXPECT_EQ(f.Focused(), "cell 41");
    EXPECT_EQ(f.TakePresses(), (Names{"cell 41"}));
}

// The number row.

TEST(SmartTV, OkOnACellGoesToTheFirstVisibleNumberAndOkThereEntersIt) {
    StartedTv f;
    f.GoToCell(12);
    // Hiding makes a number transparent through its group opacity; the object stays active. The
    // search starts at 101, passes 101 and 102 and stops at 103, the tag of number 3.
    f.HideNumber(1);
    f.HideNumber(2);
    f.Press(Ok);
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::NumberRow);
    EXPECT_EQ(f.tv.BottomButton, 103);
    EXPECT_EQ(f.Focused(), "number 3");
    EXPECT_EQ(f.TakePresses(), (Names{"cell 12"}));
    f.Press(Ok);
    EXPECT_EQ(f.TakePresses(), (Names{"number 3"}));
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::BoardArea);
    EXPECT_EQ(f.Focused(), "cell 12");  // focused, not pressed again
}

TEST(SmartTV, WithEveryNumberHiddenOkOnACellFocusesUndo) {
    StartedTv f;
    f.GoToCell(3);
    // With no number left to stop at, the search falls through to the action row, so the focus
    // does not end on a hidden button.
    for (int n = 1; n <= 9; ++n) f.HideNumber(n);
    f.Press(Ok);
    EXPECT_EQ(f.Focused(), "Undo");
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::ActionRow);
    EXPECT_EQ(f.tv.NumButton, SmartTV::UndoCode);
}

TEST(SmartTV, TheNumberRowWrapsAndSkipsHiddenNumbersButNotPastItsEnds) {
    StartedTv f;
    // The first step from an end wraps, 101 to 109 or 109 to 101. If it lands on a hidden number,
    // the search goes on in the key's direction but does not wrap a second time.
    f.GoToCell(1);
    f.HideNumber(2);
    f.HideNumber(9);
    f.Press(Ok);
    EXPECT_EQ(f.Focused(), "number 1");
    f.Press(Right);
    EXPECT_EQ(f.Focused(), "number 3");  // 2 skipped
    f.Press(Left);
    EXPECT_EQ(f.Focused(), "number 1");
    f.Press(Left);
    EXPECT_EQ(f.Focused(), "number 8");  // wrapped to 9, hidden, searched leftwards
    // Number 9 is shown again so that the plain step from 8 to 9 and the wrap from 9 to 1 can both
    // be seen.
    f.HideNumber(9, false);
    f.Press(Right);
    EXPECT_EQ(f.Focused(), "number 9");
    f.Press(Right);
    EXPECT_EQ(f.Focused(), "number 1");  // 109 is followed by 101
    f.HideNumber(1);
    // Set by hand, because the focus was on number 1, which has just been hidden. Number 2 is
    // still hidden from above.
    f.tv.BottomButton = 109;
    f.Press(Right);  // wraps to the hidden 1, and the search runs on to 2, hidden
    EXPECT_EQ(f.Focused(), "number 3");
}

TEST(SmartTV, LeftFromTheOnlyVisibleNumberFindsItAgainOrRunsOffToUndo) {
    StartedTv f;
    f.GoToCell(1);
    for (int n = 2; n <= 9; ++n) f.HideNumber(n);
    f.Press(Ok);
    ASSERT_EQ(f.Focused(), "number 1");
    f.Press(Left);  // 9, 8 … 2 hidden, then 1
    EXPECT_EQ(f.Focused(), "number 1");
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::NumberRow);
    // Hidden while it has the focus. Left wraps to 9 and searches down as before, but now 1 does
    // not stop it and the search passes the end of the row.
    f.HideNumber(1);
    f.Press(Left);
    EXPECT_EQ(f.Focused(), "Undo");
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::ActionRow);
    EXPECT_EQ(f.tv.NumButton, SmartTV::UndoCode);
}

TEST(SmartTV, RunningOffEitherEndOfTheNumberRowStopsOnUndo) {
    // The key that runs off the row does not go on to move along the action row.
    struct Case {
        KeyCode key;
        int from;
        std::vector<int> hidden;
    };
    // From 8, Right lands on the hidden 9 and stops there, although 1 is visible: a search does
    // not wrap. From 1, Right passes eight hidden numbers to the same end. From 3, Left passes 2
    // and 1 and leaves at the other end.
    const Case cases[] = {{Right, 8, {9}}, {Right, 1, {2, 3, 4, 5, 6, 7, 8, 9}}, {Left, 3, {1, 2}}};
    for (const Case& c : cases) {
        StartedTv f;
        f.GoToCell(1);
        f.Press(Ok);
        // Walk to the starting number while the whole row is visible. Hiding first would make
        // these steps skip numbers and start the case in the wrong place.
        f.Press(Right, c.from - 1);
        for (int n : c.hidden) f.HideNumber(n);
        f.Press(c.key);
        EXPECT_EQ(f.Focused(), "Undo") << KeyName(c.key) << " from " << c.from;
        EXPECT_EQ(f.tv.BottomMenu, SmartTV::ActionRow);
        EXPECT_EQ(f.tv.NumButton, SmartTV::UndoCode);
    }
}

TEST(SmartTV, UpFromANumberFocusesTheActionAboveIt) {
    // Indexed by n - 1. Nine numbers share four actions: 1 and 2 lie under Undo, 3 to 5 under
    // Erase, 6 and 7 under Notes, 8 and 9 under Hint.
    const char* above[] = {"Undo",  "Undo",  "Erase", "Erase", "Erase",
                           "Notes", "Notes", "Hint",  "Hint"};
    for (int n = 1; n <= 9; ++n) {
        StartedTv f;
        f.GoToCell(1);
        f.Press(Ok);
        f.Press(Right, n - 1);
        ASSERT_EQ(f.Focused(), "number " + std::to_string(n));
        f.Press(Up);
        EXPECT_EQ(f.Focused(), above[n - 1]) << n;
        EXPECT_EQ(f.tv.BottomMenu, SmartTV::ActionRow);
        // Several numbers lead up to one action, so the way back cannot be worked out from the
        // action: from Erase, Down must return to 3, 4 or 5, whichever the focus came from.
        f.Press(Down);  // back to the same number
        EXPECT_EQ(f.Focused(), "number " + std::to_string(n));
        EXPECT_EQ(f.tv.BottomMenu, SmartTV::NumberRow);
    }
}

// The action row.

TEST(SmartTV, TheActionRowCyclesPressesAndLeavesUpToTheSameCell) {
    StartedTv f;
    // Cell 77 is in the last row (76 / 9 = 8 rows down), so a single Down leaves the board.
    f.GoToCell(77);
    f.Press(Down);
    ASSERT_EQ(f.Focused(), "Undo");
    Names seen;
    for (int i = 0; i < 4; ++i) {
        f.Press(Right);
        seen.push_back(f.Focused());
    }
    EXPECT_EQ(seen, (Names{"Erase", "Notes", "Hint", "Undo"}));
    seen.clear();
    for (int i = 0; i < 4; ++i) {
        f.Press(Left);
        seen.push_back(f.Focused());
    }
    EXPECT_EQ(seen, (Names{"Hint", "Notes", "Erase", "Undo"}));
    f.Press(Left);
    // The action row keeps the focus after OK, so a second OK repeats the action. A number, in
    // contrast, sends the focus back to its cell.
    f.Press(Ok);
    f.Press(Ok);
    EXPECT_EQ(f.TakePresses(), (Names{"Hint", "Hint"}));
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::ActionRow);
    f.Press(Up);
    EXPECT_EQ(f.TakePresses(), (Names{"cell 77"}));
    EXPECT_EQ(f.Focused(), "cell 77");
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::BoardArea);
}

// Views that take the keys, or none.

TEST(SmartTV, ControllerButtonsOfTheFirstControllerAndKeypadFiveActLikeTheRemote) {
    StartedTv f;
    // The middle cell has a neighbour on each side, so all four directions show: 15 goes right to
    // 42, 14 left, 13 down to 50, 12 up.
    f.GoToCell(41);
    f.Press(JoystickButton(1, 15));
    EXPECT_EQ(f.tv.TagBoard, 42);
    f.Press(JoystickButton(1, 14));
    EXPECT_EQ(f.tv.TagBoard, 41);
    f.Press(JoystickButton(1, 13));
    EXPECT_EQ(f.tv.TagBoard, 50);
    f.Press(JoystickButton(1, 12));
    EXPECT_EQ(f.tv.TagBoard, 41);
    f.Press(JoystickButton(2, 15));  // another controller's pad is not the remote
    f.Press(KeyCode::RightArrow);    // nor are the arrow keys on their own
    EXPECT_EQ(f.tv.TagBoard, 41);
    f.Press(KeyCode::Keypad5);
    EXPECT_EQ(f.tv.BottomMenu, SmartTV::NumberRow);
}

TEST(SmartTV, NothingRespondsUnderTheSettingsOrThemePopup) {
    // Pointers to members, because each popup belongs to a fixture that is made inside the loop.
    for (SceneObject* SmartTV::*popup : {&SmartTV::SettingsPopup, &SmartTV::SelectThemePopup}) {
        StartedTv f;
        (f.tv.*popup)->SetActive(true);
        for (KeyCode key : {Up, Down, Left, Right, Ok}) f.Press(key);
        EXPECT_EQ(f.Focused(), "NewGame") << (f.tv.*popup)->Name();
        EXPECT_EQ(f.tv.NumButton, SmartTV::NewGameCode);
        EXPECT_TRUE(f.TakePresses().empty()) << (f.tv.*popup)->Name();
    }
}

TEST(SmartTV, AFadingGameScreenDoesNotRespond) {
    StartedTv f;
    f.GoToCell(20);
    // Even 0.99 counts as fading: the keys wait for full opacity.
    for (float opacity : {0.5f, 0.99f}) {
        GroupOpacityOf(f.gameScreen).opacity = opacity;
        f.Press(Right);
        EXPECT_EQ(f.tv.TagBoard, 20) << opacity;
    }
    GroupOpacityOf(f.gameScreen).opacity = 1;
    // Full opacity of the game screen is not enough. The main screen must also have reached 0, and
    // a remaining 0.01 still holds the keys back.
    GroupOpacityOf(f.mainScreen).opacity = 0.01f;  // the main screen still fading out
    f.Press(Right);
    EXPECT_EQ(f.tv.TagBoard, 20);
    GroupOpacityOf(f.mainScreen).opacity = 0;
    f.Press(Right);
    EXPECT_EQ(f.tv.TagBoard, 21);
}

// The completion popup and the exit confirmation share one shape. The exit confirmation
// opens on no: its yes quits, so Escape, Escape, Enter must not end the game.

struct TwoButtonPanel {
    const char* name;
    // Functions that take the SmartTV, since the table exists before the scenes its panels belong
    // to.
    SceneObject* (*panel)(SmartTV&);
    // The field itself, by reference: 1 with the focus on the first button, 2 when the panel opens
    // on the second, and 0 after OK on the second.
    int32_t& (*focus)(SmartTV&);
    const char* first;
    const char* second;
    int32_t opensOn;  // 1 the first button, 2 the second
    const char* Opening() const { return opensOn == 2 ? second : first; }
};

// The lambdas capture nothing, so they convert to plain function pointers. Those for the focus
// spell out int32_t&, because a deduced return type would be a copy and would not match.
const TwoButtonPanel TwoButtonPanels[] = {
    {"completion", [](SmartTV& tv) { return tv.PuzzleCompletePopup; },
     [](SmartTV& tv) -> int32_t& { return tv.endGame; }, "NewGame2", "MainMenu2", 1},
    {"exit", [](SmartTV& tv) { return tv.GameExit; },
     [](SmartTV& tv) -> int32_t& { return tv.exit; }, "Yes", "No", 2},
};

TEST(SmartTV, TwoButtonPanelsToggleWithUpAndDownAndPressWithOk) {
    for (const TwoButtonPanel& p : TwoButtonPanels) {
        StartedTv f;
        f.EnterGame();
        p.panel(f.tv)->SetActive(true);
        f.Frame();
        EXPECT_EQ(f.Focused(), p.Opening()) << p.name;
        EXPECT_EQ(p.focus(f.tv), p.opensOn) << p.name;
        f.Press(Left);
        f.Press(Right);
        EXPECT_EQ(f.Focused(), p.Opening()) << p.name;
        f.Press(Down);
        EXPECT_NE(f.Focused(), p.Opening()) << p.name;
        f.Press(Up);
        EXPECT_EQ(f.Focused(), p.Opening()) << p.name;
        // Brings both panels to their first button, so the steps below serve both. The completion
        // popup is there already; the exit confirmation needs one move from No to Yes.
        if (p.opensOn == 2) f.Press(Down);
        EXPECT_EQ(f.Focused(), p.first) << p.name;
        f.Press(Ok);
        EXPECT_EQ(p.focus(f.tv), 1) << p.name;  // stays: the next time starts without a move
        // Up from the first button comes round to the second, as Down would.
        f.Press(Up);
        f.Press(Ok);
        EXPECT_EQ(p.focus(f.tv), 0) << p.name;
        EXPECT_EQ(f.TakePresses(), (Names{p.first, p.second})) << p.name;
        EXPECT_EQ(f.tv.TagBoard, 1) << p.name;  // the board behind took no key
    }
}

TEST(SmartTV, EveryOpeningOfATwoButtonPanelFocusesItsOpeningButtonAndClosingGivesTheFocusBack) {
    for (const TwoButtonPanel& p : TwoButtonPanels) {
        StartedTv f;
        f.GoToCell(12);
        f.TakePresses();
        // Opened twice, because the second opening shows whether a focus left over from the first
        // one leaks in.
        for (int opening = 0; opening < 2; ++opening) {
            p.panel(f.tv)->SetActive(true);
            f.Frame();
            EXPECT_EQ(f.Focused(), p.Opening()) << p.name << " " << opening;
            f.Press(Down);  // left on the other: the next opening starts where it did
            p.panel(f.tv)->SetActive(false);
            // Closing needs a frame but no key. The cell gets its focus back without being
            // pressed, or cell 12 would appear in the list checked at the end.
            f.Frame();
            EXPECT_EQ(f.Focused(), "cell 12") << p.name << " " << opening;
        }
        f.Press(Right);
        EXPECT_EQ(f.tv.TagBoard, 13) << p.name;
        EXPECT_EQ(f.TakePresses(), (Names{"cell 13"})) << p.name;  // neither answer pressed
    }
}

TEST(SmartTV, TheExitConfirmationTakesTheKeysBeforeEveryOtherView) {
    StartedTv f;
    f.tv.SelectDifficultyPopup->SetActive(true);
    f.tv.GameExit->SetActive(true);
    // Both panels are open and neither has had a frame yet, so one frame has to choose the panel,
    // focus its opening button and press it.
    f.Press(Ok);
    EXPECT_EQ(f.TakePresses(), (Names{"No"}));  // an Enter at once keeps the game
}

}  // namespace
}  // namespace Fenwold

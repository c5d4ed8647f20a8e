/*
 * Completes puzzles in a full screens scene and checks what the popup shows and where closing it
 * leads. ShownBy gathers the visible results into one Shown value, so a single comparison covers
 * them all and PrintTo makes a mismatch readable. Closing with an action starts another game of
 * the same group, while a cancelled close returns to main. The best time carries over from game to
 * game, so the order of the completions in the first test matters.
 */
#include "board/puzzle_complete_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/ui/drawable.h"
#include "screens_scene.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::ScreensScene;

struct Shown {
    std::string difficulty, time, best, hints;
    bool newBest = false;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const ScreensScene& s) {
    const PuzzleCompleteLayout& p = s.ui.puzzleComplete;
    const PuzzleCompletePopup& popup = *p.popup;
    return {popup.difficultyNameText->text, popup.puzzleTimeText->text, popup.bestTimeText->text,
            popup.awardedHintsText->text, popup.newBestIndicator->ActiveSelf()};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
void PrintTo(const Shown& v, std::ostream* os) {
    *os << v.difficulty << " " << v.time << " " << v.best << " " << v.hints
        << (v.newBest ? " new best" : "");
}

TEST(PuzzleCompletePopup, ShowsTheTimeTheBestTimeAndTheMarkOnlyForANewBest) {
    ScreensScene s;
    s.hintsPerCompletedPuzzle = 2;
    s.Start();
    s.PlayFor("easy", 0);
    // 125.5 seconds are 2 minutes 5.5 seconds, shown as 02:05.
    s.Complete(125.5f);  // the first completion is always a new best
    EXPECT_EQ(ShownBy(s), (Shown{"Easy", "02:05", "02:05", "+2", true}));

    // Complete needs a game to finish: the popup is closed with an action, which starts one, and
    // the transition settles first.
    const auto next = [&s](float seconds) {
        s.ui.puzzleComplete.popup->HideWithAction("next");  // the next game of the group
        s.Settle();
        s.Complete(seconds);
    };
    next(190);  // slower: the older, smaller best and no mark
    EXPECT_EQ(ShownBy(s), (Shown{"Easy", "03:10", "02:05", "+2", false}));
    // Both time labels would read the same if the tie counted as a record; only the mark tells the
    // difference.
    next(125.5f);  // equal is not better
    EXPECT_EQ(ShownBy(s), (Shown{"Easy", "02:05", "02:05", "+2", false}));
    // 59.9 seconds show as 00:59: the fraction is cut off, not rounded up to a minute.
    next(59.9f);
    EXPECT_EQ(ShownBy(s), (Shown{"Easy", "00:59", "00:59", "+2", true}));
}

TEST(PuzzleCompletePopup, AnEntryOfTheWrongTypeLeavesItsLabelAndIsLogged) {
    ScreensScene s;
    s.Start();
    s.ui.puzzleComplete.popup->difficultyNameText->text = "before";
    LogCapture log;
    // The entries go by position: name, time, best time, new-best mark. A number stands where the
    // name belongs, and the three entries after it must still reach their labels.
    s.popups->Show(LayoutId::PuzzleComplete, PopupData{42, 61.0f, 30.0f, true});
    EXPECT_EQ(ShownBy(s), (Shown{"before", "01:01", "00:30", "+1", true}));
    EXPECT_TRUE(log.Contains("[PuzzleCompletePopup] Input 0 has the wrong type"));
}

TEST(PuzzleCompletePopup, ACancelledCloseGoesBackAndAChoiceStartsTheNextGameOfTheGroup) {
    struct Case {
        const char* name;
        bool cancel;
        const char* screenAfter;
        int boardSetupsAfter;
    };
    // The game just completed has set up the board once, so 2 means that another one was started.
    const Case cases[] = {
        {"main screen button", true, "main", 1},
        {"new game button", false, "game", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreensScene s;
        s.Start();
        s.PlayFor("hard", 0);
        s.Complete(80);
        ASSERT_EQ(s.popups->ActivePopups().size(), 1u);
        PuzzleCompletePopup& popup = *s.ui.puzzleComplete.popup;
        if (c.cancel)
            popup.Hide(true);
        else
            popup.HideWithAction("new_game");
        s.Settle();
        EXPECT_EQ(s.screens->CurrentScreenId(), c.screenAfter);
        EXPECT_EQ(s.board->setups, c.boardSetupsAfter);
        // Only the choice of a new game leaves an active puzzle; after a cancelled close there is
        // none.
        EXPECT_EQ(s.game->ActivePuzzleData() != nullptr, !c.cancel);
        EXPECT_TRUE(s.popups->ActivePopups().empty());
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku

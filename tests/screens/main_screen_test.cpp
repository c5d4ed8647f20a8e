/*
 * Checks when the main screen offers to continue a game and what the two captions beside that
 * offer say. The tests play through ScreensScene, return to main and read the button's state and
 * the label texts. The captions are refreshed when the screen is shown, so a change of time or
 * language has to be followed by another Show("main") before it is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "screens_scene.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::ScreensScene;

bool ContinueShown(const ScreensScene& s) {
    return s.ui.main.continueButton->Object().ActiveSelf();
}

TEST(MainScreen, ContinueIsOfferedOnlyWhileAGameIsInProgress) {
    ScreensScene s;
    s.Start();
    EXPECT_FALSE(ContinueShown(s));  // first start

    // 95.4 seconds are 1 minute 35 seconds; the fraction is not shown.
    s.PlayFor("easy", 95.4f);
    s.screens->Show("main");
    EXPECT_TRUE(ContinueShown(s));
    EXPECT_EQ(s.ui.main.continueDifficultyText->text, "Level: Easy");
    EXPECT_EQ(s.ui.main.continueTimeText->text, "Time: 01:35");

    // The time stands while the main screen is current.
    s.Settle();
    // Leaving and returning makes the screen write its caption again, so the same text means that
    // the game's time stood still, not that the label is stale.
    s.screens->Show("stats");
    s.screens->Show("main");
    EXPECT_EQ(s.ui.main.continueTimeText->text, "Time: 01:35");

    s.game->ContinueActiveGame();
    s.Complete(100);
    s.screens->Show("main");
    EXPECT_FALSE(ContinueShown(s));  // right after a completion
}

TEST(MainScreen, TheContinueCaptionsFollowTheDevicesLanguageAtEachShow) {
    struct Case {
        const char* language;
        const char* level;
        const char* time;
    };
    // Belarusian gets the Russian captions, and French falls back to the English ones.
    const Case cases[] = {
        {"English", "Level: Easy", "Time: 00:42"},
        {"Russian", "Уровень: Легко", "Время: 00:42"},
        {"Belarusian", "Уровень: Легко", "Время: 00:42"},
        {"Turkish", "Zorluğu: Kolay", "Zaman: 00:42"},
        {"French", "Level: Easy", "Time: 00:42"},
    };
    // One scene and one game serve every language, so captions fixed at the start would fail from
    // the second case on.
    ScreensScene s;
    s.Start();
    s.PlayFor("easy", 42);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        s.platform->language = c.language;
        s.screens->Show("main");
        s.screens->Show("game");
        s.Settle();
        // The visit to the game screen lets time run on, so it is put back to 42 to keep the
        // expected text the same in each case.
        s.game->ActivePuzzleData()->elapsedTime = 42;
        s.screens->Show("main");
        EXPECT_EQ(s.ui.main.continueDifficultyText->text, c.level);
        EXPECT_EQ(s.ui.main.continueTimeText->text, c.time);
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku

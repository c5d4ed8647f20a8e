/*
 * Runs the full screens scene and checks the game screen's time and difficulty labels and the top
 * bar's back button. Time moves only as the tests step it: Frame takes the seconds to pass, and
 * Frame(0) lets components update without any passing. The time label is followed frame by frame,
 * whereas the difficulty label is written when the screen is shown with a game in progress.
 */
#include "board/game_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "board/top_bar.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "screens_scene.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::ScreensScene;

TEST(GameScreen, TheTimeLabelFollowsTheGameInProgressOnEveryScreen) {
    ScreensScene s;
    s.Start();
    const Label& time = *s.ui.game.timeText;
    EXPECT_EQ(time.text, "00:00");  // first start: no game

    // 61 seconds are one minute and one second, hence 01:01.
    s.PlayFor("easy", 61);
    s.Frame(0);
    EXPECT_EQ(time.text, "01:01");

    // The label keeps following while another screen is current, where the time stands.
    s.screens->Show("main");
    s.Frame(0.05f);
    // 3725 = 62 × 60 + 5, so the minutes run on past 59 instead of turning into hours.
    s.game->ActivePuzzleData()->elapsedTime = 3725;
    s.Frame(0.5f);
    EXPECT_EQ(time.text, "62:05");

    s.screens->Show("game");
    s.Complete(90);
    EXPECT_EQ(time.text, "00:00");  // solved: no game in progress
}

TEST(GameScreen, ShowingItNamesTheDifficultyInTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* groupId;
        const char* expected;
    };
    const Case cases[] = {
        {"English", "easy", "Easy"}, {"Russian", "hard", "Сложно"}, {"Ukrainian", "easy", "Легко"},
        {"Turkish", "hard", "Zor"},  {"German", "easy", "Easy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.groupId);
        ScreensScene s;
        // The language is in place before the scene starts. German has no texts of its own here
        // and gets the English name.
        s.platform->language = c.language;
        s.Start();
        s.game->PlayNewGame(std::string(c.groupId));
        EXPECT_EQ(s.ui.game.difficultyText->text, c.expected);
    }
}

TEST(GameScreen, WithNoGameInProgressTheDifficultyLabelKeepsItsText) {
    ScreensScene s;
    s.Start();
    s.PlayFor("hard", 10);
    s.Complete(10);
    // With the text set by hand and the language switched to Russian, a rewrite on showing the
    // screen would no longer read "Hard" and would be noticed.
    s.ui.game.difficultyText->text = "Hard";
    s.platform->language = "Russian";
    s.screens->Show("main");
    s.screens->Show("game");
    EXPECT_EQ(s.ui.game.difficultyText->text, "Hard");
}

TEST(TopBar, TheBackButtonFadesInLeavingMainAndOutReturningToIt) {
    ScreensScene s;
    s.Start();
    const GroupOpacity& back = *s.ui.game.topBar->backButton;
    EXPECT_FLOAT_EQ(back.opacity, 0);

    s.screens->Show("game");
    s.Frame(0);
    EXPECT_FLOAT_EQ(back.opacity, 0);  // starts from 0 on the first frame
    s.Frame(0.25f);
    EXPECT_NEAR(back.opacity, 0.875f, 1e-4f);  // eased out: 1 − 0.5³ at half time
    s.Frame(0.25f);
    EXPECT_FLOAT_EQ(back.opacity, 1);

    // Only a change to or from main may start a fade, so the button stays fully visible here and
    // on the way back.
    s.screens->Show("stats");  // neither end is main
    s.Settle();
    EXPECT_FLOAT_EQ(back.opacity, 1);

    s.screens->Back();  // stats → game
    s.Settle();
    EXPECT_FLOAT_EQ(back.opacity, 1);
    s.screens->Show("main");
    s.Frame(0);
    EXPECT_FLOAT_EQ(back.opacity, 1);
    // One frame as long as the whole fade must end it at exactly 0.
    s.Frame(0.5f);
    EXPECT_FLOAT_EQ(back.opacity, 0);
}

}  // namespace
}  // namespace Fenwold::Sudoku

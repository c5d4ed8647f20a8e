/*
 * Exercises the advertisement side of Lang3SG: the paced interstitial, the hint earned through an
 * ad and the cool-down of the hint button. LangScene supplies the objects and a placement that
 * counts requests, so the outcome is read from placement->shows. Game time moves only through
 * RunFrame or Frames, whose default frame is 0.25 s, so four frames make one second of the
 * countdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/puzzle_board_cell.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "lang_test_scene.h"

namespace Fenwold::Sudoku {
namespace {

using testing::LangScene;

TEST(Lang3SGAds, ThePacedInterstitialShowsAtMostOncePerMinuteAndNotInTheFirst) {
    LangScene s;
    s.Start();
    struct Step {
        float advance;  // seconds of game time before the call
        int shows;      // shows asked for so far
    };
    // The clock reads 30, 60, 60.5, 90.5, 120.5 and 121.5 s at the six calls. Exactly 60 s is
    // still too early, both from the start and after the show at 60.5, so the wait has to be
    // longer than a minute.
    const Step steps[] = {{30, 0}, {30, 0}, {0.5f, 1}, {30, 1}, {30, 1}, {1, 2}};
    for (const Step& step : steps) {
        s.scene.RunFrame(step.advance);
        s.lang.ShowInterstitialCrazy();
        EXPECT_EQ(s.placement->shows, step.shows) << s.scene.Time().TimeSinceStart();
    }
    EXPECT_FLOAT_EQ(s.lang.timeAndroid, 121.5f);
}

TEST(Lang3SGAds, ThePacedInterstitialTakesTheTimeEvenWithoutAPlacement) {
    LangScene s;
    s.Start();
    // The request now has nobody to reach, yet timeAndroid still moves to the time of the call.
    s.scene.Destroy(s.placement->Object());
    s.scene.RunFrame(61);
    s.lang.ShowInterstitialCrazy();
    EXPECT_FLOAT_EQ(s.lang.timeAndroid, 61);
}

TEST(Lang3SGAds, TheHintThroughAnAdIsAskedOnlyForABlankCell) {
    LangScene s;
    s.Start();
    PuzzleBoardCell::CeilSelected = "4";
    s.lang.OnRewardedCrazy();
    EXPECT_EQ(s.placement->shows, 0);
    PuzzleBoardCell::CeilSelected = "";
    s.lang.OnRewardedCrazy();
    s.lang.OnRewardedCrazy();  // no pacing
    EXPECT_EQ(s.placement->shows, 2);
}

// The countdown label after each second, and the button ready again at the end.
TEST(Lang3SGAds, TheHintButtonCooldownCountsDownFromSixty) {
    LangScene s;
    s.Start();
    auto& button = *s.lang.HintButtonCrazy->GetComponent<Button>();
    button.interactable = false;  // what the scene's wiring does when the button is pressed
    s.lang.TextHint->SetActive(false);
    s.lang.AdTimer();
    s.Frames(1);  // the first step runs at once
    std::vector<std::string> shown{LangScene::TextOf(s.lang.TextHintTimer)};
    // Each pass is one second, so shown[k] stands for 59 - k. The button is checked before the
    // step because the last pass writes 00:00 and frees it.
    for (int second = 1; second < 60; ++second) {
        EXPECT_FALSE(button.interactable) << second;
        s.Frames(4);
        shown.push_back(LangScene::TextOf(s.lang.TextHintTimer));
    }
    EXPECT_EQ(shown[0], "00:59");
    EXPECT_EQ(shown[49], "00:10");
    EXPECT_EQ(shown[50], "00:09");
    EXPECT_EQ(shown[58], "00:01");
    EXPECT_EQ(shown[59], "00:00");
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(s.lang.TextHint->ActiveSelf());
    EXPECT_FALSE(s.lang.TextHintTimer->ActiveSelf());
    EXPECT_EQ(s.lang.TimerADS, 60);
    s.Frames(8);  // stopped: the next cool-down starts from 60 again
    EXPECT_EQ(s.lang.TimerADS, 60);
}

TEST(Lang3SGAds, ASecondCooldownRunsTheCountTwiceAsFastAndBothStop) {
    LangScene s;
    s.Start();
    s.lang.AdTimer();
    s.Frames(4);
    EXPECT_EQ(LangScene::TextOf(s.lang.TextHintTimer), "00:58");
    s.lang.AdTimer();
    s.Frames(4);
    // From 58, the new timer steps at once and both step at the end of the second: 57, 56, 55.
    EXPECT_EQ(LangScene::TextOf(s.lang.TextHintTimer), "00:55");
    int frames = 0;
    // The limit of 400 ends the loop should the label stay visible. 27 seconds take 54 steps and
    // the 28th takes the last one.
    while (s.lang.TextHintTimer->ActiveSelf() && frames < 400) {
        s.Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 28 * 4);  // the other 55 steps, two a second
    EXPECT_EQ(s.lang.TimerADS, 60);
    s.Frames(8);
    EXPECT_EQ(s.lang.TimerADS, 60);
}

TEST(Lang3SGAds, TheCooldownWithoutItsObjectsStillCounts) {
    Scene scene;
    auto& lang = scene.CreateObject("Lang3SG").AddComponent<Lang3SG>();
    scene.FinishBuild();
    lang.TimerADS = 2;
    lang.AdTimer();
    // A frame of a whole second takes one step here, 2 to 1; the next reaches zero, which puts 60
    // back.
    scene.RunFrame(1);
    EXPECT_EQ(lang.TimerADS, 1);
    scene.RunFrame(1);
    EXPECT_EQ(lang.TimerADS, 60);
}

}  // namespace
}  // namespace Fenwold::Sudoku

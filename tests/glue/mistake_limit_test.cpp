#include <gtest/gtest.h>

#include "board/puzzle_board_cell.h"
#include "engine/scene.h"
#include "lang_test_scene.h"

namespace Fenwold::Sudoku {
namespace {

using testing::LangScene;

// Panel, mistakes display and continue button, as "panel display continue" with 1 for shown.
std::string Shown(const Lang3SG& lang) {
    auto on = [](const SceneObject* o) { return o->ActiveSelf() ? "1" : "0"; };
    return std::string(on(lang.MistakesAD)) + on(lang.Mistake) + on(lang.ContinueButton);
}

TEST(Lang3SGMistakes, TheSuppressionWindowLastsOneSecondOfGameTime) {
    LangScene s;
    s.Start();
    s.lang.SumMis();
    EXPECT_EQ(Lang3SG::SumMistake, 1);
    s.Frames(3);  // 0.75 s
    EXPECT_EQ(Lang3SG::SumMistake, 1);
    s.Frames(1);
    EXPECT_EQ(Lang3SG::SumMistake, 0);
}

TEST(Lang3SGMistakes, TheFirstTimerToFireClosesTheWindow) {
    LangScene s;
    s.Start();
    s.lang.SumMis();
    s.Frames(2);
    s.lang.SumMis();  // a second window inside the first
    s.Frames(2);
    EXPECT_EQ(Lang3SG::SumMistake, 0);
    s.lang.SumMis();
    s.Frames(2);  // the second timer fires half-way through the third window
    EXPECT_EQ(Lang3SG::SumMistake, 0);
}

TEST(Lang3SGMistakes, ContinueAfterTheLimitHidesThePanelAndAsksForTheAd) {
    LangScene s;
    s.Start();
    PuzzleBoardCell::Mistake = 2;
    s.lang.MistakesAD->SetActive(true);
    s.lang.OnRewardedCrazyMistake();
    EXPECT_EQ(Shown(s.lang), "011");
    EXPECT_EQ(Lang3SG::ReAD, "mistake");
    EXPECT_EQ(s.placement->shows, 1);
    EXPECT_EQ(PuzzleBoardCell::Mistake, 2);  // nothing is reset before the ad ends
}

TEST(Lang3SGMistakes, ClosingThePendingAdResetsTheCountOnce) {
    LangScene s;
    s.Start();
    PuzzleBoardCell::Mistake = 2;
    s.lang.OnRewardedCrazyMistake();
    ASSERT_TRUE(s.lang.ContinueAfterMistakesIfPending());
    EXPECT_EQ(Lang3SG::ReAD, "");
    EXPECT_EQ(PuzzleBoardCell::Mistake, 0);
    EXPECT_EQ(s.CounterText(), "0/3");
    EXPECT_EQ(Shown(s.lang), "011");
    // The next closed ad earns a hint instead.
    PuzzleBoardCell::Mistake = 1;
    EXPECT_FALSE(s.lang.ContinueAfterMistakesIfPending());
    EXPECT_EQ(PuzzleBoardCell::Mistake, 1);
}

TEST(Lang3SGMistakes, CloseAndResetShowAndHideTheirParts) {
    LangScene s;
    s.Start();
    s.lang.MistakesAD->SetActive(true);
    s.lang.CloseMistakesAD();
    EXPECT_EQ(Shown(s.lang), "000");
    EXPECT_EQ(s.CounterText(), testing::kSceneText);
    PuzzleBoardCell::Mistake = 2;
    s.lang.MistakeNull();  // the counter is found while its display is still hidden
    EXPECT_EQ(Shown(s.lang), "011");
    EXPECT_EQ(s.CounterText(), "0/3");
    EXPECT_EQ(PuzzleBoardCell::Mistake, 0);
}

// The board's counting reaches the panel and the suppression window through Lang3SG.
struct CountingScene {
    LangScene s;
    PuzzleBoardCell& cell = s.AddCell();
    CountingScene() { s.Start(); }

    // One drawing of a wrong number; returns the counter and whether the panel shows.
    std::string DrawWrong() {
        cell.SetTextIncorrect();
        return s.CounterText() + (s.lang.MistakesAD->ActiveSelf() ? " panel" : "");
    }
};

TEST(Lang3SGMistakes, TheThirdCountedMistakeShowsThePanelAndAContinueStartsAgain) {
    CountingScene c;
    EXPECT_EQ(c.DrawWrong(), "1/3");
    EXPECT_EQ(c.DrawWrong(), "2/3");
    EXPECT_EQ(c.DrawWrong(), "3/3 panel");
    EXPECT_EQ(PuzzleBoardCell::Mistake, 2);
    c.s.lang.OnRewardedCrazyMistake();
    EXPECT_EQ(c.s.CounterText(), "3/3");
    EXPECT_EQ(c.DrawWrong(), "3/3 panel");  // no ad came: the limit again
    c.s.lang.OnRewardedCrazyMistake();
    ASSERT_TRUE(c.s.lang.ContinueAfterMistakesIfPending());  // the ad closed
    EXPECT_EQ(c.s.CounterText(), "0/3");
    EXPECT_EQ(c.DrawWrong(), "1/3");
}

TEST(Lang3SGMistakes, NothingIsCountedWhileTheWindowIsOpen) {
    CountingScene c;
    c.s.lang.SumMis();
    c.DrawWrong();
    c.DrawWrong();
    EXPECT_EQ(PuzzleBoardCell::Mistake, 0);
    EXPECT_EQ(c.s.CounterText(), testing::kSceneText);
    c.s.Frames(4);
    EXPECT_EQ(c.DrawWrong(), "1/3");
}

TEST(Lang3SGMistakes, MissingObjectsMakeTheOperationsSkipTheirParts) {
    Scene scene;
    testing::ClassWideReset reset;
    auto& lang = scene.CreateObject("Lang3SG").AddComponent<Lang3SG>();
    scene.FinishBuild();
    PuzzleBoardCell::Mistake = 2;
    lang.OnRewardedCrazyMistake();  // no panel, no placement
    EXPECT_EQ(Lang3SG::ReAD, "mistake");
    lang.CloseMistakesAD();
    EXPECT_TRUE(lang.ContinueAfterMistakesIfPending());  // no display, no counter label
    EXPECT_EQ(PuzzleBoardCell::Mistake, 0);
    lang.SumMis();
    scene.RunFrame(1.0f);
    EXPECT_EQ(Lang3SG::SumMistake, 0);
}

}  // namespace
}  // namespace Fenwold::Sudoku

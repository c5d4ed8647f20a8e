#include "glue/exit_confirmation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/ui_scene_fixture.h"

namespace Fenwold::Sudoku {
namespace {

// The framework's small interface with popup "a" as the exit confirmation.
struct ExitScene : testing::UISceneFixture {
    ExitScene() {
        managers.AddComponent<ExitConfirmation>().popupId = "a";
        scene.FinishBuild();
        Frames(1);
    }
    bool Asking() {
        const auto& open = popups.ActivePopups();
        return std::find(open.begin(), open.end(), &GetPopup("a")) != open.end();
    }
};

TEST(ExitConfirmation, TheBackKeyOnTheHomeScreenAsksInsteadOfQuittingAndAgainCloses) {
    ExitScene s;
    s.PressBack();
    EXPECT_TRUE(s.Asking());
    EXPECT_FALSE(s.scene.QuitRequested());
    // The press that opened it stays its own: the popup opens fully and a second closes it.
    s.Frames(4);
    EXPECT_TRUE(s.Asking());
    s.PressBack();
    EXPECT_FALSE(s.Asking());
    EXPECT_FALSE(s.scene.QuitRequested());
    s.Frames(4);
    s.PressBack();  // and asks again
    EXPECT_TRUE(s.Asking());
}

TEST(ExitConfirmation, TheBackKeyElsewhereDoesWhatItDidWithoutIt) {
    ExitScene s;
    s.popups.Show("b");
    s.Frames(4);
    s.PressBack();  // closes the popup on top
    EXPECT_TRUE(s.popups.ActivePopups().empty());
    EXPECT_FALSE(s.Asking());

    s.Frames(4);
    s.screens.Show("game");
    s.Frames(4);
    s.PressBack();  // goes back home
    EXPECT_EQ(s.screens.CurrentScreenId(), "main");
    EXPECT_FALSE(s.Asking());
    EXPECT_FALSE(s.scene.QuitRequested());
}

}  // namespace
}  // namespace Fenwold::Sudoku

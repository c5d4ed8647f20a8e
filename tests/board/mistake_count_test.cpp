// The mistake limit on the board: wrong numbers count as they are drawn while mistakes are
// shown, the counter label reads n/3, and the third shows the mistakes panel.
//
// Wrong numbers on the 4 × 4 board used here: 3 at (0, 1), 2 at (0, 2), 1 at (1, 0),
// 2 at (1, 2); 2 is right at (0, 1).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "board_scene.h"
#include "engine/log.h"

namespace Fenwold::Sudoku::Testing {
namespace {

// The first two wrong numbers raise the count; the third shows "3/3" and the panel but leaves the
// count at 2. Any further wrong number therefore meets the limit again, which is why the fourth
// step shows the panel a second time.
TEST(MistakeCount, TheThirdCountedMistakeShowsTheLimitAndThePanel) {
    BoardScene s;
    s.Play(kFourByFour);
    LogCapture log;
    struct Step {
        int row, col, number;
        const char* label;
        int mistakes;
        int panelShowings;
    };
    for (const Step& step : {Step{0, 1, 3, "1/3", 1, 0}, Step{0, 2, 2, "2/3", 2, 0},
                             Step{1, 0, 1, "3/3", 2, 1}, Step{1, 2, 2, "3/3", 2, 2}}) {
        s.Enter(step.row, step.col, step.number);
        EXPECT_EQ(s.mistakeLabel->text, step.label);
        EXPECT_EQ(PuzzleBoardCell::Mistake, step.mistakes);
        EXPECT_EQ(s.host->panelShowings, step.panelShowings);
    }
    EXPECT_EQ(log.Count("Mistake!1"), 1);
    EXPECT_EQ(log.Count("Mistake!2"), 1);
    EXPECT_FALSE(log.ContainsPart("Mistake!3"));
}

// Each case plays on a new BoardScene, whose constructor sets the static count back to 0, so cases
// do not add up.
TEST(MistakeCount, EveryDrawingOfAWrongNumberCountsUnlessSuppressedOrHidden) {
    struct Case {
        const char* name;
        std::function<void(BoardScene&)> play;
        int mistakes;
        const char* label;
        int panelShowings = 0;
    };
    const auto twoWrong = [](BoardScene& s) {
        s.Enter(0, 1, 3);
        s.Enter(0, 2, 2);
    };
    const Case cases[] = {
        {"mistakes not shown",
         [&](BoardScene& s) {
             // Three wrong numbers would reach the limit, but with mistakes not shown none of them
             // counts.
             s.game->SetGameSetting("mistakes", false);
             twoWrong(s);
             s.Enter(1, 0, 1);
         },
         0, "0/3"},
        {"a rebuild draws both again",
         [&](BoardScene& s) {
             // Changing the theme redraws the board, and both wrong numbers count again from 0.
             // Without the reset they would count on from 2 and reach the limit.
             twoWrong(s);
             ResetMistakeCount(s.scene);
             s.themes->SetActiveTheme(1);
         },
         2, "2/3"},
        {"a rebuild in the suppression window",
         [&](BoardScene& s) {
             // The same redraw, but suppression is switched on before it, so the count stays at
             // the 0 the reset left.
             twoWrong(s);
             ResetMistakeCount(s.scene);
             s.host->suppressed = true;
             s.themes->SetActiveTheme(1);
         },
         0, "0/3"},
        {"placed, undone, placed again",
         [](BoardScene& s) {
             // Undo takes the number away but not its count, and the cell stays selected, so
             // tapping the number alone enters it again: 1, still 1, then 2.
             s.Enter(0, 1, 3);
             s.board->Undo();
             s.TapNumber(3);
         },
         2, "2/3"},
        {"an undo brings an overwritten wrong number back",
         [](BoardScene& s) {
             // 3 is wrong and counts; 2 is right and does not. The undo draws the 3 again, which
             // counts as the second mistake.
             s.Enter(0, 1, 3);
             s.TapNumber(2);
             s.board->Undo();
         },
         2, "2/3"},
        {"a fresh count after the limit",
         [&](BoardScene& s) {
             // The reset clears the count and the label, while the one panel showing stays in the
             // host's tally.
             twoWrong(s);
             s.Enter(1, 0, 1);
             ResetMistakeCount(s.scene);
             s.Enter(1, 2, 2);
         },
         1, "1/3", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardScene s;
        s.Play(kFourByFour);
        c.play(s);
        EXPECT_EQ(PuzzleBoardCell::Mistake, c.mistakes);
        EXPECT_EQ(s.mistakeLabel->text, c.label);
        EXPECT_EQ(s.host->panelShowings, c.panelShowings);
    }
}

TEST(MistakeCount, CountsWithoutThePanelsOwnerOrTheLabel) {
    BoardScene s;
    s.Play(kFourByFour);
    // `host` and `mistakeLabel` dangle from here on, so only the static count is read below.
    s.scene.Destroy(s.host->Object());
    s.scene.Destroy(s.mistakeLabel->Object());
    s.Frame();
    for (const auto& [row, col, number] : {std::tuple{0, 1, 3}, {0, 2, 2}, {1, 0, 1}})
        s.Enter(row, col, number);
    // The third wrong number meets the limit with no panel to show, and the count still stops at
    // 2.
    EXPECT_EQ(PuzzleBoardCell::Mistake, 2);
    ResetMistakeCount(s.scene);
    EXPECT_EQ(PuzzleBoardCell::Mistake, 0);
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

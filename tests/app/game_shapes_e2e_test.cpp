// End-to-end: a whole game played by taps through the headless program on a portrait
// screen, on landscape ones, on a television, and on a screen turned halfway through.

#include <string>
#include <vector>

#include "game_run.h"

namespace Fenwold::Sudoku::Testing {
namespace {

using GameShapesE2E = GameRun;

struct Shape {
    const char* options;  // for the program
    const char* turnTo;   // a size the screen turns to halfway; "" for none
};

TEST_F(GameShapesE2E, AGameIsPlayedToItsEndInEachShapeOfScreen) {
    const Shape shapes[] = {
        {"--size 540x960", ""},
        {"--size 1920x1080", ""},
        {"--size 2560x1080", ""},
        {"--size 1280x720 --tv", ""},
        {"--size 1080x1920", "1920x1080"},
        {"--size 1920x1080", "1080x1920"},
    };
    int completed = 0;
    for (const Shape& shape : shapes) {
        const std::string what = std::string(shape.options) + " " + shape.turnTo;
        Outcome run = Play(StartEasyGame() + "quit\n", shape.options);
        ASSERT_EQ(run.status, 0) << what << run.err;
        const SavedGame game = SavedActiveGame();
        const std::vector<int> blanks = game.BlankTags();
        ASSERT_FALSE(blanks.empty()) << what;
        std::string moves;
        for (size_t i = 0; i < blanks.size(); ++i) {
            if (i == blanks.size() / 2 && *shape.turnTo)
                moves += std::string("size ") + shape.turnTo + "\nframes 2\n";
            moves += TapCell(blanks[i]) + TapNumber(game.Solution(blanks[i]));
        }
        run = Play(
            Tap("ContinueButton") + Wait(0.5) + moves + Wait(0.5) + DumpLine("solved") + "quit\n",
            shape.options);
        ASSERT_EQ(run.status, 0) << what << run.err;
        const Dump solved = Dumped("solved");
        EXPECT_TRUE(solved.Shown("PuzzleCompletePopup")) << what;
        EXPECT_EQ(solved.Text("PuzzleCompletePopup/Panel/Results/DifficultyText"), "Easy") << what;
        ++completed;
        const Json record = Saved("game_manager");
        EXPECT_EQ(record["savedPuzzleGroups"][0]["data"]["puzzles_completed"], completed) << what;
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

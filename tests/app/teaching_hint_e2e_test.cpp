// End to end: the teaching hint through the real program, by the desktop's T key and by the
// remote alone, rung by rung, and cleared by the next move.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game_run.h"

namespace Fenwold::Sudoku::Testing {
namespace {

class TeachingHintRun : public GameRun {
protected:
    // The words of the rung on show, or "" when no teaching hint is shown.
    std::string Words(const std::string& dump) const {
        const Json objects = Json::parse(ReadFile(folder / (dump + ".json")))["objects"];
        for (const Json& o : objects) {
            const std::string path = o["path"];
            if (path.ends_with("/TeachingText") && o["active"] == true && o["text"].is_string())
                return o["text"];
        }
        return "";
    }
    int HintCells() {
        int count = 0;
        for (bool hint : SavedActiveGame().hint) count += hint ? 1 : 0;
        return count;
    }
};

TEST_F(TeachingHintRun, TheTKeyWalksTheRungsAndTheThirdCarriesTheStepOut) {
    const Outcome run =
        Play(StartEasyGame() + Key("T") + "frames 2\n" + DumpLine("where") + Key("T") +
             "frames 2\n" + DumpLine("what") + Key("T") + "frames 2\n" + DumpLine("done"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string where = Words("where"), what = Words("what");
    EXPECT_NE(where.find(": look at"), std::string::npos) << where;
    EXPECT_FALSE(what.empty());
    EXPECT_NE(what, where);
    EXPECT_EQ(Words("done"), "");
    // An easy puzzle's first step places a number: written as a hint, and paid.
    EXPECT_EQ(HintCells(), 1);
    const Json currency = Saved("currency_manager");
    ASSERT_TRUE(currency.is_object());
    EXPECT_EQ(currency["amounts"]["hints"], 2);  // a first start's 3, less the one spent
}

// The placement selects its cell; the focus, which was on the board, goes along, so the
// next arrow carries on from there.
TEST_F(TeachingHintRun, AfterAPlacementTheArrowsCarryOnFromThePlacedNumber) {
    const std::string right = Key("RightArrow+JoystickButton15+Joystick1Button15");
    const Outcome run = Play(StartEasyGame() + Key("T") + Key("T") + Key("T") + "frames 2\n" +
                             right + "frames 2\n" + DumpLine("moved"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<bool> hint = SavedActiveGame().hint;
    const auto placed = std::find(hint.begin(), hint.end(), true);
    ASSERT_NE(placed, hint.end());
    const auto index = static_cast<int>(placed - hint.begin());
    ASSERT_LT(index, 80);  // the arrow runs on along the row, over its end
    EXPECT_EQ(Dumped("moved").Tagged(std::to_string(index + 2))["selected"], true);
}

TEST_F(TeachingHintRun, TheRemoteReachesItFromTheTopAreaAndAMoveClearsIt) {
    ASSERT_EQ(Play(StartEasyGame()).status, 0);
    const SavedGame game = SavedActiveGame();
    const int blank = game.BlankTags().front();
    // Back in the game: cell 1, up to the back button, right to the teaching hint, OK.
    const std::string remote =
        Key("Joystick1Button12") + Key("Joystick1Button15") + Key("Return") + "frames 2\n";
    const Outcome run =
        Play(Tap("ContinueButton") + Wait(0.5) + "frames 2\n" + remote + DumpLine("shown") +
             TapCell(blank) + TapNumber(game.Solution(blank)) + "frames 2\n" + DumpLine("after"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(Words("shown").find(": look at"), std::string::npos) << run.err;
    EXPECT_EQ(Words("after"), "");
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

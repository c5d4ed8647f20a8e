// The remote on the landscape game screen: the directions that the controls' place beside
// the board changes, and the ones it leaves to the portrait moves.

#include "input/remote_directions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/display.h"
#include "input/tv_scene_fixture.h"

namespace Fenwold {
namespace {

using testing::Down;
using testing::Left;
using testing::Right;
using testing::Up;

// A game screen ready for one key at a time: the constructor enters the board, From overwrites the
// four fields that say where the remote stands, and the inherited Press, Focused and TakePresses
// drive and read the result.
struct LandscapeTv : testing::TvSceneFixture {
    explicit LandscapeTv(bool landscape = true) {
        if (landscape) tv.directionMap = MapLandscapeDirections;
        scene.FinishBuild();
        Frame();
        ShowGame();
        Frame();  // enters the board at cell 1
        // Landing on a board cell presses it, so entering the board may have left a press behind;
        // emptying the record here means a case sees only the presses of its own key.
        TakePresses();
    }
    // The remote's state as a case leaves it, then one key.
    void From(int32_t area, int32_t cell, int32_t number, float code) {
        // Cells count from 1 row by row in nines, so cell 18 is the last of the second row and 77
        // lies in the ninth. Numbers run from 101 to 109 for the buttons 1 to 9. All four fields
        // are set each time because cell and number stay remembered while another area has the
        // focus.
        tv.BottomMenu = area;
        tv.TagBoard = cell;
        tv.BottomButton = number;
        // The code tells which action or back button has the focus; the cases on the board and the
        // number pad leave it at 0.
        tv.NumButton = code;
    }
};

// The remote's state before a key, and what the key must lead to. Fields that a move leaves alone
// are listed too: left from undo can return to cell 40 only if TagBoard still holds it.
struct Case {
    const char* what;
    int32_t area;
    int32_t cell;
    int32_t number;
    float code;
    KeyCode key;
    // Holds the digits 1 to 9 and not the codes from 101, so {5} hides the button whose code is
    // 105.
    std::vector<int> hidden;  // number buttons hidden before the key
    int32_t toArea;
    int32_t toCell;
    int32_t toNumber;
    const char* focused;  // "" when the focus is not moved
    // In the landscape table a move onto a cell presses it at once, while a move onto an action, a
    // number or the back button only focuses it.
    const char* pressed;  // the one press expected, "" for none
};

constexpr int32_t Board = SmartTV::BoardArea, Numbers = SmartTV::NumberRow,
                  Actions = SmartTV::ActionRow, Back = SmartTV::BackArea;
constexpr float Undo = SmartTV::UndoCode, Erase = SmartTV::EraseCode, Hint = SmartTV::HintCode,
                BackCode = SmartTV::BackCode;

// The moves fit a board on the left and, beside it, the back button above the actions and those
// above a number pad three wide. Up or down on the pad therefore changes the number by 3: 108 goes
// to 105, or to 102 when 5 is hidden. Above the top row the column picks the action: 101 leads to
// undo, 102 to erase, and 109 with 6 and 3 hidden to hint.
const std::vector<Case>& LandscapeCases() {
    static const std::vector<Case> cases = {
        {"right off the board's last column: undo",
         Board,
         18,
         101,
         0,
         Right,
         {},
         Actions,
         18,
         101,
         "Undo",
         ""},
        {"right inside a row: the next cell",
         Board,
         17,
         101,
         0,
         Right,
         {},
         Board,
         18,
         101,
         "cell 18",
         "cell 18"},
        {"down from the last row: nothing below",
         Board,
         77,
         101,
         0,
         Down,
         {},
         Board,
         77,
         101,
         "",
         ""},
        {"down inside the board: the cell below",
         Board,
         5,
         101,
         0,
         Down,
         {},
         Board,
         14,
         101,
         "cell 14",
         "cell 14"},
        {"up from the first row: the top bar's back button",
         Board,
         4,
         101,
         0,
         Up,
         {},
         Back,
         4,
         101,
         "Back",
         ""},
        {"left from the first column: the previous row's end",
         Board,
         10,
         101,
         0,
         Left,
         {},
         Board,
         9,
         101,
         "cell 9",
         "cell 9"},
        {"left from undo: the board, same cell",
         Actions,
         40,
         101,
         Undo,
         Left,
         {},
         Board,
         40,
         101,
         "cell 40",
         "cell 40"},
        {"left from erase: undo", Actions, 40, 101, Erase, Left, {}, Actions, 40, 101, "Undo", ""},
        {"up from the actions: the back button",
         Actions,
         40,
         101,
         Erase,
         Up,
         {},
         Back,
         40,
         101,
         "Back",
         ""},
        {"down from the actions: the number pad",
         Actions,
         40,
         105,
         Hint,
         Down,
         {},
         Numbers,
         40,
         105,
         "number 5",
         ""},
        {"down from the back button: undo",
         Back,
         40,
         101,
         BackCode,
         Down,
         {},
         Actions,
         40,
         101,
         "Undo",
         ""},
        {"left from the back button: the board",
         Back,
         40,
         101,
         BackCode,
         Left,
         {},
         Board,
         40,
         101,
         "cell 40",
         "cell 40"},
        {"up on the pad: the number above",
         Numbers,
         40,
         108,
         0,
         Up,
         {},
         Numbers,
         40,
         105,
         "number 5",
         ""},
        {"up on the pad over a hidden number",
         Numbers,
         40,
         108,
         0,
         Up,
         {5},
         Numbers,
         40,
         102,
         "number 2",
         ""},
        {"up from the pad's top row, first column: undo",
         Numbers,
         40,
         101,
         0,
         Up,
         {},
         Actions,
         40,
         101,
         "Undo",
         ""},
        {"up from the pad's top row, middle: erase",
         Numbers,
         40,
         102,
         0,
         Up,
         {},
         Actions,
         40,
         102,
         "Erase",
         ""},
        {"up with nothing visible above: the action over the column",
         Numbers,
         40,
         109,
         0,
         Up,
         {6, 3},
         Actions,
         40,
         109,
         "Hint",
         ""},
        {"down on the pad: the number below",
         Numbers,
         40,
         102,
         0,
         Down,
         {},
         Numbers,
         40,
         105,
         "number 5",
         ""},
        {"down on the pad's bottom row: stays",
         Numbers,
         40,
         108,
         0,
         Down,
         {},
         Numbers,
         40,
         108,
         "",
         ""},
        {"down over a hidden number",
         Numbers,
         40,
         103,
         0,
         Down,
         {6},
         Numbers,
         40,
         109,
         "number 9",
         ""},
        {"right on the pad reads on: 3 to 4",
         Numbers,
         40,
         103,
         0,
         Right,
         {},
         Numbers,
         40,
         104,
         "number 4",
         ""},
    };
    return cases;
}

// Runs each row in a scene of its own, because hidden numbers and a moved focus would otherwise
// carry over into the next.
TEST(RemoteDirections, TheLandscapeGameScreenMovesTheFocusWhereThePlayerSeesTheControls) {
    for (const Case& c : LandscapeCases()) {
        LandscapeTv remote;
        for (int n : c.hidden) remote.HideNumber(n);
        remote.From(c.area, c.cell, c.number, c.code);
        // Entering the board left the focus on a cell. Clearing it lets an expected "" mean that
        // the key itself selected nothing, as with down from cell 77.
        EventSystem::Of(remote.scene)->SetSelected(nullptr);
        remote.Press(c.key);
        EXPECT_EQ(remote.tv.BottomMenu, c.toArea) << c.what;
        EXPECT_EQ(remote.tv.TagBoard, c.toCell) << c.what;
        EXPECT_EQ(remote.tv.BottomButton, c.toNumber) << c.what;
        EXPECT_EQ(remote.Focused(), c.focused) << c.what;
        const std::vector<std::string> presses = remote.TakePresses();
        EXPECT_EQ(presses, std::string(c.pressed).empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{c.pressed})
            << c.what;
    }
}

// One unbroken walk, where each key starts from the state the last one left. It checks NumButton,
// which the table above sets but does not compare.
TEST(RemoteDirections, TheFocusCodesStayThoseOfThePortraitMoves) {
    LandscapeTv remote;
    remote.From(Numbers, 40, 103, 0);
    remote.Press(Up);  // from the pad's top right: hint
    EXPECT_EQ(remote.tv.NumButton, SmartTV::HintCode);
    remote.Press(Left);
    EXPECT_EQ(remote.tv.NumButton, SmartTV::NotesCode);
    remote.Press(Up);
    EXPECT_EQ(remote.tv.NumButton, SmartTV::BackCode);
    // Down from the back button lands on undo, not on the notes action the walk came from.
    remote.Press(Down);
    EXPECT_EQ(remote.tv.NumButton, SmartTV::UndoCode);
    // OK keeps its meaning: it presses the focused action.
    remote.TakePresses();
    remote.Press(KeyCode::Return);
    EXPECT_EQ(remote.TakePresses(), std::vector<std::string>{"Undo"});
}

// The same states and keys give other results in the landscape table: there right from 18 goes to
// undo, down from 77 stays, and up from erase goes to the back button.
TEST(RemoteDirections, WithoutTheMapThePortraitMovesRunAsBefore) {
    const Case portrait[] = {
        {"right off the last column: the next row",
         Board,
         18,
         101,
         0,
         Right,
         {},
         Board,
         19,
         101,
         "cell 19",
         "cell 19"},
        {"down from the last row: undo", Board, 77, 101, 0, Down, {}, Actions, 77, 101, "Undo", ""},
        {"up from the actions: the board",
         Actions,
         40,
         101,
         Erase,
         Up,
         {},
         Board,
         40,
         101,
         "cell 40",
         "cell 40"},
    };
    for (const Case& c : portrait) {
        LandscapeTv remote(false);
        remote.From(c.area, c.cell, c.number, c.code);
        remote.Press(c.key);
        EXPECT_EQ(remote.tv.BottomMenu, c.toArea) << c.what;
        EXPECT_EQ(remote.tv.TagBoard, c.toCell) << c.what;
        EXPECT_EQ(remote.Focused(), c.focused) << c.what;
    }
}

// The map is installed once and follows the display's size at each key, so turning the screen
// changes the moves without a new assignment.
TEST(RemoteDirections, TheMapFollowsTheScreensShape) {
    LandscapeTv remote(false);
    auto display = std::make_shared<Display>(Vec2{1920, 1080});
    remote.scene.SetService<Display>(display);
    const Canvas& canvas = *remote.canvas.GetComponent<Canvas>();
    remote.tv.directionMap = DirectionsFollowingScreen(canvas);
    remote.From(Board, 18, 101, 0);
    remote.Press(Right);
    EXPECT_EQ(remote.Focused(), "Undo");  // landscape
    display->SetSize({1080, 1920});
    // The first press moved the remote to the actions, so it is put back on cell 18 to give the
    // same key the same start.
    remote.From(Board, 18, 101, 0);
    remote.Press(Right);
    EXPECT_EQ(remote.Focused(), "cell 19");  // portrait
}

}  // namespace
}  // namespace Fenwold

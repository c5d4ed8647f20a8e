// The remote on the real board: its cell views and number buttons found by their tags.

#include <gtest/gtest.h>

#include "board/board_view_templates.h"
#include "board/number_button.h"
#include "board/puzzle_board.h"
#include "board/puzzle_board_cell.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "game/puzzle_data.h"
#include "input/smart_tv.h"

namespace Fenwold {
namespace {

using CellType = Sudoku::PuzzleData::CellType;

// Row 0: clue 2, blanks whose solutions are 6 and 7, clue 3, blanks of 5, 4 and 8, clues 1, 9.
constexpr const char* NineByNine =
    "100000,3,3,t1,5,6,t2,4,3,7,t0,t8,t8,t3,t4,t5,t0,t7,6,1,t2,2,0,t7,t1,6,8,3,5,t4,7,t4,8,0,"
    "t5,6,t1,2,3,5,t2,3,7,t8,t1,4,t6,0,t0,t6,1,3,t2,t4,t8,t7,5,t4,t8,2,t6,t1,5,t0,3,t7,6,7,"
    "t5,t8,t3,t0,2,4,1,3,1,t0,t4,7,2,5,8,t6";

// The game screen in front with a real board and puzzle, entered at its first cell. The puzzle is
// a member because the board keeps working on it: the tests read the type of an entered cell back
// from it.
struct BoardTvScene {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("Canvas");
    SceneObject& mainScreen = CreateFilling(canvas, "MainScreen").Object();
    SceneObject& gameScreen = CreateFilling(canvas, "GameScreen").Object();
    Sudoku::PuzzleBoard* board = Sudoku::BuildBoardArea(gameScreen).board;
    SmartTV& tv = scene.CreateObject("SmartTV").AddComponent<SmartTV>();
    Sudoku::PuzzleData puzzle{NineByNine, 0, "easy"};

    BoardTvScene() {
        canvas.AddComponent<Canvas>();
        EventSystem::Install(scene);
        // On a desktop device the keypad digits neither move the focus nor press, and the tests
        // below steer with them.
        scene.GetInput().SetDeviceType(DeviceType::Console);  // a television's remote
        RectOf(mainScreen).anchoredPosition.x = -1080;        // swiped out
        GroupOpacityOf(mainScreen).SetVisible(false);
        GroupOpacityOf(gameScreen).SetVisible(true);
        tv.MainScreen = &mainScreen;
        tv.GameScreen = &gameScreen;
        scene.FinishBuild();
        // The board gets its puzzle before the first frame, because that frame already selects a
        // cell.
        board->Initialize();
        board->Setup(puzzle);
        Frame({});  // enters the board at cell 1
    }
    void Frame(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys) scene.GetInput().PressKey(key);
        scene.RunFrame(1.0f / 60);
        // Releasing after the frame lets the same key go down anew in the next one, which Press
        // relies on to repeat a step.
        for (KeyCode key : keys) scene.GetInput().ReleaseKey(key);
    }
    void Press(KeyCode key, int times = 1) {
        for (int i = 0; i < times; ++i) Frame({key});
    }
    std::pair<int, int> Selected() const {
        // Rows and columns count from 0 while the remote's cells count from 1, so cell 10 is (1,
        // 0).
        return {board->SelectedCellRow(), board->SelectedCellCol()};
    }
    const Button* Focused() const { return EventSystem::Of(scene)->Selected(); }
    const Button* NumberButtonFor(int n) const {
        // The list starts at 0, so button 1 is its first entry; at() throws for a number outside
        // it.
        return board->NumberButtons().at(static_cast<size_t>(n - 1))->UIButton();
    }
};

TEST(SmartTVOnTheBoard, MovingTheFocusSelectsTheCellsOfTheBoard) {
    BoardTvScene s;
    EXPECT_EQ(s.Selected(), (std::pair{0, 0}));
    EXPECT_EQ(s.Focused(), s.board->CellAt(0, 0)->UIButton());
    s.Press(KeyCode::Keypad6, 9);  // along row 0 and on to the start of row 1
    EXPECT_EQ(s.Selected(), (std::pair{1, 0}));
    // Seven rows down from cell 10 is cell 73, or (8, 0); one step left of that is cell 72, the
    // end of the row above.
    s.Press(KeyCode::Keypad2, 7);
    EXPECT_EQ(s.Selected(), (std::pair{8, 0}));
    EXPECT_EQ(s.Focused(), s.board->CellAt(8, 0)->UIButton());
    s.Press(KeyCode::Keypad4);
    EXPECT_EQ(s.Selected(), (std::pair{7, 8}));
}

TEST(SmartTVOnTheBoard, OkOnACellThenOnANumberEntersItThere) {
    BoardTvScene s;
    s.Press(KeyCode::Keypad6);  // (0, 1), blank, solution 6
    s.Press(KeyCode::Return);
    EXPECT_EQ(s.Focused(), s.NumberButtonFor(1));
    // OK moved the focus to number 1, so five steps right reach 6, the solution of this cell.
    // Keypad5 then acts as OK just as Return does, and the focus goes back to the cell.
    s.Press(KeyCode::Keypad6, 5);
    EXPECT_EQ(s.Focused(), s.NumberButtonFor(6));
    s.Press(KeyCode::Keypad5);
    EXPECT_EQ(s.puzzle.GetCellType(0, 1), CellType::Placed);
    EXPECT_EQ(s.Focused(), s.board->CellAt(0, 1)->UIButton());
    EXPECT_EQ(s.Selected(), (std::pair{0, 1}));
}

TEST(SmartTVOnTheBoard, AHiddenNumberButtonIsPassedOver) {
    BoardTvScene s;
    s.Press(KeyCode::Keypad6);
    for (int n : {1, 2}) s.board->NumberButtons().at(static_cast<size_t>(n - 1))->SetVisible(false);
    // With 1 and 2 hidden, OK on the cell goes to the first visible number.
    s.Press(KeyCode::Return);
    EXPECT_EQ(s.Focused(), s.NumberButtonFor(3));
    s.Press(KeyCode::Return);
    EXPECT_EQ(s.puzzle.GetCellType(0, 1), CellType::Incorrect);  // 3 is not its solution
}

}  // namespace
}  // namespace Fenwold

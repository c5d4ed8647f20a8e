// What a screen reader is told of the game scene: the description of what is shown, the one
// focus shared with the page, and announcements made once for each thing that happened.

#include "app/accessible_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "board/puzzle_board.h"
#include "board/puzzle_board_cell.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "game/game_manager.h"
#include "game/puzzle_data.h"
#include "glue/lang3sg.h"
#include "input/smart_tv.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {
namespace {

class AccessibleSceneTest : public ::testing::Test {
protected:
    AccessibleSceneTest() {
        PuzzleBoardCell::Mistake = 0;
        Lang3SG::SumMistake = 0;
        Lang3SG::ReAD.clear();
        scene.SetService<PreferenceStore>(std::make_shared<MemoryPreferenceStore>());
        scene.SetService<Platform>(platform);
        scene.SetService(std::make_shared<AudioOutput>());
        EventSystem::Install(scene);
        parts = BuildGameScene(scene, DefaultSceneConfig());
        driver = std::make_unique<HeadlessDriver>(scene, *platform, HeadlessOptions{});
        accessible = std::make_unique<AccessibleScene>(parts);
        Frames(2);
    }
    ~AccessibleSceneTest() override {
        PuzzleBoardCell::Mistake = 0;
        Lang3SG::SumMistake = 0;
        Lang3SG::ReAD.clear();
    }

    // Frames as the page runs them: the scene, then its description.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            driver->Frames(1);
            last = accessible->Describe(scene);
            for (const auto& line : last["say"]) said.push_back(line);
        }
    }
    void Run(const std::string& line) {
        const Outcome<void> ran = driver->RunLine(line);
        ASSERT_TRUE(ran) << line << ": " << ran.Reason();
        last = accessible->Describe(scene);
        for (const auto& text : last["say"]) said.push_back(text);
    }
    void StartEasy() {
        Run("tap NewGameButton");
        Frames(30);
        Run("tap EasyButton");
        Frames(40);
    }
    // The node of that name anywhere in the last description, or null.
    const nlohmann::json* Find(const std::string& name, const nlohmann::json* in = nullptr) const {
        for (const auto& node : in ? *in : last["nodes"]) {
            if (node.contains("name") && node["name"] == name) return &node;
            if (node.contains("nodes"))
                if (const auto* found = Find(name, &node["nodes"])) return found;
        }
        return nullptr;
    }
    std::pair<int, int> FirstBlank() const {
        const PuzzleData& p = *parts.game->ActivePuzzleData();
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (p.GetCellType(r, c) == PuzzleData::CellType::Blank) return {r, c};
        return {-1, -1};
    }
    static std::string CellId(std::pair<int, int> cell) {
        return "c" + std::to_string(cell.first) + "_" + std::to_string(cell.second);
    }
    // The cell's name in the last description's grid.
    std::string NameOf(std::pair<int, int> cell) const {
        const auto* grid = Find("Board");
        if (!grid) return "";
        return (*grid)["rows"][cell.first][cell.second]["name"];
    }
    // The cells of the grid whose names say a note is marked.
    int MarkedNames() const {
        const auto* grid = Find("Board");
        int count = 0;
        if (grid)
            for (const auto& row : (*grid)["rows"])
                for (const auto& cell : row)
                    count += cell["name"].get<std::string>().find("marked") != std::string::npos;
        return count;
    }
    void Select(std::pair<int, int> cell) {
        ASSERT_TRUE(accessible->Focus(CellId(cell)));
        Frames(1);
    }

    std::shared_ptr<HeadlessPlatform> platform = std::make_shared<HeadlessPlatform>("English");
    LogCapture log;
    Scene scene;
    GameScene parts;
    std::unique_ptr<HeadlessDriver> driver;
    std::unique_ptr<AccessibleScene> accessible;
    nlohmann::json last;
    std::vector<std::string> said;
};

TEST_F(AccessibleSceneTest, TheHomeScreenIsItsButtonsWithTheFocusOnNewGame) {
    EXPECT_EQ(last["lang"], "en");
    const auto* newGame = Find("NEW GAME");
    ASSERT_NE(newGame, nullptr);
    EXPECT_EQ((*newGame)["t"], "button");
    EXPECT_EQ(last["focus"], (*newGame)["id"]);
    for (const char* icon : {"Statistics", "Settings", "Theme"})
        EXPECT_NE(Find(icon), nullptr) << icon;
    EXPECT_NE(Find("SUDOKU"), nullptr);  // the title's six tiles read as one word
    EXPECT_EQ(Find("Board"), nullptr);   // the game screen is not shown
}

TEST_F(AccessibleSceneTest, AnOpenPopupIsTheOnlyDialogAndFocusingFromThePageMovesTheRemote) {
    Run("tap SettingsButton");
    Frames(30);
    ASSERT_EQ(last["nodes"].size(), 1u);
    const auto& dialog = last["nodes"][0];
    EXPECT_EQ(dialog["t"], "dialog");
    EXPECT_EQ(dialog["name"], "SETTINGS");
    const auto* sound = Find("SOUNDS");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ((*sound)["pressed"], true);
    // The page focuses the sound switch: the remote's next key goes on from there.
    ASSERT_TRUE(accessible->Focus((*sound)["id"].get<std::string>()));
    EXPECT_EQ(parts.remote->NumButton, SmartTV::SoundCode);
    ASSERT_TRUE(accessible->Press((*sound)["id"].get<std::string>()));
    Frames(2);
    EXPECT_EQ((*Find("SOUNDS"))["pressed"], false);
    Run("key Joystick1Button13");  // down: the next of the ring
    Frames(1);
    EXPECT_EQ(parts.remote->NumButton, SmartTV::GameSettingsCode);
    EXPECT_EQ(last["focus"], (*Find("GAME SETTINGS"))["id"]);
    EXPECT_FALSE(accessible->Focus("b9999"));
}

TEST_F(AccessibleSceneTest, FocusingACellSelectsItAndTheRemoteCarriesOnFromIt) {
    StartEasy();
    // The icon buttons of the game screen are named in words.
    for (const char* icon : {"Back", "Teaching hint"}) EXPECT_NE(Find(icon), nullptr) << icon;
    const auto cell = FirstBlank();
    ASSERT_TRUE(accessible->Focus(CellId(cell)));
    Frames(1);
    const PuzzleBoard& board = *parts.board.board;
    EXPECT_EQ(board.SelectedCellRow(), cell.first);
    EXPECT_EQ(board.SelectedCellCol(), cell.second);
    EXPECT_EQ(last["focus"], CellId(cell));
    EXPECT_EQ(parts.remote->TagBoard, cell.first * 9 + cell.second + 1);
    EXPECT_EQ(parts.remote->BottomMenu, SmartTV::BoardArea);
    Run("key Joystick1Button12");  // up: a row up, or the back button from the first row
    Frames(1);
    if (cell.first > 0)
        EXPECT_EQ(board.SelectedCellRow(), cell.first - 1);
    else
        EXPECT_EQ(parts.remote->BottomMenu, SmartTV::BackArea);
}

TEST_F(AccessibleSceneTest, AHintIsSaidOnceAndARebuildOrANewGameSaysNothing) {
    StartEasy();
    said.clear();
    const auto cell = FirstBlank();
    ASSERT_TRUE(accessible->Focus(CellId(cell)));
    Frames(1);
    parts.board.board->Hint();
    Frames(3);
    const int number = parts.game->ActivePuzzleData()->GetNumber(cell.first, cell.second);
    EXPECT_EQ(said, std::vector<std::string>{"Hint: " + std::to_string(number)});
    said.clear();
    parts.themes->SetActiveTheme(1);  // the board is rebuilt from the model
    parts.game->SetGameSetting("notes", false);
    Frames(3);
    parts.game->PlayNewGame("easy");
    Frames(40);
    EXPECT_TRUE(said.empty()) << said.front();
}

TEST_F(AccessibleSceneTest, TheSolvedPuzzleIsSaidWithItsTime) {
    StartEasy();
    PuzzleData& puzzle = *parts.game->ActivePuzzleData();
    puzzle.elapsedTime = 125;
    said.clear();
    // Every blank cell but one from the solution, then the last one by the board.
    std::pair<int, int> lastCell{-1, -1};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (puzzle.GetCellType(r, c) == PuzzleData::CellType::Blank) lastCell = {r, c};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (std::pair{r, c} != lastCell &&
                puzzle.GetCellType(r, c) == PuzzleData::CellType::Blank)
                puzzle.SetPlacedNumber(r, c,
                                       (puzzle.solvedState[r][c] + puzzle.shiftAmount) % 9 + 1);
    Frames(1);
    ASSERT_TRUE(accessible->Focus(CellId(lastCell)));
    Frames(1);
    said.clear();
    parts.board.board->SetNumber(
        (puzzle.solvedState[lastCell.first][lastCell.second] + puzzle.shiftAmount) % 9 + 1);
    Frames(30);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "Solved in 02:05");
    EXPECT_EQ(std::count(said.begin(), said.end(), "Solved in 02:05"), 1);
    EXPECT_EQ(last["nodes"][0]["name"], "SOLVED!");
}

// With "highlight" on, the selected cell's number is marked in every cell's notes: the names
// say which, and follow the selection; with it off they are as they always were.
TEST_F(AccessibleSceneTest, ANoteMarkedAsTheSelectedNumberIsSaidOnlyWhileHighlightIsOn) {
    StartEasy();
    const PuzzleData& puzzle = *parts.game->ActivePuzzleData();
    // Two clues of different numbers, and two blank cells.
    std::vector<std::pair<int, int>> clues, blanks;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const auto type = puzzle.GetCellType(r, c);
            if (type == PuzzleData::CellType::Blank && blanks.size() < 2) blanks.push_back({r, c});
            if (type == PuzzleData::CellType::Clue &&
                (clues.empty() ||
                 (clues.size() == 1 &&
                  puzzle.GetNumber(r, c) != puzzle.GetNumber(clues[0].first, clues[0].second))))
                clues.push_back({r, c});
        }
    ASSERT_EQ(clues.size(), 2u);
    ASSERT_EQ(blanks.size(), 2u);
    const int n = puzzle.GetNumber(clues[0].first, clues[0].second);
    const int m = puzzle.GetNumber(clues[1].first, clues[1].second);
    // Notes n and m in the first blank cell, m alone in the second, as a player writes them.
    PuzzleBoard& board = *parts.board.board;
    board.ToggleNotes();
    Select(blanks[0]);
    board.SetNumber(n);
    board.SetNumber(m);
    Select(blanks[1]);
    board.SetNumber(m);
    board.ToggleNotes();
    const auto place = [](std::pair<int, int> cell) {
        return "row " + std::to_string(cell.first + 1) + ", column " +
               std::to_string(cell.second + 1) + ", empty, ";
    };
    // The notes are read in the order they were written.
    const std::string both =
        place(blanks[0]) + "notes " + std::to_string(n) + " " + std::to_string(m);
    const std::string alone = place(blanks[1]) + "notes " + std::to_string(m);

    Select(clues[0]);
    ASSERT_FALSE(parts.game->HighlightNotes());
    EXPECT_EQ(NameOf(blanks[0]), both);
    EXPECT_EQ(NameOf(blanks[1]), alone);
    EXPECT_EQ(MarkedNames(), 0);

    said.clear();
    parts.game->SetGameSetting("highlight", true);
    Frames(3);
    Select(clues[1]);
    EXPECT_EQ(NameOf(blanks[0]), both + ", " + std::to_string(m) + " marked");
    EXPECT_EQ(NameOf(blanks[1]), alone + ", " + std::to_string(m) + " marked");
    EXPECT_EQ(MarkedNames(), 2);
    Select(clues[0]);  // the selection moves: so does the mark
    EXPECT_EQ(NameOf(blanks[0]), both + ", " + std::to_string(n) + " marked");
    EXPECT_EQ(NameOf(blanks[1]), alone);
    EXPECT_EQ(MarkedNames(), 1);
    Select(blanks[1]);  // an empty cell selects no number
    EXPECT_EQ(NameOf(blanks[0]), both);
    EXPECT_EQ(MarkedNames(), 0);
    EXPECT_TRUE(said.empty()) << said.front();  // the names change; nothing is announced

    parts.game->SetGameSetting("highlight", false);
    Frames(3);
    Select(clues[0]);
    EXPECT_EQ(NameOf(blanks[0]), both);
    EXPECT_EQ(MarkedNames(), 0);
}

TEST_F(AccessibleSceneTest, TheDescriptionSpeaksThePlayersLanguage) {
    platform->SetLanguage("Russian");
    StartEasy();
    EXPECT_EQ(last["lang"], "ru");
    EXPECT_EQ(last["title"], "Судоку");
    const auto* grid = Find("Игровое поле");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ((*grid)["rows"].size(), 9u);
    const std::string first = (*grid)["rows"][0][0]["name"];
    EXPECT_EQ(first.rfind("строка 1, столбец 1, ", 0), 0u) << first;
    EXPECT_NE(Find("Время: " + parts.ui.game.timeText->text), nullptr);
}

}  // namespace
}  // namespace Fenwold::Sudoku

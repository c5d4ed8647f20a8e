// A new library replaces the files behind a group's positions. A game in progress is stored
// whole, so it continues as it was; the "played" list keeps its positions, which now name
// the new puzzles.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "game/puzzle_folder.h"
#include "game_test_scene.h"
#include "save/json_writer.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::GameTestScene;

// The first "hard" file of the library as it shipped before the rater sorted it.
constexpr const char* kOldHardFile =
    "300000,3,3,t5,4,3,t0,1,8,t2,7,6,6,2,8,7,3,t5,4,t1,t0,7,1,0,2,t4,6,3,8,t5,t1,6,2,t3,t0,t7,5,"
    "t4,8,0,3,t4,5,t8,1,t6,2,7,t8,t5,7,6,2,t4,t1,0,3,t4,t7,1,8,6,3,t0,5,t2,3,t0,5,t4,7,2,8,6,1,t2,"
    "t8,6,1,t5,0,t7,3,4";

TEST(LibraryChange, AGameSavedWithTheOldLibraryContinuesWithItsBoardTimeAndNotes) {
    LogCapture log;
    Random::SetSeed(5);
    GameTestScene s;
    PuzzleGroupData oldHard;
    oldHard.groupId = "hard";
    oldHard.displayName = "HARD";
    oldHard.puzzleFiles = {PuzzleFile::FromText("puzzle_0000.txt", kOldHardFile)};
    s.groups = {oldHard};
    s.Start();
    s.game->PlayNewGame(std::string("hard"));
    PuzzleData& puzzle = *s.game->ActivePuzzleData();
    // r1c2 is open in the old puzzle: a placed number there, and two notes in r1c3.
    ASSERT_EQ(puzzle.GetCellType(0, 1), PuzzleData::CellType::Blank);
    puzzle.BeginUndo();
    puzzle.SetPlacedNumber(0, 1, 4);
    puzzle.EndUndo();
    puzzle.BeginUndo();
    puzzle.ToggleNote(0, 2, 3);
    puzzle.ToggleNote(0, 2, 6);
    puzzle.EndUndo();
    for (int i = 0; i < 8; ++i) s.Frame();  // 4 s on the game screen
    const PuzzleData::CellType placed = puzzle.GetCellType(0, 1);
    ASSERT_NE(placed, PuzzleData::CellType::Blank);
    const std::string saved = ConvertToJsonString(puzzle.Save());
    const std::vector<int> played = s.game->GetPuzzleGroup("hard")->playedPuzzles;

    // The shipped library as it is now.
    PuzzleGroupData newHard = oldHard;
    newHard.puzzleFiles =
        *LoadPuzzleFolder(std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets/puzzles/hard");
    ASSERT_EQ(newHard.puzzleFiles.size(), 200u);
    ASSERT_NE(ReadPuzzleFile(newHard.puzzleFiles[0]), std::string(kOldHardFile));
    s.groups = {newHard};
    s.Start();  // the old scene's shutdown saved the game

    PuzzleData* restored = s.game->ActivePuzzleData();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(ConvertToJsonString(restored->Save()), saved);
    EXPECT_FLOAT_EQ(restored->elapsedTime, 4.0f);
    EXPECT_EQ(restored->GetCellType(0, 1), placed);
    EXPECT_EQ(restored->GetNotes(0, 2), (std::vector<int>{3, 6}));
    EXPECT_EQ(s.game->GetPuzzleGroup("hard")->playedPuzzles, played);
    s.game->ContinueActiveGame();
    EXPECT_EQ(s.board->setups, std::vector<PuzzleData*>{restored});
    EXPECT_EQ(s.CurrentScreen(), "game");
}

}  // namespace
}  // namespace Fenwold::Sudoku

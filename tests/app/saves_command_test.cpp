// `sudoku saves import` on files the game would not load: refused with the save id and the
// reason, and the store is left as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "game_run.h"

namespace Fenwold::Sudoku::Testing {
namespace {

class SavesCommand : public GameRun {
protected:
    std::string DataDir() const { return "--data-dir '" + (folder / "data").string() + "'"; }

    // The stored texts of a game in progress, as `saves export` writes them.
    Json Exported() {
        const Outcome played = Play(StartEasyGame() + TapCell(2) + "quit\n");
        EXPECT_EQ(played.status, 0) << played.err;
        const Outcome exported =
            Run("saves export '" + (folder / "export.json").string() + "' " + DataDir());
        EXPECT_EQ(exported.status, 0) << exported.err;
        return Json::parse(ReadFile(folder / "export.json"));
    }
    Outcome Import(const Json& file) {
        std::ofstream(folder / "import.json") << file.dump();
        return Run("saves import '" + (folder / "import.json").string() + "' " + DataDir());
    }
    std::string Show() {
        const Outcome shown = Run("saves show " + DataDir());
        EXPECT_EQ(shown.status, 0) << shown.err;
        return shown.out;
    }
};

TEST_F(SavesCommand, ImportRefusesRecordsTheGameWouldNotLoadAndChangesNothing) {
    const Json exported = Exported();
    const std::string before = Show();
    ASSERT_NE(before.find("game_manager\t"), std::string::npos);

    auto spoilt = [&](const std::function<void(Json&)>& spoil) {
        Json record = Json::parse(exported["game_manager"].get<std::string>());
        spoil(record);
        Json file = exported;
        file["game_manager"] = record.dump();
        return file;
    };
    const struct {
        const char* name;
        Json file;
        std::string reason;
    } cases[] = {
        {"a group of the wrong shape",
         spoilt([](Json& r) { r["savedPuzzleGroups"][1]["data"]["played"] = 5; }),
         "the save text of game_manager would not load: loading it failed: expected a list but "
         "found number; nothing was changed"},
        {"a game in progress whose solution repeats a number", spoilt([](Json& r) {
             r["activePuzzle"]["savedCells"][1]["solvedState"] =
                 r["activePuzzle"]["savedCells"][0]["solvedState"];
         }),
         "the save text of game_manager would not load: [GameManager] The saved game in progress "
         "could not be restored and is dropped: the solution is not a valid grid: cell (0, 1) "
         "repeats stored number"},
        {"a text nested too deep",
         [&] {
             Json file = exported;
             file["theme_manager"] = std::string(10000, '[') + std::string(10000, ']');
             return file;
         }(),
         "the save text of theme_manager does not parse: the text nests deeper than 32 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome imported = Import(c.file);
        EXPECT_EQ(imported.status, 1);
        EXPECT_NE(imported.err.find("sudoku saves: " + (folder / "import.json").string() + ": " +
                                    c.reason),
                  std::string::npos)
            << imported.err;
        EXPECT_NE(imported.err.find("; nothing was changed"), std::string::npos);
        EXPECT_EQ(Show(), before);
    }

    // The file as exported still goes back in, and the game starts from it.
    const Outcome imported = Import(exported);
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    EXPECT_EQ(Show(), before);
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

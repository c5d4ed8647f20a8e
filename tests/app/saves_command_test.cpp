// `sudoku saves`: import refuses files the game would not load and a data folder the game
// is running on, leaving the store as it was; show and export give the texts kept aside.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game_run.h"
#include "piped_game.h"
#include "platform/desktop/sqlite_preference_store.h"

namespace Fenwold::Sudoku::Testing {
namespace {

// Runs the game and its `saves` commands over one data folder, and judges them by exit status,
// error text and what the store holds afterwards. Exported() plays a short game first, so the
// tests work on a real record; they edit copies of it, and Import() writes a copy to a file and
// runs the command on it. Show() is taken before and after to prove that a refused import left the
// store alone. Damaged texts are put straight into the store, because import would refuse them.
class SavesCommand : public GameRun {
protected:
    // Quoted, so that a folder with a space in its path stays one argument.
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
    // The outcome is returned unchecked, since some callers expect a refusal.
    Outcome Import(const Json& file) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the command reads it.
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
    // Without this, comparing two listings that lack the game's record would prove nothing.
    ASSERT_NE(before.find("game_manager\t"), std::string::npos);

    // Gives a copy of the export with only game_manager changed. Each record is JSON text held as
    // a string inside the file's JSON, so it is parsed, edited and dumped back to a string.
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
             // Cells 0 and 1 are neighbours in the first row, so giving both the same solution
             // number breaks the grid at cell (0, 1).
             r["activePuzzle"]["savedCells"][1]["solvedState"] =
                 r["activePuzzle"]["savedCells"][0]["solvedState"];
         }),
         "the save text of game_manager would not load: [GameManager] The saved game in progress "
         "could not be restored and is dropped: the solution is not a valid grid: cell (0, 1) "
         "repeats stored number"},
        {"a text nested too deep",
         [&] {
             Json file = exported;
             // The brackets balance, so depth is the only fault: 10000 levels against a limit of
             // 32.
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
        // Checked apart from the reason, because two of the three reasons in the table stop before
        // this ending.
        EXPECT_NE(imported.err.find("; nothing was changed"), std::string::npos);
        EXPECT_EQ(Show(), before);
    }

    // The file as exported still goes back in, and the game starts from it.
    const Outcome imported = Import(exported);
    // The unedited export is accepted, so the refusals above come from the edits alone.
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    EXPECT_EQ(Show(), before);
}

TEST_F(SavesCommand, ImportIsRefusedWhileTheGameRunsAndTheGameKeepsItsOwnState) {
    Json file = Exported();
    const std::string before = Show();
    // The game that was played holds theme 0, so a 1 in the store can only have come from this
    // file.
    file["theme_manager"] = "{\"active_theme_index\":1}";
    {
        PipedGame game(Binary(), folder / "data", folder / "game_err");
        ASSERT_TRUE(game.Started());
        // The echo comes after two frames, so once "up" is read the game is running on the folder
        // and the import cannot get there first.
        ASSERT_TRUE(game.Send("frames 2\necho up\n"));
        ASSERT_TRUE(game.WaitFor("up")) << ReadFile(folder / "game_err");
        const Outcome refused = Import(file);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "sudoku saves: the game is running on the data folder " +
                                   (folder / "data").string() +
                                   "; close it first; nothing was changed\n");
        // Listing the saves works while the game runs; import is what gets refused.
        EXPECT_EQ(Show(), before);
        // The game goes on saving as before.
        ASSERT_TRUE(game.Send("quit\n"));
        // The script never asks for this word, so the call only gives the game up to five seconds
        // to finish; its result is not used.
        game.WaitFor("never", std::chrono::seconds(5));
    }
    // Still 0 after the game has quit, so neither the refused import nor the game's own saving
    // brought in the 1.
    EXPECT_EQ(Saved("theme_manager")["active_theme_index"], 0);
    // Once the game is gone the same file goes in.
    const Outcome imported = Import(file);
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(Saved("theme_manager")["active_theme_index"], 1);
}

TEST_F(SavesCommand, TheTextsKeptAsideAreListedAndExportedWithWhenAndWhy) {
    const Json exported = Exported();
    Json record = Json::parse(exported["game_manager"].get<std::string>());
    record["savedPuzzleGroups"][1]["data"]["played"] = 5;  // easy reads, medium does not
    const std::string wrongShape = record.dump();
    // Cut off inside a value, and holding a newline, a control byte, two bytes beyond ASCII and a
    // backslash, so the listing has each kind to escape.
    const std::string notJson = "{\"is_music_on\":tru\n\x01\xc3\xa9\\";
    {
        // The block closes this connection before the game opens the same folder.
        auto store = SqlitePreferenceStore::Open(folder / "data");
        ASSERT_TRUE(store) << store.Reason();
        EXPECT_TRUE((*store)->SetMany({{"game_manager", wrongShape}, {"sound_manager", notJson}}));
    }
    // Starting up is enough: the texts are judged and set aside when the managers load.
    const Outcome run = Play("quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // What the game manager read before the fault stays, and the message says so.
    EXPECT_NE(run.err.find("[SaveManager] The stored text of game_manager is damaged (loading it "
                           "failed: expected a list but found number); the whole text is kept "
                           "aside, and game_manager keeps what it read before the fault (the "
                           "game in progress and the statistics of easy) and starts the rest "
                           "from its initial values"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("[SaveManager] The stored text of sound_manager is damaged (the text "
                           "is not well-formed JSON); the whole text is kept aside, and "
                           "sound_manager starts from its initial values"),
              std::string::npos)
        << run.err;

    const Outcome shown = Run("saves show --damaged " + DataDir());
    ASSERT_EQ(shown.status, 0) << shown.err;
    std::istringstream lines(shown.out);
    std::vector<std::vector<std::string>> rows;
    // Splitting on newlines and tabs relies on the listing escaping the text: a raw newline in it
    // would make a third row and fail the count below.
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
        rows.push_back(fields);
    }
    ASSERT_EQ(rows.size(), 2u) << shown.out;
    for (const auto& row : rows) {
        // The fields are id, time found, reason and text; the checks below index them, so a wrong
        // count ends the test.
        ASSERT_EQ(row.size(), 4u);
        // Ten characters of date, the T, eight of time and the Z make 20.
        EXPECT_EQ(row[1].size(), 20u) << row[1];  // 2026-12-25T17:00:00Z
        EXPECT_TRUE(row[1].ends_with("Z"));
    }
    // In the order they were found: the sound manager loads first.
    EXPECT_EQ(rows[0][0], "sound_manager");
    EXPECT_EQ(rows[0][2], "the text is not well-formed JSON");
    // The newline shows as \n, the other odd bytes as \x and two hex digits each, and the
    // backslash doubled.
    EXPECT_EQ(rows[0][3], "{\"is_music_on\":tru\\n\\x01\\xc3\\xa9\\\\");
    EXPECT_EQ(rows[1][0], "game_manager");
    EXPECT_EQ(rows[1][2], "loading it failed: expected a list but found number");
    // A long text is cut to its first 60 bytes, followed by its full length.
    EXPECT_TRUE(rows[1][3] ==
                wrongShape.substr(0, 60) + "... (" + std::to_string(wrongShape.size()) + " bytes)")
        << rows[1][3];

    // The export carries them whole; the file still goes back in, and they stay as they were.
    const Outcome withDamaged =
        Run("saves export '" + (folder / "all.json").string() + "' --damaged " + DataDir());
    ASSERT_EQ(withDamaged.status, 0) << withDamaged.err;
    const Json all = Json::parse(ReadFile(folder / "all.json"));
    ASSERT_EQ(all["damaged_texts"].size(), 2u);
    EXPECT_EQ(all["damaged_texts"][0]["save_id"], "sound_manager");
    EXPECT_EQ(all["damaged_texts"][0]["reason"], "the text is not well-formed JSON");
    EXPECT_EQ(all["damaged_texts"][0]["found_at"], rows[0][1]);
    EXPECT_EQ(all["damaged_texts"][1]["save_id"], "game_manager");
    // Unlike the listing, the export must hold the text uncut. Comparing inside EXPECT_TRUE keeps
    // a failure from printing the whole record.
    EXPECT_TRUE(all["damaged_texts"][1]["text"] == wrongShape);
    // Exported() wrote this file without --damaged, and before any text was damaged.
    EXPECT_FALSE(Json::parse(ReadFile(folder / "export.json")).contains("damaged_texts"));
    std::ofstream(folder / "import.json") << ReadFile(folder / "all.json");
    const Outcome imported =
        Run("saves import '" + (folder / "import.json").string() + "' " + DataDir());
    EXPECT_EQ(imported.status, 0) << imported.err;
    // Identical output, times included, shows that the import neither added, dropped nor restamped
    // the texts kept aside.
    EXPECT_EQ(Run("saves show --damaged " + DataDir()).out, shown.out);
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

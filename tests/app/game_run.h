#pragma once
// End-to-end runs of the real program: `sudoku --headless` on the game scene with a script,
// a data folder of the test's own, and what it leaves behind (dumps, the stored saves).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace Fenwold::Sudoku::Testing {

namespace fs = std::filesystem;
using Json = nlohmann::json;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// One `dump` of the scene: every object with its path, tag, visibility, text and rectangle.
class Dump {
public:
    explicit Dump(const std::string& text) : objects(Json::parse(text)["objects"]) {}

    // The first object active in the hierarchy whose path ends with `suffix` (a name, or
    // "Parent/Name"), else the first inactive one.
    const Json& At(const std::string& suffix) const {
        for (bool inactiveToo : {false, true})
            for (const Json& o : objects) {
                if (!inactiveToo && !o["active"].get<bool>()) continue;
                const std::string path = o["path"];
                if (path == suffix || path.ends_with("/" + suffix)) return o;
            }
        ADD_FAILURE() << "no object " << suffix;
        return missing;
    }
    std::string Text(const std::string& suffix) const {
        const Json& text = At(suffix)["text"];
        return text.is_string() ? text.get<std::string>() : "";
    }
    // Seen and tappable: active, opaque, interactive.
    bool Shown(const std::string& suffix) const {
        const Json& o = At(suffix);
        return o["active"] == true && o["opacity"] == 1.0 && o["interactive"] == true;
    }
    // The active object with this lookup tag (a board cell "1" … "81", a number "101" …).
    const Json& Tagged(const std::string& tag) const {
        for (const Json& o : objects)
            if (o["tag"] == tag && o["active"] == true) return o;
        ADD_FAILURE() << "no active object tagged " << tag;
        return missing;
    }
    // The number a board cell shows ("" when blank) and its note digits in slot order.
    std::string CellNumber(int tag) const {
        for (const Json* o : CellParts(tag, "/number")) return o->at("text").get<std::string>();
        ADD_FAILURE() << "cell " << tag << " has no number label";
        return {};
    }
    std::vector<std::string> CellNotes(int tag) const {
        std::vector<std::string> notes;
        for (const Json* o : CellParts(tag, "/notes/")) notes.push_back(o->at("text"));
        return notes;
    }

private:
    // The active labels of the cell's subtree whose path goes on with `rest` after the cell's.
    // Every cell has the same path, so the subtree is the run of objects after the cell's own
    // (a dump lists parents before their children).
    std::vector<const Json*> CellParts(int tag, const std::string& rest) const {
        std::vector<const Json*> parts;
        bool inCell = false;
        std::string cellPath;
        for (const Json& o : objects) {
            const std::string path = o["path"];
            if (!inCell) {
                inCell = o["tag"] == std::to_string(tag) && o["active"] == true;
                cellPath = path;
                continue;
            }
            if (!path.starts_with(cellPath + "/")) break;
            if (o["active"] == true && o["text"].is_string() && path.starts_with(cellPath + rest))
                parts.push_back(&o);
        }
        if (!inCell) ADD_FAILURE() << "no active cell tagged " << tag;
        return parts;
    }

    Json objects;
    Json missing = Json::object({{"active", false},
                                 {"opacity", 0.0},
                                 {"interactive", false},
                                 {"text", nullptr},
                                 {"path", ""},
                                 {"tag", ""}});
};

// The game in progress as its record stores it, in board numbers; cells in row-major order
// (index = lookup tag − 1).
struct SavedGame {
    std::vector<int> clue;      // −1 for a cell the player fills
    std::vector<int> solution;  // the board number every cell must hold
    std::vector<int> placed;    // −1 when none
    std::vector<bool> hint;
    std::vector<std::vector<int>> notes;
    float elapsedTime = 0;  // seconds
    std::string groupId;

    // Tags of the cells the player fills, in order.
    std::vector<int> BlankTags() const {
        std::vector<int> tags;
        for (size_t i = 0; i < clue.size(); ++i)
            if (clue[i] == -1) tags.push_back(static_cast<int>(i) + 1);
        return tags;
    }
    int Solution(int tag) const { return solution[static_cast<size_t>(tag - 1)]; }
    // How often the board shows n now (clues and placements).
    int Count(int n) const {
        int count = 0;
        for (size_t i = 0; i < clue.size(); ++i) count += (clue[i] == n || placed[i] == n) ? 1 : 0;
        return count;
    }
};

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("sudoku_game_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    // SUDOKU_KEEP_E2E=1 keeps the folder (scripts, dumps, saves) for a look after a failure.
    void TearDown() override {
        if (!std::getenv("SUDOKU_KEEP_E2E")) fs::remove_all(folder);
    }

    static std::string Binary() { return std::string(SUDOKU_BINARY_DIR) + "/src/app/sudoku"; }

    // `sudoku --headless` on the test's data folder with the script; options go before it.
    Outcome Play(const std::string& script, const std::string& options = "") {
        std::ofstream(folder / "script.txt") << script;
        return Run("--headless --data-dir '" + (folder / "data").string() + "' " + options +
                   " --script '" + (folder / "script.txt").string() + "'");
    }
    Outcome Run(const std::string& arguments) {
        const std::string command = Binary() + " " + arguments + " > '" +
                                    (folder / "out").string() + "' 2> '" +
                                    (folder / "err").string() + "'";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(folder / "out"),
                ReadFile(folder / "err")};
    }

    // A script line that dumps the scene into the test's folder under `name`.
    std::string DumpLine(const std::string& name) const {
        return "dump " + (folder / (name + ".json")).string() + "\n";
    }
    Dump Dumped(const std::string& name) const { return Dump(ReadFile(folder / (name + ".json"))); }

    // The stored record of a save id, as `sudoku saves show` lists it; null when none.
    Json Saved(const std::string& saveId) {
        const Outcome shown = Run("saves show --data-dir '" + (folder / "data").string() + "'");
        EXPECT_EQ(shown.status, 0) << shown.err;
        std::istringstream lines(shown.out);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(saveId + "\t")) return Json::parse(line.substr(saveId.size() + 1));
        return nullptr;
    }

    // The game in progress of the stored "game_manager" record.
    SavedGame SavedActiveGame() {
        SavedGame game;
        const Json record = Saved("game_manager");
        if (!record.is_object() || !record.contains("activePuzzle")) {
            ADD_FAILURE() << "no game in progress is stored";
            return game;
        }
        const Json& puzzle = record["activePuzzle"];
        const int shift = puzzle["shiftAmount"];
        const auto board = [shift](int stored) {
            return stored < 0 ? -1 : (stored + shift) % 9 + 1;
        };
        for (const Json& row : puzzle["defaultState"])
            for (const Json& cell : row) game.clue.push_back(board(cell));
        for (const Json& row : puzzle["solvedState"])
            for (const Json& cell : row) game.solution.push_back(board(cell));
        for (const Json& cell : puzzle["savedCells"]) {
            game.placed.push_back(cell["placedNumber"]);
            game.hint.push_back(cell["isHint"]);
            game.notes.push_back(cell["notes"].get<std::vector<int>>());
        }
        game.elapsedTime = puzzle["elapsedTime"];
        game.groupId = puzzle["groupId"];
        return game;
    }

    fs::path folder;
};

// Script lines.
inline std::string Tap(const std::string& target) { return "tap " + target + "\n"; }
inline std::string TapCell(int tag) { return Tap(std::to_string(tag)); }
inline std::string TapNumber(int n) { return Tap(std::to_string(100 + n)); }
inline std::string Key(const std::string& name) { return "key " + name + "\n"; }
inline std::string Wait(double seconds) { return "wait " + std::to_string(seconds) + "\n"; }

// From the home screen to a new game of the easy difficulty, transitions included.
inline std::string StartEasyGame() {
    return Tap("NewGameButton") + Wait(0.5) + Tap("EasyButton") + Wait(0.5);
}

}  // namespace Fenwold::Sudoku::Testing

// End-to-end soak: the real program is killed with SIGKILL at random moments of random play
// (cells, numbers by button, digit key and keypad, notes, erase, undo). After every kill
// the store opens, and its game in progress holds every move up to the last frame that had
// finished: the moves the program had answered for, and at most the one it was making.
//
// Each move's effect is foreseen with the game's own PuzzleData, played the way the board
// plays a tap. Mistakes are not shown (so no mistake limit ends the game), a move that
// would complete the puzzle is not made, and the count of game starts towards an
// interstitial is reset between runs, so no advertisement covers the board.
//
// SUDOKU_KILL_SOAK=N sets the number of kills (default 20; scripts/kill-soak runs 200);
// SUDOKU_KILL_SOAK_SEED the seed.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "game/puzzle_data.h"
#include "game_run.h"
#include "piped_game.h"
#include "platform/desktop/sqlite_preference_store.h"
#include "save/json_writer.h"
#include "save/save_node.h"

namespace Fenwold::Sudoku::Testing {
namespace {

using OrderedJson = nlohmann::ordered_json;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The game as the board holds it between moves: the model, the selected cell, notes mode.
struct Play {
    PuzzleData puzzle;
    int row = -1;
    int col = -1;
    bool notesOn = false;
};

// One scripted move: its script line and what it does to the game.
struct Move {
    std::string line;
    std::function<void(Play&)> apply;
};

class KillSoak : public GameRun {
protected:
    std::string StoredGameText() {
        auto store = SqlitePreferenceStore::Open(folder / "data");
        EXPECT_TRUE(store) << "the store does not open: " << store.Reason();
        if (!store) return {};
        const auto text = (*store)->Get("game_manager");
        EXPECT_TRUE(text) << text.Reason();
        return text ? text->value_or("") : "";
    }
    void StoreGameText(const std::string& text) {
        auto store = SqlitePreferenceStore::Open(folder / "data");
        ASSERT_TRUE(store) << store.Reason();
        EXPECT_TRUE((*store)->SetMany({{"game_manager", text}}));
    }
    // The stored game in progress, or none.
    std::optional<PuzzleData> StoredPuzzle() {
        const Fenwold::Outcome<SaveNode> record = ParseSaveText(StoredGameText());
        if (!record || !record->Has("activePuzzle")) return std::nullopt;
        Fenwold::Outcome<PuzzleData> loaded = PuzzleData::FromSave((*record)["activePuzzle"]);
        EXPECT_TRUE(loaded) << loaded.Reason();
        if (!loaded) return std::nullopt;
        return std::move(*loaded);
    }
    // The counter of starts back at 0 (and, once, mistakes not shown), as a player's record
    // might hold them.
    void SetRecord(bool first) {
        OrderedJson record = OrderedJson::parse(StoredGameText());
        record["NumLevelsTillAdd"] = 0;
        if (first) record["showIncorrectNumbers"] = false;
        StoreGameText(record.dump());
    }
};

// What the board does with a number in the selected cell (notes off: placed, and taken out
// of the notes of its row, column and box; notes on: toggled).
void EnterNumber(Play& p, int n) {
    PuzzleData& m = p.puzzle;
    m.BeginUndo();
    if (p.notesOn) {
        m.ToggleNote(p.row, p.col, n);
    } else if (m.SetPlacedNumber(p.row, p.col, n)) {
        const auto remove = [&](int r, int c) { m.RemoveNote(r, c, n); };
        for (int c = 0; c < m.boardSize; ++c) remove(p.row, c);
        for (int r = 0; r < m.boardSize; ++r) remove(r, p.col);
        const int top = p.row / m.boxRows * m.boxRows, left = p.col / m.boxCols * m.boxCols;
        for (int r = top; r < top + m.boxRows; ++r)
            for (int c = left; c < left + m.boxCols; ++c) remove(r, c);
    }
    m.EndUndo();
}

bool Complete(const PuzzleData& m) {
    std::vector<int> counts;
    return m.CheckBoard(counts);
}

// A random move that the board will take as foreseen.
Move RandomMove(const Play& p, std::mt19937& random) {
    const auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    const PuzzleData& m = p.puzzle;
    const bool selected = p.row >= 0;
    const auto type = selected ? m.GetCellType(p.row, p.col) : PuzzleData::CellType::Clue;
    const bool fixed = type == PuzzleData::CellType::Clue || type == PuzzleData::CellType::Hint;
    for (;;) {
        const int kind = selected ? pick(0, 9) : 0;
        if (kind == 0) {  // select a cell
            const int tag = pick(1, m.boardSize * m.boardSize);
            return {"tap " + std::to_string(tag) + "\n", [tag](Play& q) {
                        q.row = (tag - 1) / q.puzzle.boardSize;
                        q.col = (tag - 1) % q.puzzle.boardSize;
                    }};
        }
        if (kind <= 5) {  // a number: button, digit key or keypad digit
            if (fixed) continue;
            // A note only in a blank cell: in a cell with a number it would take the number
            // away without the board counting again, which leaves a stale button.
            if (p.notesOn && type != PuzzleData::CellType::Blank) continue;
            const int way = pick(0, 2);
            const int n = way == 2 ? std::array{1, 3, 7, 9}[static_cast<size_t>(pick(0, 3))]
                                   : pick(1, m.boardSize);
            std::vector<int> counts;
            m.CheckBoard(counts);
            if (counts[static_cast<size_t>(n - 1)] >= m.boardSize)
                continue;  // its button is hidden
            Play after = p;
            EnterNumber(after, n);
            if (Complete(after.puzzle)) continue;
            const std::string digit = std::to_string(n);
            const std::string line = way == 0   ? "tap " + std::to_string(100 + n)
                                     : way == 1 ? "key Alpha" + digit
                                                : "key Keypad" + digit;
            return {line + "\n", [n](Play& q) { EnterNumber(q, n); }};
        }
        if (kind == 6) return {"tap NotesButton\n", [](Play& q) { q.notesOn = !q.notesOn; }};
        if (kind <= 8) {
            return {"tap EraseButton\n", [](Play& q) {
                        const auto t = q.puzzle.GetCellType(q.row, q.col);
                        if (t == PuzzleData::CellType::Clue || t == PuzzleData::CellType::Hint)
                            return;
                        q.puzzle.BeginUndo();
                        q.puzzle.RemoveNumbers(q.row, q.col);
                        q.puzzle.EndUndo();
                    }};
        }
        return {"tap UndoButton\n", [](Play& q) {
                    std::vector<PuzzleData::CellPosition> changed;
                    if (!q.puzzle.UndoLastMove(changed) || changed.empty()) return;
                    q.row = changed.front().row;
                    q.col = changed.front().col;
                }};
    }
}

// The record's game with the model's play time, so that only moves are compared.
std::string GameText(const PuzzleData& puzzle, float elapsedTime) {
    PuzzleData copy = puzzle;
    copy.elapsedTime = elapsedTime;
    return ConvertToJsonString(copy.Save());
}

TEST_F(KillSoak, EveryFinishedMoveSurvivesAKillAtARandomMoment) {
    const int kills = EnvInt("SUDOKU_KILL_SOAK", 20);
    const int seed = EnvInt("SUDOKU_KILL_SOAK_SEED", 20261224);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const Outcome prepared = Play(StartEasyGame() + "quit\n");
    ASSERT_EQ(prepared.status, 0) << prepared.err;

    int movesChecked = 0, inFlightKept = 0, failures = 0, startupKills = 0;
    for (int run = 0; run < kills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run) + " of seed " + std::to_string(seed));
        SetRecord(run == 0);
        std::optional<PuzzleData> stored = StoredPuzzle();
        ASSERT_TRUE(stored) << "no game in progress is stored";
        struct Play play {
            std::move(*stored)
        };

        // Up to eight moves, killed a moment after sending the last; none: during start-up.
        const int moves = std::uniform_int_distribution<int>(0, 8)(random);
        PipedGame game(Binary(), folder / "data", folder / "err");
        ASSERT_TRUE(game.Started());
        game.Send(Tap("ContinueButton") + Wait(0.5) + "echo ready\n");
        if (moves == 0) {
            ++startupKills;
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 250000)(random)));
        } else {
            ASSERT_TRUE(game.WaitFor("ready")) << ReadFile(folder / "err");
        }
        struct Play before = play;
        for (int k = 1; k <= moves; ++k) {
            const Move move = RandomMove(play, random);
            const std::string mark = "m" + std::to_string(k);
            game.Send(move.line + "echo " + mark + "\n");
            before = play;
            move.apply(play);
            if (k < moves) {
                ASSERT_TRUE(game.WaitFor(mark)) << move.line << ReadFile(folder / "err");
                ++movesChecked;
            } else {
                std::this_thread::sleep_for(
                    std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
            }
        }
        game.Kill();
        ASSERT_TRUE(game.KilledBySignal());
        const bool lastAnswered = moves > 0 && game.Seen("m" + std::to_string(moves));

        // The store opens and holds the game up to the last finished frame.
        const std::optional<PuzzleData> after = StoredPuzzle();
        ASSERT_TRUE(after) << "no game in progress is stored after the kill";
        const std::string now = GameText(*after, 0);
        const bool hasLast = now == GameText(play.puzzle, 0);
        const bool hasBefore = moves > 0 && now == GameText(before.puzzle, 0);
        const bool ok = hasLast || (!lastAnswered && hasBefore);
        if (!ok) ++failures;
        EXPECT_TRUE(ok) << "stored: " << now << "\nexpected: " << GameText(play.puzzle, 0);
        if (moves > 0 && lastAnswered) ++movesChecked;
        if (moves > 0 && !lastAnswered && hasLast) ++inFlightKept;
        const std::string err = ReadFile(folder / "err");
        for (const char* fault :
             {"damaged", "could not be stored", "runs without saving", "could not be restored"})
            EXPECT_EQ(err.find(fault), std::string::npos) << err;
    }
    const std::string figure = std::to_string(kills) + " kills (" + std::to_string(startupKills) +
                               " during start-up), " + std::to_string(movesChecked) +
                               " answered moves checked, " + std::to_string(inFlightKept) +
                               " moves in flight kept, " + std::to_string(failures) + " failures";
    RecordProperty("figure", figure);
    std::cout << "kill soak: " << figure << "\n";
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

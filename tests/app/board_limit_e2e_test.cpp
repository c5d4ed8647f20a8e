// End-to-end: the creator and the game keep one board limit. Every board `sudoku create`
// makes, up to the largest, is one `sudoku puzzle show` reads; a larger one is refused with
// status 2 and nothing is written.

#include <algorithm>

#include "game/puzzle_data.h"
#include "game_run.h"

namespace Fenwold::Sudoku::Testing {
namespace {

using BoardLimitE2E = GameRun;

TEST_F(BoardLimitE2E, TheCreatorMakesOnlyBoardsTheGameReads) {
    static_assert(PuzzleData::kMaxBoardSize == 25);
    const struct {
        int rows, cols;
        const char* refusal;  // none: made and read
    } shapes[] = {
        {5, 5, nullptr},
        {1, 25, nullptr},
        {5, 6, "a board is at most 25 × 25"},
        {6, 6, "a board is at most 25 × 25"},
        {1, 26, "--box-cols needs a whole number from 1 to 25"},
        {26, 1, "--box-rows needs a whole number from 1 to 25"},
    };
    for (const auto& s : shapes) {
        const std::string shape = std::to_string(s.rows) + "x" + std::to_string(s.cols);
        SCOPED_TRACE(shape);
        const fs::path out = folder / shape;
        const Outcome made = Run("create --box-rows " + std::to_string(s.rows) + " --box-cols " +
                                 std::to_string(s.cols) + " --clues 450 --seed 3 --jobs 1 --out '" +
                                 out.string() + "'");
        if (s.refusal) {
            EXPECT_EQ(made.status, 2);
            EXPECT_NE(made.err.find(std::string("sudoku create: ") + s.refusal), std::string::npos)
                << made.err;
            EXPECT_FALSE(fs::exists(out));
            continue;
        }
        ASSERT_EQ(made.status, 0) << made.err;
        const Outcome shown = Run("puzzle show '" + (out / "puzzle_0000.txt").string() + "'");
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), 25) << shown.out;
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

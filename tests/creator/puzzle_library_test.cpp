/*
 * Holds the shipped puzzle library to its promises by reading the files in the source tree. Each
 * group's directory is walked, each file is parsed into a solution grid and a clue grid, and an
 * independent counter confirms that the clues lead to that solution and no other. The clue counts
 * gathered on the way give a median per group, which may not rise from one group to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "creator/solution_counter.h"

namespace {

namespace fs = std::filesystem;

// Listed from easiest to hardest, which the median comparison relies on; the names double as
// directory names.
const std::vector<std::string> kGroups = {"easy",   "medium", "hard",   "expert",
                                          "master", "pro",    "legend", "champion"};

struct PuzzleFile {
    int boxRows = 0;
    int boxCols = 0;
    CreatorTest::Grid solution;
    CreatorTest::Grid clues;
    int clueCount = 0;
};

// Reads a puzzle file by its format alone: seed, box rows, box columns, then each cell's
// solution number with a leading "t" on the given ones.
bool ReadPuzzleFile(const fs::path& path, PuzzleFile& out) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> fields;
    std::string field;
    while (std::getline(text, field, ',')) fields.push_back(field);
    if (fields.size() < 3) return false;
    out.boxRows = std::stoi(fields[1]);
    out.boxCols = std::stoi(fields[2]);
    const int size = out.boxRows * out.boxCols;
    // Boxes of 3 × 3 give size 9, so exactly 3 + 81 = 84 fields are needed.
    if (fields.size() != static_cast<std::size_t>(3 + size * size)) return false;
    out.solution.assign(size, std::vector<int>(size));
    out.clues.assign(size, std::vector<int>(size, -1));
    for (int i = 0; i < size * size; ++i) {
        std::string cell = fields[3 + i];
        const bool clue = !cell.empty() && cell[0] == 't';
        if (clue) cell.erase(0, 1);
        const int n = std::stoi(cell);
        out.solution[i / size][i % size] = n;
        if (clue) {
            out.clues[i / size][i % size] = n;
            ++out.clueCount;
        }
    }
    return true;
}

TEST(PuzzleLibrary, EveryGroupShipsAtLeast200PuzzlesWithExactlyTheirOneSolution) {
    const fs::path library = fs::path(SUDOKU_SOURCE_DIR) / "assets" / "puzzles";
    ASSERT_TRUE(fs::exists(library / "recipe.txt"));
    // One above the 81 cells of a board, so the first group passes whatever its median.
    double previousMedianClues = 82;
    for (const std::string& group : kGroups) {
        SCOPED_TRACE(group);
        std::vector<int> clueCounts;
        for (const auto& entry : fs::directory_iterator(library / group)) {
            SCOPED_TRACE(entry.path().filename().string());
            PuzzleFile puzzle;
            ASSERT_TRUE(ReadPuzzleFile(entry.path(), puzzle));
            ASSERT_EQ(puzzle.boxRows, 3);
            ASSERT_EQ(puzzle.boxCols, 3);
            ASSERT_TRUE(CreatorTest::IsValidSolution(3, 3, puzzle.solution));
            CreatorTest::Grid found;
            // A limit of 2 is enough to tell one solution from several.
            ASSERT_EQ(CreatorTest::CountSolutions(3, 3, puzzle.clues, 2, &found), 1);
            ASSERT_EQ(found, puzzle.solution);
            clueCounts.push_back(puzzle.clueCount);
        }
        // Fatal, which also keeps the median lookup below from indexing an empty vector.
        ASSERT_GE(clueCounts.size(), 200u);
        std::sort(clueCounts.begin(), clueCounts.end());
        const double median = clueCounts[clueCounts.size() / 2];
        EXPECT_LE(median, previousMedianClues);  // never more clues than the easier group
        previousMedianClues = median;
    }
}

}  // namespace

#pragma once
// The rater: solves a puzzle as a person does. At each step it takes the simplest technique
// on its ladder that makes progress and records the step: the technique, the units and
// cells of its pattern, and the placements or eliminations it proves. It never guesses and
// never looks at the solution. It stands beside the grader (strategy.h), which keeps its
// own order and totals for the creator's flags.
//
// Boards of any box shape: cells are row * size + col, digits 1 … size, 0 an empty cell.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "creator/working_board.h"

namespace Fenwold::Sudoku {

// The ladder's techniques. The values are stable (hint texts and tools may keep them).
enum class Technique : int {
    FullHouse = 0,
    NakedSingle = 1,
    HiddenSingle = 2,
    Pointing = 3,
    BoxLine = 4,
    NakedPair = 5,
    HiddenPair = 6,
    NakedTriple = 7,
    HiddenTriple = 8,
    NakedQuad = 9,
    HiddenQuad = 10,
    XWing = 11,
    Swordfish = 12,
    Jellyfish = 13,
    FinnedXWing = 14,
    FinnedSwordfish = 15,
    FinnedJellyfish = 16,
    Skyscraper = 17,
    TwoStringKite = 18,
    TurbotFish = 19,
    XYWing = 20,
    XYZWing = 21,
    WWing = 22,
    SimpleColouring = 23,
    UniqueRectangle1 = 24,
    UniqueRectangle2 = 25,
    UniqueRectangle4 = 26,
    BugPlusOne = 27,
    XChain = 28,
    XYChain = 29,
    Aic = 30,
    AlsXz = 31,
    ForcingChain = 32,
    DynamicForcingChain = 33,
};
constexpr int kTechniqueCount = 34;

// "full-house", "naked-single", … "forcing-chain": the key tools print and parse.
const char* TechniqueKey(Technique technique);
// "full house", "naked single", … as the solving path writes them.
const char* TechniqueLabel(Technique technique);
std::optional<Technique> TechniqueFromKey(const std::string& key);

struct RaterUnit {
    UnitKind kind = UnitKind::Row;
    int index = 0;  // from 0: rows top down, columns left to right, boxes row by row
    bool operator==(const RaterUnit&) const = default;
};

struct CellDigit {
    int cell = 0;   // row * size + col
    int digit = 0;  // 1 … size
    bool operator==(const CellDigit&) const = default;
};

// One step of the solving path.
struct RaterStep {
    Technique technique = Technique::FullHouse;
    std::vector<int> digits;  // the pattern's digits, ascending
    std::vector<RaterUnit>
        units;               // the pattern's units (fish: the base lines, then the cover lines)
    std::vector<int> cells;  // the pattern's cells (fish: the fins last, see fins)
    int fins = 0;            // finned fish: the last `fins` cells are the fins
    // Chains: the nodes in order; the links between them alternate strong, weak, strong …,
    // starting and ending strong. Forcing chains: the starting cell's or unit's options.
    std::vector<CellDigit> chain;
    // Chains: the strong links; forcing chains: the placements of the longest branch.
    int length = 0;
    std::vector<CellDigit> eliminations;  // candidates proven false
    std::vector<CellDigit> placements;    // digits proven in their cells
    bool operator==(const RaterStep&) const = default;
};

// A position: the placed digits, and the box shape.
struct RaterBoard {
    int boxRows = 3;
    int boxCols = 3;
    std::vector<int> numbers;  // [cell]: 1 … size, 0 when empty
    int Size() const { return boxRows * boxCols; }
};

// [cell]: bit d - 1 set while digit d is possible there; filled cells' masks are ignored.
using CandidateGrid = std::vector<NumberMask>;

// The candidates the placed digits leave, with nothing else eliminated.
CandidateGrid BasicCandidates(const RaterBoard& board);

// The next step on the simplest-first ladder for the position, or nothing when no technique
// on the ladder makes progress (or the board is full, or broken). Without candidates the
// rater starts from BasicCandidates; given ones (a player's notes, or the grid an earlier
// step left) must still hold every digit of the solution.
std::optional<RaterStep> NextRaterStep(const RaterBoard& board,
                                       const CandidateGrid* candidates = nullptr);

// Carries a step out: its placements go on the board (and clear their digit from the peers'
// candidates), its eliminations come off the grid.
void ApplyRaterStep(RaterBoard& board, CandidateGrid& candidates, const RaterStep& step);

// A step's place on the one scale: singles near 1, chains 6–7, forcing chains 7 and up
// (chains weigh more as they grow). See docs/puzzle-library.md.
double StepWeight(const RaterStep& step);

// A puzzle's score from its hardest step's weight and its count of hard steps (steps,
// singles aside, that weigh within half a point of the hardest).
double PuzzleScore(double hardest, int hardSteps);
bool IsHardStep(double weight, double hardest);

// The score of a puzzle the ladder cannot finish: above every step's weight.
constexpr double kUnsolvedScore = 10.0;

struct Rating {
    bool solved = false;  // false: the ladder got stuck before the board was full
    double hardest = 0;   // the weight of the hardest step (the rating)
    Technique hardestTechnique = Technique::FullHouse;
    int hardSteps = 0;  // steps counted by the score, see docs/puzzle-library.md
    double score = 0;   // the hardest step and how many hard steps it takes
    std::array<int, kTechniqueCount> counts{};  // [technique]: steps taken
    std::vector<RaterStep> steps;               // the solving path
};

// Solves the position to the end (or until stuck) and rates it.
Rating RatePuzzle(const RaterBoard& board);

// The step in words, e.g. "pointing: 8 in box 4 => r4c7, r4c9 <> 8"; rows, columns and
// boxes count from 1. size is the board's.
std::string RaterStepText(const RaterStep& step, int size);

}  // namespace Fenwold::Sudoku

#pragma once
// Makes one puzzle of a given box shape on a background thread. Each DoWork attempt fills
// a random complete grid by backtracking, removes numbers in random order while the
// solution stays unique, then grades the rest with the human techniques and checks them
// against the required and rejected lists. Output, once stopped after an accepted attempt:
// WorkingBoard.solvedState and WorkingBoard.unSolvedState (0-based, -1 for a cell to fill).
//
// Everything here runs on the worker thread; the settings are plain values set before
// the start and read without locks.

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "creator/creator_random.h"
#include "creator/search_grid.h"
#include "creator/search_mode.h"
#include "creator/singles_search.h"
#include "creator/strategy.h"
#include "creator/worker.h"
#include "creator/working_board.h"
#include "engine/stopwatch.h"

namespace Fenwold::Sudoku {

class SudokuCreatorWorker : public Worker {
public:
    enum class SolveBoardResult : int { Success = 0, Fail = 1, FailAll = 2 };

    SudokuCreatorWorker() = default;
    ~SudokuCreatorWorker() override { StopAndJoin(); }

    // Settings.
    int BoxRows = 0;
    int BoxCols = 0;
    int DesiredNumClues = 0;
    bool ForceNumClues = false;  // throw away attempts that end with another clue count
    StrategyFlags RejectedStrategies = {};
    StrategyFlags RequiredStrategies = {};
    int Seed = 0;                   // >= 1: fixed; <= 0: unpredictable
    float RestartTimeout = 0;       // seconds of full-grid search per attempt; <= 0: no limit
    bool printLogs = false;         // the technique totals of the accepted puzzle
    bool printVerboseLogs = false;  // the board, every step and every rejection
    // Ours. Fast: the full-grid search and the uniqueness tests of SinglesSearch instead
    // of SolveBoard; the tests draw nothing, so a seed still fixes the puzzle.
    SearchMode Search = SearchMode::Literal;
    int MaxAttempts = 0;  // > 0: give up (no puzzle accepted) after this many attempts
    // Fast mode: search nodes one removal's uniqueness proof may take before the clue is
    // kept (the puzzle stays unique, perhaps not minimal); 0: no bound. A bound also turns
    // the fast search's locked candidates off, which pay only in long proofs.
    long long ProofNodeLimit = 0;

    // Output, read after the worker has stopped.
    WorkingBoard workingBoard;
    bool PuzzleAccepted() const { return accepted; }
    const GradeTotals& Totals() const { return totals; }  // of the last grading
    int Attempts() const { return attempts; }             // attempts begun; readable while running
    // Clues kept because their proof ran past ProofNodeLimit, over every attempt so far;
    // readable while running.
    int BoundedProofs() const { return boundedProofs; }

    // The attempt's steps, public so tools and tests can drive them one by one.
    void CreateRandom();  // what Begin does: seeds the generator, makes the stopwatch
    void Init();
    void PlaceInitialNumbers();
    bool CheckTimeout() const;
    SolveBoardResult SolveBoard(bool canTimeout, bool onlyOneSolution);
    bool RemoveNumbers(int desiredNumberOfClues);
    bool Grade();

    // The techniques; each returns the number of finds it acted on.
    int FindNakedSingles(bool logSteps);  // logs each placement when logSteps
    int FindHiddenSingles();
    int FindNakedGroups(int groupSize);
    int FindHiddenGroups(int groupSize);
    int FindPointingPairs();
    int FindBoxLineReductions();
    void PlaceRandomNumber();
    bool CheckSolved() const;

    std::string ListToStr(const std::vector<int>& cells) const;

protected:
    void DoWork() override;
    void Begin() override;

private:
    // The search on a compact copy of the board (boards up to 32 × 32), or on the board
    // itself step by step for larger ones; both make the same choices and draws.
    template <typename Grid>
    SolveBoardResult SolveOnGrid(Grid& grid, bool canTimeout, bool onlyOneSolution);
    // solvable false: the placements that made this level left a cell without candidates.
    template <typename Grid>
    SolveBoardResult SearchLevel(Grid& grid, int level, bool solvable, bool canTimeout,
                                 bool onlyOneSolution);
    SolveBoardResult SolveOnBoard(bool canTimeout, bool onlyOneSolution);
    SolveBoardResult FillGrid();  // the attempt's full-grid search in the configured mode
    bool KeepsUniqueWithout(int cell, int number);  // the configured uniqueness test

    bool FindNakedGroupCells(const std::vector<int>& unit, UnitKind kind, int groupSize,
                             int toChoose, std::size_t start, NumberMask& numbers,
                             std::vector<int>& groupCells);
    bool FindHiddenGroupCells(const std::vector<NumberMask>& cellsByNumber,
                              const std::vector<int>& unit, UnitKind kind, int groupSize,
                              int toChoose, int start, NumberMask& groupCellSet,
                              std::vector<int>& groupCells, NumberMask& numbers);
    bool RemovePossibleNumbers(NumberMask numbers, const std::vector<int>& cells,
                               const std::vector<int>& excludeCells);
    bool RemovePossibleNumbersForHiddenGroups(NumberMask numbers, const std::vector<int>& cells);
    void CellsWithCandidate(const std::vector<int>& unit, int number,
                            std::vector<int>& found) const;
    int FindPointing(int box, int number);
    int CheckLine(UnitKind line, int index);
    bool SameRow(const std::vector<int>& cells) const;
    bool SameCol(const std::vector<int>& cells) const;
    bool SameBox(const std::vector<int>& cells) const;

    std::optional<CreatorRandom> rand;
    std::optional<Stopwatch> stopwatch;
    // Scratch lists, reused so the search and the grader allocate nothing per step.
    std::vector<int> fewestCandidates;
    std::vector<int> foundGroup;
    std::vector<int> unitCandidates;
    // Compact copies by board: up to 128 cells (11 × 11), 256 (16 × 16), 640 (25 × 25)
    // and 1024 (32 × 32).
    SearchGrid<2, 4> smallGrid;
    SearchGrid<4, 5> mediumGrid;
    SearchGrid<10, 5> largeGrid;
    SearchGrid<16, 6> hugeGrid;
    SinglesSearch singlesSearch;
    std::vector<std::pair<int, int>> searchPath;  // (cell, number) of a found grid, deepest first
    std::vector<std::int8_t> solution;  // the full grid by cell, while numbers are removed
    GradeTotals totals;
    bool accepted = false;
    std::atomic<int> attempts = 0;
    std::atomic<int> boundedProofs = 0;
};

}  // namespace Fenwold::Sudoku

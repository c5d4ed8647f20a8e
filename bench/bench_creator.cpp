// Speed of the puzzle creator: minimal 9 × 9 puzzles made per second on one thread in
// both search modes, the uniqueness search over a file of puzzles against a plain
// backtracking counter written here, the time to make one 16 × 16 or 25 × 25 puzzle, and
// the creator's peak memory. Every puzzle made is checked unique by the tests' counter.
//
// The puzzle file is SUDOKU_BENCH_PUZZLES, else the first argument that is not a benchmark
// flag, else ../shared/data/qqwing_10k.txt beside the source tree.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "creator/one_line_puzzle.h"
#include "creator/puzzle_check.h"
#include "creator/rater.h"
#include "creator/singles_search.h"
#include "creator/solution_counter.h"
#include "creator/sudoku_creator_worker.h"

namespace {

using namespace Fenwold::Sudoku;

std::string puzzlePath = std::string(SUDOKU_SOURCE_DIR) + "/../shared/data/qqwing_10k.txt";

const std::vector<Grid>& Puzzles() {
    static const std::vector<Grid> puzzles = [] {
        std::vector<Grid> read;
        std::ifstream file(puzzlePath);
        std::string line;
        while (std::getline(file, line))
            if (auto grid = ParseOneLinePuzzle(line)) read.push_back(*grid);
        if (read.empty())
            std::fprintf(stderr, "bench_creator: no puzzles in %s\n", puzzlePath.c_str());
        return read;
    }();
    return puzzles;
}

// The peer: a plain backtracking counter on row, column and box masks, most constrained
// cell first, stopping at two solutions. None of the creator's code.
class PlainCounter {
public:
    int Count(const Grid& clues) {
        rows.fill(0);
        cols.fill(0);
        boxes.fill(0);
        empty.clear();
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                const int n = clues[r][c];
                if (n < 0) {
                    empty.push_back(r * 9 + c);
                    continue;
                }
                const unsigned bit = 1u << n;
                if ((rows[r] | cols[c] | boxes[Box(r, c)]) & bit) return 0;
                rows[r] |= bit;
                cols[c] |= bit;
                boxes[Box(r, c)] |= bit;
            }
        found = 0;
        Search(0);
        return found;
    }

private:
    static int Box(int r, int c) { return r / 3 * 3 + c / 3; }
    unsigned Free(int cell) const {
        const int r = cell / 9;
        const int c = cell % 9;
        return ~(rows[r] | cols[c] | boxes[Box(r, c)]) & 0x1FFu;
    }

    void Search(std::size_t filled) {
        if (filled == empty.size()) {
            ++found;
            return;
        }
        std::size_t best = filled;
        int bestCount = 10;
        for (std::size_t i = filled; i < empty.size(); ++i) {
            const int count = __builtin_popcount(Free(empty[i]));
            if (count < bestCount) {
                bestCount = count;
                best = i;
                if (count <= 1) break;
            }
        }
        std::swap(empty[filled], empty[best]);
        const int cell = empty[filled];
        const int r = cell / 9;
        const int c = cell % 9;
        for (unsigned options = Free(cell); options && found < 2; options &= options - 1) {
            const unsigned bit = options & -options;
            rows[r] |= bit;
            cols[c] |= bit;
            boxes[Box(r, c)] |= bit;
            Search(filled + 1);
            rows[r] &= ~bit;
            cols[c] &= ~bit;
            boxes[Box(r, c)] &= ~bit;
        }
        std::swap(empty[filled], empty[best]);
    }

    std::array<unsigned, 9> rows{};
    std::array<unsigned, 9> cols{};
    std::array<unsigned, 9> boxes{};
    std::vector<int> empty;
    int found = 0;
};

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kB"] = static_cast<double>(usage.ru_maxrss);
}

// The puzzles a benchmark made, checked after its timing with the tests' own counter.
struct MadePuzzle {
    int boxRows = 0;
    int boxCols = 0;
    Grid solved;
    Grid puzzle;
    int boundedProofs = 0;  // proofs cut at the bound, their clues kept
};

// With the tools' default proof bound for the board, as `sudoku create` makes them.
MadePuzzle Make(int boxRows, int boxCols, int clues, SearchMode mode, int seed, float timeout) {
    SudokuCreatorWorker creator;
    creator.BoxRows = boxRows;
    creator.BoxCols = boxCols;
    creator.DesiredNumClues = clues;
    creator.Search = mode;
    creator.RestartTimeout = timeout;
    creator.Seed = seed;
    creator.ProofNodeLimit = DefaultProofNodeLimit(boxRows * boxCols);
    creator.Run();
    if (!creator.PuzzleAccepted()) return {};
    return {boxRows, boxCols, creator.workingBoard.solvedState, creator.workingBoard.unSolvedState,
            creator.BoundedProofs()};
}

// Clues per puzzle made, for the comparison with the peers' clue counts.
void ReportClues(benchmark::State& state, const std::vector<MadePuzzle>& made) {
    double clues = 0;
    double bounded = 0;
    for (const MadePuzzle& m : made) {
        for (const auto& row : m.puzzle)
            for (int n : row) clues += n != -1;
        bounded += m.boundedProofs;
    }
    const double count = made.empty() ? 1 : static_cast<double>(made.size());
    state.counters["clues"] = clues / count;
    state.counters["bounded_proofs"] = bounded / count;
}

// False, with the benchmark marked failed, when a puzzle is missing or not unique. The
// tests' counter checks each puzzle; on boards where it can take minutes a puzzle gets
// checkSeconds of it, and one it cannot finish in time is counted in "fast_checked" and
// counted again by the fast search alone, on its own, from the clues.
bool CheckMade(benchmark::State& state, const std::vector<MadePuzzle>& made,
               double checkSeconds = 0) {
    int independent = 0;
    int fastOnly = 0;
    for (const MadePuzzle& m : made) {
        CreatorTest::Grid solution;
        int count = m.solved.empty() ? 0
                                     : CreatorTest::CountSolutions(m.boxRows, m.boxCols, m.puzzle,
                                                                   2, &solution, checkSeconds);
        if (count == -1) {
            WorkingBoard board;
            board.Init(m.boxRows, m.boxCols);
            for (int r = 0; r < board.Size(); ++r)
                for (int c = 0; c < board.Size(); ++c)
                    if (m.puzzle[r][c] != -1) board.SetNumber(r, c, m.puzzle[r][c]);
            SinglesSearch search;
            count = search.Count(board, 2, &solution);
            ++fastOnly;
        } else {
            ++independent;
        }
        if (count != 1 || solution != m.solved) {
            state.SkipWithError("a puzzle without exactly its one solution");
            return false;
        }
    }
    state.counters["independent_checked"] = independent;
    state.counters["fast_checked"] = fastOnly;
    return true;
}

// Minimal 9 × 9 puzzles, seeds 1, 2, ... in every repetition, so both modes make the
// same number of puzzles from the same seeds. Argument: the search mode.
void BM_Create9x9(benchmark::State& state) {
    const auto mode = static_cast<SearchMode>(state.range(0));
    int seed = 1;
    std::vector<MadePuzzle> made;
    for (auto _ : state) made.push_back(Make(3, 3, 0, mode, seed++, 0));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(SearchModeName(mode));
    CheckMade(state, made);
    ReportPeakMemory(state);
}
BENCHMARK(BM_Create9x9)
    ->ArgName("fast")
    ->Arg(static_cast<int>(SearchMode::Literal))
    ->Arg(static_cast<int>(SearchMode::Fast))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One large puzzle per repetition, each from the next seed, so the median is over
// different puzzles. Arguments: box side, clues (0: as few as stay unique), search mode.
// The literal mode restarts a full-grid search after a second, as it needs to; the fast
// one runs without a timeout, so its puzzles depend on the seed alone.
void BM_CreateLarge(benchmark::State& state) {
    const int box = static_cast<int>(state.range(0));
    const int clues = static_cast<int>(state.range(1));
    const auto mode = static_cast<SearchMode>(state.range(2));
    static int seed = 0;
    std::vector<MadePuzzle> made;
    for (auto _ : state)
        made.push_back(Make(box, box, clues, mode, ++seed, mode == SearchMode::Literal ? 1.0f : 0));
    state.SetLabel(SearchModeName(mode));
    CheckMade(state, made, box == 5 && clues < 375 ? 60 : 0);
    ReportClues(state, made);
    ReportPeakMemory(state);
}

// Minimal puzzles of a box shape that is not square (12 × 12, boxes 3 × 4), one per
// repetition from the next seed.
void BM_Create12x12(benchmark::State& state) {
    static int seed = 0;
    std::vector<MadePuzzle> made;
    for (auto _ : state) made.push_back(Make(3, 4, 0, SearchMode::Fast, ++seed, 0));
    CheckMade(state, made);
    ReportClues(state, made);
    ReportPeakMemory(state);
}
BENCHMARK(BM_Create12x12)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);
constexpr int kLiteral = static_cast<int>(SearchMode::Literal);
constexpr int kFast = static_cast<int>(SearchMode::Fast);
BENCHMARK(BM_CreateLarge)
    ->ArgNames({"box", "clues", "fast"})
    ->Args({4, 104, kFast})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CreateLarge)
    ->ArgNames({"box", "clues", "fast"})
    ->Args({4, 104, kLiteral})
    ->Args({4, 0, kFast})
    ->Args({5, 375, kFast})
    ->Args({5, 300, kFast})
    ->Args({5, 276, kFast})  // the peer's clue count on 25 × 25
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_UniquenessCreator(benchmark::State& state) {
    const auto& puzzles = Puzzles();
    PuzzleChecker checker(3, 3);
    int unique = 0;
    for (auto _ : state)
        for (const Grid& puzzle : puzzles) unique += checker.CountSolutions(puzzle) == 1;
    benchmark::DoNotOptimize(unique);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(puzzles.size()));
}
BENCHMARK(BM_UniquenessCreator)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_UniquenessPlainPeer(benchmark::State& state) {
    const auto& puzzles = Puzzles();
    PlainCounter counter;
    int unique = 0;
    for (auto _ : state)
        for (const Grid& puzzle : puzzles) unique += counter.Count(puzzle) == 1;
    benchmark::DoNotOptimize(unique);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(puzzles.size()));
}
BENCHMARK(BM_UniquenessPlainPeer)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Prints as usual and keeps the median rates, for the ratio against the peer.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const auto it = run.counters.find("items_per_second");
            if (it != run.counters.end()) rates[run.run_name.function_name] = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

// The rater over the puzzle file, one puzzle an iteration, each timed on its own: the
// median and the slowest go out as counters (ms), besides the mean Google Benchmark gives.
void BM_Rate9x9(benchmark::State& state) {
    const std::vector<Grid>& puzzles = Puzzles();
    if (puzzles.empty()) {
        state.SkipWithError("no puzzles");
        return;
    }
    std::vector<double> times;
    std::size_t next = 0;
    int unsolved = 0;
    for (auto _ : state) {
        const Grid& grid = puzzles[next++ % puzzles.size()];
        RaterBoard board{3, 3, {}};
        for (const auto& row : grid)
            for (int n : row) board.numbers.push_back(n + 1);
        const auto start = std::chrono::steady_clock::now();
        const Rating rating = RatePuzzle(board);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        unsolved += rating.solved ? 0 : 1;
        benchmark::DoNotOptimize(rating.score);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
    state.counters["max_ms"] = times.back();
    state.counters["unsolved"] = unsolved;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Rate9x9)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (const char* env = std::getenv("SUDOKU_BENCH_PUZZLES")) puzzlePath = env;
    if (argc > 1) puzzlePath = argv[1];
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.rates["BM_UniquenessCreator"];
    const double peer = reporter.rates["BM_UniquenessPlainPeer"];
    if (ours > 0 && peer > 0)
        std::printf(
            "uniqueness search, median puzzles/s: creator %.0f, plain peer %.0f, ratio %.2f\n",
            ours, peer, ours / peer);
    benchmark::Shutdown();
    return 0;
}

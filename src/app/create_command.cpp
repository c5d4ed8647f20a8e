// sudoku create: makes puzzle files with the puzzle creator, one creator per worker thread.
// Puzzle k of a run uses seed S + k, so the files depend only on the settings and the seed,
// never on how many threads made them.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/commands.h"
#include "creator/puzzle_file_text.h"
#include "creator/sudoku_creator_worker.h"
#include "game/puzzle_data.h"

namespace {

// The game's limit, so that every file made here is one the game and `puzzle show` read.
constexpr int kMaxBoardSize = Fenwold::Sudoku::PuzzleData::kMaxBoardSize;
// ParseOptions admits boards up to kMaxBoardSize, so the creator's working board has to hold that
// size; raising the game's limit alone stops the build here.
static_assert(kMaxBoardSize <= Fenwold::Sudoku::WorkingBoard::kMaxSize);

using Fenwold::Sudoku::SearchMode;
using Fenwold::Sudoku::StrategyFlags;
using Fenwold::Sudoku::SudokuCreatorWorker;

constexpr const char* kCreateUsage =
    R"(usage: sudoku create --box-rows R --box-cols C [options]
  --clues N          clues to leave (default 0: as few as keep the solution unique)
  --force-clues      keep only puzzles with exactly N clues
  --required LIST    at least one of these techniques must be needed
  --rejected LIST    none of these may be needed (rejecting any also rules out random)
  --seed S           puzzle k uses seed S + k (default: a random S, printed)
  --timeout SEC      restart a full-grid search after SEC seconds (runs then vary)
  --search MODE      literal or fast (default: literal up to 9 × 9, fast above)
  --max-attempts N   give up when one puzzle has had N attempts (default: no limit)
  --proof-limit N    fast search: a clue whose uniqueness proof passes N search nodes
                     stays (default: none up to 9 × 9, 200 above; 0: none)
  --count K          puzzles to make (default 1)
  --jobs J           worker threads (default: the number of cores)
  --out DIR          folder for the files puzzle_0000.txt ... (default .)
  --verbose          log every grading step and rejection
  --print-logs       log the technique totals of each puzzle
LIST is comma-separated: hidden-single, naked-pair, naked-triple, hidden-pair,
hidden-triple, naked-quad, hidden-quad, pointing, box-line, random.
Both search modes prove uniqueness exactly and make the same puzzle from the same seed
every run; they make different puzzles from one seed. Literal is the creator's original
search; fast propagates hidden singles and locked candidates as well and is what makes
16 × 16 and 25 × 25 boards practical. A clue kept by the proof limit leaves the puzzle
unique, though maybe not minimal there; the progress line counts such proofs ("bounded").
Boxes of 1 × 2 or 2 × 1 are refused: the creator's
starting numbers can never be completed on that board.
)";

// A signal handler may write a volatile sig_atomic_t; the main thread polls it in its wait loop.
volatile std::sig_atomic_t interruptRequested = 0;  // set by the Ctrl-C handler only

// Stopping the creators needs a mutex, which a signal handler must not take, so this only leaves a
// flag for RunCreateCommand to act on.
extern "C" void OnInterrupt(int) { interruptRequested = 1; }

// The settings of one run, filled by ParseOptions and then only read by the workers. A box size of
// 0 means not given, and the empty optionals for search and proof limit are filled in before
// ParseOptions succeeds.
struct CreateOptions {
    int boxRows = 0;
    int boxCols = 0;
    int clues = 0;
    bool forceClues = false;
    StrategyFlags required = {};
    StrategyFlags rejected = {};
    std::optional<int> seed;
    float timeout = 0;                    // seconds
    std::optional<SearchMode> search;     // none: the default for the board size
    int maxAttempts = 0;                  // per puzzle; 0: no limit
    std::optional<long long> proofLimit;  // none: the default for the board size
    int count = 1;
    // hardware_concurrency may return 0 when the number of cores is unknown; the max then leaves
    // one thread.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::filesystem::path out = ".";
    bool verbose = false;
    bool printLogs = false;
};

// Accepts the text only when stoll used all of it: "12" gives 12, while "12x" stops after two of
// three characters and gives nothing. Empty text and numbers too large for long long make stoll
// throw, which also ends as nothing.
std::optional<long long> ParseWhole(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Fills options from the arguments; an error text when they are wrong.
std::optional<std::string> ParseOptions(const CommandArgs& args, CreateOptions& o) {
    // One pass reads and range-checks each option by itself; checks that need several options
    // together, and defaults that depend on the board size, come after the loop because options
    // may stand in any order.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--force-clues") {
            o.forceClues = true;
            continue;
        }
        if (name == "--verbose") {
            o.verbose = true;
            continue;
        }
        if (name == "--print-logs") {
            o.printLogs = true;
            continue;
        }
        // The three switches have already gone on to the next argument, so whatever gets here
        // takes the following argument as its value.
        if (i + 1 >= args.size()) return "missing value after " + name;
        const std::string& value = args[++i];
        // Compares as long long before narrowing, so a number too big for int is refused with the
        // range in the message instead of being cut down. The target is untouched on failure.
        auto whole = [&](long long low, long long high, int& target) -> std::optional<std::string> {
            const auto parsed = ParseWhole(value);
            if (!parsed || *parsed < low || *parsed > high)
                return name + " needs a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high);
            target = static_cast<int>(*parsed);
            return std::nullopt;
        };
        std::optional<std::string> error;
        if (name == "--box-rows") {
            error = whole(1, kMaxBoardSize, o.boxRows);
        } else if (name == "--box-cols") {
            error = whole(1, kMaxBoardSize, o.boxCols);
        } else if (name == "--clues") {
            error = whole(0, kMaxBoardSize * kMaxBoardSize, o.clues);
        } else if (name == "--count") {
            error = whole(1, 1000000, o.count);
        } else if (name == "--max-attempts") {
            error = whole(1, INT_MAX, o.maxAttempts);
        } else if (name == "--proof-limit") {
            // The helper writes to a plain int, so the value passes through a local into the
            // optional. After a bad value the optional holds 0, but the error returns before
            // anyone reads it.
            int limit = 0;
            error = whole(0, INT_MAX, limit);
            o.proofLimit = limit;
        } else if (name == "--search") {
            o.search = Fenwold::Sudoku::ParseSearchMode(value);
            if (!o.search) error = "--search needs literal or fast";
        } else if (name == "--jobs") {
            error = whole(1, 1024, o.jobs);
        } else if (name == "--seed") {
            int seed = 0;
            error = whole(1, INT_MAX, seed);
            o.seed = seed;
        } else if (name == "--timeout") {
            try {
                std::size_t used = 0;
                o.timeout = std::stof(value, &used);
                // The length check refuses trailing text such as "5s", and the negated comparison
                // refuses NaN as well as negative numbers, since NaN fails every ordered
                // comparison.
                if (used != value.size() || !(o.timeout >= 0)) error = "--timeout needs seconds";
            } catch (const std::exception&) {
                error = "--timeout needs seconds";
            }
        } else if (name == "--required" || name == "--rejected") {
            const auto flags = Fenwold::Sudoku::ParseStrategyList(value);
            if (!flags) return name + ": " + flags.Reason();
            (name == "--required" ? o.required : o.rejected) = *flags;
        } else if (name == "--out") {
            o.out = value;
        } else {
            return "unknown option " + name;
        }
        if (error) return error;
    }
    // The parser accepts box sizes from 1 up, so 0 can only mean that the option was not given.
    if (o.boxRows == 0 || o.boxCols == 0) return "--box-rows and --box-cols are required";
    // Each side is at most kMaxBoardSize, but their product may still be too large: boxes of 5 × 6
    // give a board of 30 × 30.
    const int size = o.boxRows * o.boxCols;
    if (size > kMaxBoardSize)
        return "a board is at most " + std::to_string(kMaxBoardSize) + " × " +
               std::to_string(kMaxBoardSize) + ", the largest the game plays";
    // Only 1 × 2 and 2 × 1 have the product 2, so testing the board size covers both.
    if (size == 2)
        return "boxes of " + std::to_string(o.boxRows) + " × " + std::to_string(o.boxCols) +
               " cannot be made: the creator's starting numbers can never be completed on a 2 × 2 "
               "board";
    // A technique in both lists is refused before any search starts, as the two settings
    // contradict each other.
    for (int i = 0; i < Fenwold::Sudoku::kStrategyCount; ++i)
        if (o.required[i] && o.rejected[i])
            return std::string(
                       Fenwold::Sudoku::StrategyName(static_cast<Fenwold::Sudoku::Strategy>(i))) +
                   " is both required and rejected";
    // Both defaults depend on the board size, known only now. Configure dereferences these
    // optionals without a test, so they must be set before success is returned.
    if (!o.search) o.search = Fenwold::Sudoku::DefaultSearchMode(size);
    if (!o.proofLimit) o.proofLimit = Fenwold::Sudoku::DefaultProofNodeLimit(size);
    // The loop could only check against the largest board; here the real one counts, so a 9 × 9
    // board allows at most 81 clues.
    if (o.clues > size * size) return "--clues is more than the board's cells";
    // The last puzzle uses seed + count - 1, which must still fit an int. With a count of 2 the
    // largest seed allowed is 2147483646. Subtracting from INT_MAX keeps the test itself from
    // overflowing.
    if (o.seed && *o.seed > INT_MAX - (o.count - 1)) return "--seed plus --count passes 2147483647";
    return std::nullopt;
}

// Writes through a temporary file and a rename, so an interrupted run leaves no half file.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary file lies beside the target, so the rename stays within one folder and
    // replaces an older file of that name in one step.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        // The inner scope closes the file before the rename. The flush brings out write errors,
        // such as a full disk, while they can still be returned.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!(file << text) || !file.flush()) return false;
    }
    // The error code overload reports failure without throwing; an exception leaving a worker
    // thread would end the whole process.
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

// Pads to the width of the last index, but at least four digits, so that the names sort in puzzle
// order. Index 7 of 20000 has width 5, from 19999, and gives puzzle_00007.txt. The index must be
// below count, or the unsigned subtraction of lengths could wrap.
std::string FileName(int index, int count) {
    const int width = std::max<int>(4, static_cast<int>(std::to_string(count - 1).size()));
    std::string digits = std::to_string(index);
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return "puzzle_" + digits + ".txt";
}

// Rounds to whole seconds before splitting, so the seconds part stays below 60: 125.4 becomes 125
// and prints as 2:05.
std::string Clock(double seconds) {
    const long long total = std::llround(seconds);
    const long long minutes = total / 60;
    const long long rest = total % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// Redraws one line on stderr. With 3 of 10 done after 6 seconds, 9 of the 30 places are filled,
// the rate is 0.5/s and the remaining 7 puzzles give an ETA of 0:14.
void DrawProgress(int done, int count, long long attempts, long long bounded, double elapsed) {
    constexpr int kWidth = 30;
    const int filled = count > 0 ? done * kWidth / count : kWidth;
    const double rate = elapsed > 0 ? done / elapsed : 0;
    // The carriage return goes back to the start of the same terminal line, and the spaces printed
    // at the end cover leftovers when the new line is a little shorter.
    std::string line = "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(kWidth - filled), '.') + "] " +
                       std::to_string(done) + "/" + std::to_string(count);
    char rateText[32];
    std::snprintf(rateText, sizeof rateText, "  %.1f/s", rate);
    line += rateText;
    line += rate > 0 ? "  ETA " + Clock((count - done) / rate) : "  ETA --:--";
    line += "  attempts " + std::to_string(attempts);
    if (bounded > 0) line += "  bounded " + std::to_string(bounded);
    std::cerr << line << "   " << std::flush;
}

// The run shared by the worker threads and the main thread's watch.
class CreateRun {
public:
    explicit CreateRun(const CreateOptions& runOptions, int firstSeed)
        : options(runOptions), seed(firstSeed) {}

    // The body of each worker thread: claim the next index, run a fresh creator for it, write the
    // file if a puzzle was accepted, and repeat until the indices run out or the run is stopped.
    // Every way out of the loop reaches the count of finished threads below, which the main thread
    // waits for.
    void Work() {
        while (!interrupted && !stopAll) {
            // The atomic increment gives each index to one thread only, and the seed follows from
            // the index, so it does not matter which thread gets it.
            const int index = next++;
            if (index >= options.count) break;
            SudokuCreatorWorker creator;
            Configure(creator, seed + index);
            {
                // Interrupt and GiveUp set their flag before they take this lock. So either they
                // find this creator in the set and stop it, or the test here sees the flag;
                // without the test, a creator added just after their loop would run on.
                std::lock_guard lock(activeLock);
                active.insert(&creator);
                if (interrupted || stopAll) creator.Stop();
            }
            creator.Run();
            {
                // Leaving the set and adding to the totals happen under one lock, so the progress
                // figures count this creator once, either as running or as finished. It must also
                // leave before the iteration ends, as the set holds a pointer to a local object.
                std::lock_guard lock(activeLock);
                active.erase(&creator);
                finishedAttempts += creator.Attempts();
                finishedBounded += creator.BoundedProofs();
            }
            if (!creator.PuzzleAccepted()) {
                // Tells a creator that used up its attempts from one that was stopped early. With
                // a limit of 50, one stopped after 12 attempts because another thread gave up does
                // not give up in turn.
                if (!interrupted && options.maxAttempts > 0 &&
                    creator.Attempts() >= options.maxAttempts)
                    GiveUp(index);
                // This index is not tried again; after a stop the loop condition ends the thread.
                continue;
            }
            const auto& board = creator.workingBoard;
            const std::string text =
                Fenwold::Sudoku::PuzzleFileText(seed + index, options.boxRows, options.boxCols,
                                                board.solvedState, board.unSolvedState);
            if (WriteFile(options.out / FileName(index, options.count), text))
                ++written;
            else
                ++failedWrites;
        }
        {
            // The count changes under the mutex of the waiting thread, so the change cannot fall
            // between that thread's test and its sleep and be missed.
            std::lock_guard lock(finishLock);
            ++finishedThreads;
        }
        threadFinished.notify_all();
    }

    // Waits until every one of threads has finished or at most wait has passed; true when
    // they all have.
    bool WaitForThreads(int threads, std::chrono::milliseconds wait) {
        std::unique_lock lock(finishLock);
        // The predicate is tested before sleeping and after each wake-up, so threads that finished
        // before the call are noticed and a spurious wake-up does no harm.
        return threadFinished.wait_for(lock, wait, [&] { return finishedThreads >= threads; });
    }

    // Called from the main thread's loop, not from the signal handler. The flag is set before the
    // lock is taken, which the registration in Work relies on.
    void Interrupt() {
        interrupted = true;
        std::lock_guard lock(activeLock);
        for (SudokuCreatorWorker* creator : active) creator->Stop();
    }

    // Every attempt begun so far, by finished and running creators.
    long long Attempts() {
        // The lock keeps running creators from leaving the set, and so from being destroyed, while
        // they are read.
        std::lock_guard lock(activeLock);
        long long total = finishedAttempts;
        for (const SudokuCreatorWorker* creator : active) total += creator->Attempts();
        return total;
    }

    // Clues kept so far because their proof passed the limit.
    long long Bounded() {
        std::lock_guard lock(activeLock);
        long long total = finishedBounded;
        for (const SudokuCreatorWorker* creator : active) total += creator->BoundedProofs();
        return total;
    }

    int Written() const { return written; }
    // The first puzzle whose attempts ran out, or -1.
    int GaveUpOn() const { return gaveUpOn; }
    int FailedWrites() const { return failedWrites; }
    bool Interrupted() const { return interrupted; }

private:
    // One puzzle found nothing in its attempts: the run ends, since the others share its
    // settings.
    void GiveUp(int index) {
        // The exchange succeeds only while the field is still -1, so the first thread to give up
        // is the one reported, which need not have the lowest index.
        int none = -1;
        gaveUpOn.compare_exchange_strong(none, index);
        stopAll = true;
        // Work has released this lock before it calls GiveUp, and has already taken its own
        // creator out of the set; calling with the lock held would deadlock.
        std::lock_guard lock(activeLock);
        for (SudokuCreatorWorker* creator : active) creator->Stop();
    }

    // Copies the settings into a creator before its Run. Only the seed differs between the puzzles
    // of a run.
    void Configure(SudokuCreatorWorker& creator, int puzzleSeed) const {
        creator.BoxRows = options.boxRows;
        creator.BoxCols = options.boxCols;
        creator.DesiredNumClues = options.clues;
        creator.ForceNumClues = options.forceClues;
        creator.RequiredStrategies = options.required;
        creator.RejectedStrategies = options.rejected;
        creator.Seed = puzzleSeed;
        creator.RestartTimeout = options.timeout;
        creator.printLogs = options.printLogs;
        creator.printVerboseLogs = options.verbose;
        creator.Search = *options.search;
        creator.MaxAttempts = options.maxAttempts;
        creator.ProofNodeLimit = *options.proofLimit;
    }

    // A reference, so the options must outlive the run and stay unchanged while the threads work.
    const CreateOptions& options;
    const int seed;
    // Can pass the count, since each thread may claim one index too many before it stops: 10
    // puzzles on 4 threads can leave it at 14.
    std::atomic<int> next = 0;
    std::atomic<int> written = 0;
    std::atomic<int> failedWrites = 0;
    std::atomic<bool> interrupted = false;
    std::atomic<bool> stopAll = false;  // interrupted, or attempts ran out
    std::atomic<int> gaveUpOn = -1;
    long long finishedAttempts = 0;  // under activeLock
    long long finishedBounded = 0;   // under activeLock
    std::mutex activeLock;
    // The creators now in use, guarded by activeLock. They are locals of Work, not owned here.
    std::set<SudokuCreatorWorker*> active;
    int finishedThreads = 0;  // under finishLock
    std::mutex finishLock;
    std::condition_variable threadFinished;
};

}  // namespace

// Reads the options, prepares the folder and the seed, starts the workers, then watches them until
// all have finished and reports the result. The exit status is 2 for wrong arguments, 1 for a run
// that failed or was cut short, and 0 otherwise.
int RunCreateCommand(const CommandArgs& args) {
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::cout << kCreateUsage;
        return 0;
    }
    CreateOptions options;
    if (const auto error = ParseOptions(args, options)) {
        std::cerr << "sudoku create: " << *error << "\n" << kCreateUsage;
        return 2;
    }
    std::error_code ec;
    // Done before any thread starts, so a bad folder is reported once instead of as a failed write
    // for each puzzle.
    std::filesystem::create_directories(options.out, ec);
    if (ec || !std::filesystem::is_directory(options.out)) {
        std::cerr << "sudoku create: cannot make the folder " << options.out.string() << "\n";
        return 1;
    }
    int firstSeed = 0;
    if (options.seed) {
        firstSeed = *options.seed;
    } else {
        std::random_device device;
        // The upper bound leaves room for the whole run: the last seed is at most INT_MAX - 1. The
        // seed is printed so that the run can be repeated with --seed.
        firstSeed = std::uniform_int_distribution<int>(1, INT_MAX - options.count)(device);
        std::cerr << "sudoku create: seed " << firstSeed << "\n";
    }

    CreateRun run(options, firstSeed);
    // Cleared before the handler is installed, so an interrupt from an earlier run in this process
    // does not stop this one.
    interruptRequested = 0;
    const auto previousHandler = std::signal(SIGINT, OnInterrupt);
    // More threads than puzzles would find nothing to do: 8 jobs for 3 puzzles start 3 threads.
    // WaitForThreads must be given this same number, or it would never see all of them finish.
    const int jobs = std::min(options.jobs, options.count);
    std::vector<std::thread> threads;
    for (int i = 0; i < jobs; ++i) threads.emplace_back([&run] { run.Work(); });

    // The bar redraws itself with carriage returns, which suits only a terminal and would get
    // mixed up with the verbose log.
    const bool showProgress = isatty(STDERR_FILENO) && !options.verbose;
    const auto start = std::chrono::steady_clock::now();
    // The wait ends the moment the last thread does; meanwhile it wakes to redraw the
    // progress and to pass on a Ctrl-C, which the signal handler can only flag.
    while (true) {
        // The second test passes the interrupt on only once; pressing Ctrl-C again just sets the
        // flag again while the creators wind down.
        if (interruptRequested && !run.Interrupted()) run.Interrupt();
        if (showProgress)
            DrawProgress(
                run.Written(), options.count, run.Attempts(), run.Bounded(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (run.WaitForThreads(jobs, std::chrono::milliseconds(100))) break;
    }
    // A thread counts itself as finished shortly before its function returns, so the join is still
    // needed: it keeps the run alive until no thread uses it, and destroying a joinable
    // std::thread would terminate the program.
    for (auto& thread : threads) thread.join();
    std::signal(SIGINT, previousHandler);
    // The last drawing in the loop came before the final wait, so one more shows the finished
    // totals.
    if (showProgress) {
        DrawProgress(
            run.Written(), options.count, run.Attempts(), run.Bounded(),
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::cerr << "\n";
    }

    // Only one outcome is reported, in this order: failed writes, then attempts that ran out, then
    // an interrupt. A run that was interrupted and also had failed writes names the writes.
    if (run.FailedWrites() > 0) {
        std::cerr << "sudoku create: " << run.FailedWrites() << " files could not be written in "
                  << options.out.string() << "\n";
        return 1;
    }
    if (run.GaveUpOn() >= 0) {
        std::cerr << "sudoku create: no puzzle found in " << options.maxAttempts << " attempts for "
                  << FileName(run.GaveUpOn(), options.count) << " (seed "
                  << firstSeed + run.GaveUpOn() << "); the settings may never succeed; "
                  << run.Written() << " of " << options.count << " puzzles written to "
                  << options.out.string() << "\n";
        return 1;
    }
    if (run.Interrupted()) {
        std::cerr << "sudoku create: interrupted; " << run.Written() << " of " << options.count
                  << " puzzles written to " << options.out.string() << "\n";
        return 1;
    }
    std::cerr << "sudoku create: " << run.Written() << " puzzles written to "
              << options.out.string();
    // Read after the joins, so the total is final. The note appears only when some proof passed
    // the limit.
    if (const long long bounded = run.Bounded(); bounded > 0)
        std::cerr << "; " << bounded << " proofs passed the limit of " << *options.proofLimit
                  << " nodes, their clues kept";
    std::cerr << "\n";
    return 0;
}

/*
 * Searches a board for solutions, depth first on candidate masks, and settles naked singles,
 * hidden singles and, where wanted, locked candidates before each branch. Count, FindOtherThan and
 * Fill call Reset, Load the board into level 0 and then Search. TryPlacement copies a level into
 * the next one, so going back up undoes a trial. Assign and Clear record in shared state, the
 * singles stack and the changed units and segments, what Propagate still has to look at. That
 * state belongs to one level at a time, so it is cleared before each trial and after a failure.
 */
#include "creator/singles_search.h"

#include <bit>

#include "creator/byte_scan.h"
#include "creator/popcount_clones.h"

namespace Fenwold::Sudoku {
namespace {

// Numbers count from 0 here, as on the board, where -1 marks an empty cell.
NumberMask Bit(int n) { return NumberMask{1} << n; }
bool Single(NumberMask m) { return m && !(m & (m - 1)); }
constexpr int kStopPollNodes = 256;

}  // namespace

// Builds the tables that depend only on the board's shape, so that boards of the same shape can
// share them. The lists are flat: peers holds peerCount entries per cell, a stride taken from cell
// 0, so every cell must have the same number of peers.
void SinglesSearch::BuildShape(const WorkingBoard& board) {
    size = board.Size();
    boxRows = board.BoxRows();
    cellCount = board.CellCount();
    // A shift by 64 or more is undefined even for a 64-bit mask, so that case takes all bits
    // directly. Size 9 gives 511.
    all = size >= 64 ? ~NumberMask{0} : Bit(size) - 1;
    peerCount = cellCount > 0 ? static_cast<int>(board.CellAt(0).allSeenCells.size()) : 0;
    peers.clear();
    unitsOf.assign(static_cast<std::size_t>(cellCount) * 3, 0);
    for (int i = 0; i < cellCount; ++i)
        for (int p : board.CellAt(i).allSeenCells) peers.push_back(static_cast<std::uint16_t>(p));
    units.clear();
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < size; ++u) {
            // Units are numbered kind by kind, so on 9 × 9 unit 4 of kind 2 is 2 * 9 + 4 = 22. Its
            // cells start at units[22 * size].
            const auto unit = static_cast<std::uint16_t>(kind * size + u);
            for (int cell : board.UnitCells(static_cast<UnitKind>(kind), u)) {
                units.push_back(static_cast<std::uint16_t>(cell));
                unitsOf[static_cast<std::size_t>(cell * 3 + kind)] = unit;
            }
        }
    }
    lockedCandidates = LockedCandidatesWanted(size);
    const int boxCols = size / boxRows;
    segmentOf.assign(static_cast<std::size_t>(cellCount) * 2, 0);
    for (int i = 0; i < cellCount; ++i) {
        const int r = i / size;
        const int c = i % size;
        // A segment is the part of a row or column within one box; row segments are numbered
        // first. On 6 × 6 with boxRows 2, cell 10 (row 1, column 4) is in row segment 1 * 2 + 4 /
        // 3 = 3 and column segment 12 + 4 * 3 + 1 / 2 = 24.
        segmentOf[static_cast<std::size_t>(i * 2)] =
            static_cast<std::uint16_t>(r * boxRows + c / boxCols);
        segmentOf[static_cast<std::size_t>(i * 2 + 1)] =
            static_cast<std::uint16_t>(size * boxRows + c * boxCols + r / boxRows);
    }
    changedUnits.Resize(3 * size);
    unitsToScan.Resize(3 * size);
    changedSegments.Resize(SegmentCount());
    lineToCheck.assign(static_cast<std::size_t>(2 * size), 0);
    boxToCheck.assign(static_cast<std::size_t>(2 * size), 0);
    // At sizes a level only when it creates it, so levels of the old shape must go.
    levels.clear();
}

// Must follow every change to a cell's candidates during the search; otherwise Propagate would
// skip the units and segments where that change leads to something.
void SinglesSearch::Touch(int cell) {
    const auto c = static_cast<std::size_t>(cell);
    changedUnits.Set(unitsOf[c * 3]);
    changedUnits.Set(unitsOf[c * 3 + 1]);
    changedUnits.Set(unitsOf[c * 3 + 2]);
    if (!lockedCandidates) return;
    changedSegments.Set(segmentOf[c * 2]);
    changedSegments.Set(segmentOf[c * 2 + 1]);
}

// For a freshly loaded board, where no unit or segment has been looked at yet.
void SinglesSearch::MarkAllChanged() {
    ClearPending();
    changedUnits.SetAll(3 * size);
    if (lockedCandidates) changedSegments.SetAll(SegmentCount());
}

void SinglesSearch::ClearPending() {
    singles.clear();
    changedUnits.Reset();
    changedSegments.Reset();
}

// Only the new last level is given its sizes, so depths must be asked for one after another, as
// Search does. Growing the list can move the levels, so a reference from an earlier call must not
// be used afterwards.
SinglesSearch::Level& SinglesSearch::At(int depth) {
    if (static_cast<int>(levels.size()) <= depth) {
        levels.resize(static_cast<std::size_t>(depth) + 1);
        Level& level = levels.back();
        level.candidates.resize(static_cast<std::size_t>(cellCount));
        level.number.resize(static_cast<std::size_t>(cellCount));
        level.placed.resize(static_cast<std::size_t>(size) * 3);
        level.openIn.resize(static_cast<std::size_t>(size) * 3);
        if (lockedCandidates) level.segments.resize(static_cast<std::size_t>(SegmentCount()));
    }
    return levels[static_cast<std::size_t>(depth)];
}

// The locked candidates setting counts as part of the shape, since it decides whether levels have
// segment masks.
void SinglesSearch::FitShape(const WorkingBoard& board) {
    if (board.Size() != size || board.BoxRows() != boxRows || board.CellCount() != cellCount ||
        LockedCandidatesWanted(board.Size()) != lockedCandidates)
        BuildShape(board);
}

// Fills level 0 from the board and notes the cells with one candidate. It returns false at the
// first empty cell without candidates or number that is twice in a unit. The level is then half
// filled and singles may be pending, so callers clear them and give up.
bool SinglesSearch::Load(const WorkingBoard& board) {
    FitShape(board);
    Level& level = At(0);
    std::fill(level.placed.begin(), level.placed.end(), NumberMask{0});
    std::fill(level.openIn.begin(), level.openIn.end(), 0);
    level.open = 0;
    MarkAllChanged();
    // The flags of the empty cells are what the numbers leave them, so they are taken as
    // they are; only clashing numbers need a look of their own.
    for (int i = 0; i < cellCount; ++i) {
        const auto c = static_cast<std::size_t>(i);
        const WorkingBoard::Cell& cell = board.CellAt(i);
        level.number[c] = static_cast<std::int8_t>(cell.number);
        if (cell.number == -1) {
            const NumberMask m = cell.possibleNumbers;
            level.candidates[c] = m;
            ++level.open;
            for (int kind = 0; kind < 3; ++kind)
                ++level.openIn[unitsOf[c * 3 + static_cast<std::size_t>(kind)]];
            if (!m) return false;
            if (Single(m)) singles.push_back(i);
            continue;
        }
        const NumberMask bit = Bit(cell.number);
        // A filled cell has an empty mask. The scans rely on this to pass over it without looking
        // at number.
        level.candidates[c] = 0;
        for (int kind = 0; kind < 3; ++kind) {
            NumberMask& placed = level.placed[unitsOf[c * 3 + static_cast<std::size_t>(kind)]];
            if (placed & bit) return false;
            placed |= bit;
        }
    }
    return true;
}

// Fills a cell, takes the number from its peers and notes the singles this makes. On false the
// level is only partly updated and must be dropped.
bool SinglesSearch::Assign(Level& level, int cell, int number) {
    const NumberMask bit = Bit(number);
    const auto c = static_cast<std::size_t>(cell);
    level.number[c] = static_cast<std::int8_t>(number);
    level.candidates[c] = 0;
    --level.open;
    Touch(cell);
    for (int kind = 0; kind < 3; ++kind) {
        const std::size_t unit = unitsOf[c * 3 + static_cast<std::size_t>(kind)];
        --level.openIn[unit];
        NumberMask& placed = level.placed[unit];
        if (placed & bit) return false;
        placed |= bit;
    }
    const std::uint16_t* peer = peers.data() + c * static_cast<std::size_t>(peerCount);
    for (int k = 0; k < peerCount; ++k) {
        // A filled peer holding the number was caught by the unit check above.
        NumberMask& m = level.candidates[peer[k]];
        if (!(m & bit)) continue;
        m &= ~bit;
        // This peer is open, as its mask was not empty before, so with no candidates left the
        // level has no solution.
        if (!m) return false;
        Touch(peer[k]);
        if (Single(m)) singles.push_back(peer[k]);
    }
    return true;
}

// Applies the rules until none changes anything, the cheapest first: naked singles, then hidden
// singles, then locked candidates. False means a contradiction and can leave work pending, which
// the caller must clear.
bool SinglesSearch::Propagate(Level& level) {
    while (true) {
        while (!singles.empty()) {
            const int cell = singles.back();
            singles.pop_back();
            // A noted cell still has its one candidate or has been filled since; losing that
            // candidate would have ended the level already.
            const NumberMask m = level.candidates[static_cast<std::size_t>(cell)];
            if (!m) continue;  // placed since it was noted
            if (!Assign(level, cell, std::countr_zero(m))) return false;
        }
        if (level.open == 0) return true;
        bool placedAny = false;
        // Only a unit whose candidates changed can have gained a hidden single or lost
        // a number's last place; what this pass changes is scanned on the next.
        std::swap(unitsToScan, changedUnits);
        changedUnits.Reset();
        for (std::size_t w = 0; w < unitsToScan.words.size(); ++w)
            for (std::uint64_t bits = unitsToScan.words[w]; bits; bits &= bits - 1) {
                const int u = static_cast<int>(w * 64) + std::countr_zero(bits);
                const std::uint16_t* unit = &units[static_cast<std::size_t>(u * size)];
                // After the loop, once has the numbers with at least one place and twice those
                // with two or more. Masks 011, 110 and 010 give once 111 and twice 010, so 101 is
                // left as hidden singles.
                NumberMask once = 0;
                NumberMask twice = 0;
                for (int k = 0; k < size; ++k) {
                    const NumberMask m = level.candidates[unit[k]];
                    twice |= once & m;
                    once |= m;
                }
                // Placed numbers have no candidates left in the unit, so without this mask they
                // would look like numbers with no place.
                const NumberMask needed = all & ~level.placed[static_cast<std::size_t>(u)];
                if ((once & needed) != needed) return false;  // a number with no place left
                for (NumberMask hidden = needed & ~twice; hidden; hidden &= hidden - 1) {
                    const int n = std::countr_zero(hidden);
                    // Earlier placements of this pass may have taken the place; the next pass
                    // then finds the number without one.
                    for (int k = 0; k < size; ++k) {
                        if (!(level.candidates[unit[k]] & Bit(n))) continue;
                        if (!Assign(level, unit[k], n)) return false;
                        placedAny = true;
                        break;
                    }
                }
            }
        // New placements or changes go through the cheaper rules again before locked candidates
        // are tried.
        if (placedAny || !singles.empty() || changedUnits.Any()) continue;
        // Up to 9 × 9 the pass costs more than the branches it spares.
        if (!lockedCandidates) return true;
        bool cleared = false;
        if (!LockedCandidates(level, cleared)) return false;
        // Nothing was cleared, so no rule has anything left to do and the level is ready for a
        // branch.
        if (!cleared) return true;
    }
}

// Takes numbers from one cell, and returns false if that leaves it none. A filled cell has an
// empty mask, so it comes out at the first test and is never taken for a contradiction.
bool SinglesSearch::Clear(Level& level, int cell, NumberMask numbers, bool& cleared) {
    NumberMask& m = level.candidates[static_cast<std::size_t>(cell)];
    if (!(m & numbers)) return true;
    m &= ~numbers;
    cleared = true;
    if (!m) return false;
    Touch(cell);
    if (Single(m)) singles.push_back(cell);
    return true;
}

bool SinglesSearch::LockedCandidates(Level& level, bool& cleared) {
    // Fresh masks for the changed segments, and the lines and boxes they lie in: the
    // others hold what they held at the last fixed point, where nothing was left to clear.
    const int boxCols = size / boxRows;
    const int rowSegments = size * boxRows;
    changedSegments.ForEach([&](int g) {
        const int family = g < rowSegments ? 0 : 1;
        const int index = g - family * rowSegments;
        const int across = family == 0 ? boxRows : boxCols;  // segments of a line
        const int length = family == 0 ? boxCols : boxRows;  // cells of a segment
        const int line = index / across;
        const int k = index % across;
        NumberMask m = 0;
        for (int j = k * length; j < (k + 1) * length; ++j)
            m |= level.candidates[static_cast<std::size_t>(family == 0 ? line * size + j
                                                                       : j * size + line)];
        level.segments[static_cast<std::size_t>(g)] = m;
        const int lineKey = family * size + line;
        // Several segments of a line may have changed; the flag puts the line on the list just
        // once.
        if (!lineToCheck[static_cast<std::size_t>(lineKey)]) {
            lineToCheck[static_cast<std::size_t>(lineKey)] = 1;
            linesToCheck.push_back(lineKey);
        }
        // The box as the family sees it: its band of `across` lines, then its place along.
        const int boxKey = family * size + (line / across) * across + k;
        if (!boxToCheck[static_cast<std::size_t>(boxKey)]) {
            boxToCheck[static_cast<std::size_t>(boxKey)] = 1;
            boxesToCheck.push_back(boxKey);
        }
    });
    changedSegments.Reset();
    // The masks are not refreshed between the families. That only delays finds: what was locked in
    // them stays true, and cleared cells mark their segments for the next pass.
    bool ok = LockedInFamily(level, 0, cleared) && LockedInFamily(level, 1, cleared);
    // The flags are reset from the lists, on failure too, so that the next call starts with none
    // set. This has to come before the lists are emptied.
    for (int key : linesToCheck) lineToCheck[static_cast<std::size_t>(key)] = 0;
    for (int key : boxesToCheck) boxToCheck[static_cast<std::size_t>(key)] = 0;
    linesToCheck.clear();
    boxesToCheck.clear();
    return ok;
}

bool SinglesSearch::LockedInFamily(Level& level, int family, bool& cleared) {
    // Rows cross boxRows boxes, boxCols cells each; columns cross boxCols boxes, boxRows
    // cells each. Either way a box spans `across` lines (a band).
    const int boxCols = size / boxRows;
    const int across = family == 0 ? boxRows : boxCols;
    const int length = family == 0 ? boxCols : boxRows;
    const NumberMask* segments =
        level.segments.data() + static_cast<std::size_t>(family * size * boxRows);
    auto cellAt = [&](int line, int j) { return family == 0 ? line * size + j : j * size + line; };
    // Numbers of one segment found in no other segment of its line stay in the segment's
    // box: they go from the box's other lines.
    for (int key : linesToCheck) {
        // The lists hold keys of both families, and each call handles its own.
        if (key / size != family) continue;
        const int line = key % size;
        const NumberMask* row = segments + line * across;
        const int top = line - line % across;
        for (int k = 0; k < across; ++k) {
            if (!row[k]) continue;
            NumberMask others = 0;
            for (int o = 0; o < across; ++o)
                if (o != k) others |= row[o];
            // If on 9 × 9 row 0 has a number only in columns 0 to 2, the number is in this mask
            // and goes from those columns in rows 1 and 2.
            const NumberMask inLine = row[k] & ~others;
            if (!inLine) continue;
            for (int other = top; other < top + across; ++other)
                for (int j = k * length; other != line && j < (k + 1) * length; ++j)
                    if (!Clear(level, cellAt(other, j), inLine, cleared)) return false;
        }
    }
    // Numbers of one segment found in no other segment of its box stay on the segment's
    // line: they go from the rest of the line.
    for (int key : boxesToCheck) {
        if (key / size != family) continue;
        const int box = key % size;
        const int top = box / across * across;
        const int k = box % across;
        for (int line = top; line < top + across; ++line) {
            const NumberMask seg = segments[line * across + k];
            if (!seg) continue;
            NumberMask others = 0;
            for (int o = top; o < top + across; ++o)
                if (o != line) others |= segments[o * across + k];
            // If on 9 × 9 the first box has a number only in row 1, the number is in this mask and
            // goes from columns 3 to 8 of that row.
            const NumberMask inBox = seg & ~others;
            if (!inBox) continue;
            for (int j = 0; j < size; ++j)
                if (j / length != k && !Clear(level, cellAt(line, j), inBox, cleared)) return false;
        }
    }
    return true;
}

// Picks an open cell with the fewest candidates. An empty mask can be taken as filled because
// Propagate has already rejected levels where an open cell has none. With rand, ties are settled
// by a draw.
SUDOKU_POPCOUNT_CLONES int SinglesSearch::ChooseCell(const Level& level, CreatorRandom* rand) {
    int fewest = size + 1;
    int chosen = -1;
    int ties = 0;
    if (!rand && size > 9) {
        // Counting on large boards: the fewest candidates, and of those the cell whose
        // units have the fewest open cells, where contradictions are nearest. Up to 9 × 9
        // the count costs more than it spares.
        const std::vector<int>& openInUnit = level.openIn;
        int leastOpen = 1 << 30;
        for (int i = 0; i < cellCount; ++i) {
            const NumberMask m = level.candidates[static_cast<std::size_t>(i)];
            if (!m) continue;  // filled
            const int count = std::popcount(m);
            if (count > fewest) continue;
            const auto c = static_cast<std::size_t>(i) * 3;
            const int open =
                openInUnit[unitsOf[c]] + openInUnit[unitsOf[c + 1]] + openInUnit[unitsOf[c + 2]];
            // Fewer candidates win whatever the open count is, and that count only settles ties.
            // After a cell with 3 candidates and 20 open, one with 2 and 25 is taken, then one
            // with 2 and 22 replaces it.
            if (count < fewest || open < leastOpen) {
                fewest = count;
                chosen = i;
                leastOpen = open;
            }
        }
        return chosen;
    }
    for (int i = 0; i < cellCount; ++i) {
        const NumberMask m = level.candidates[static_cast<std::size_t>(i)];
        if (!m) continue;  // filled
        const int count = std::popcount(m);
        if (count < fewest) {
            fewest = count;
            chosen = i;
            ties = 1;
            // Propagate has placed every cell with one candidate, so two is the least. With rand
            // the scan must go on, as the draw needs the full count of ties.
            if (count == 2 && !rand) break;  // none can have fewer
        } else if (count == fewest) {
            ++ties;
        }
    }
    // A lone cell costs no draw. Drawing here anyway would shift every later random number and
    // change what a seed gives.
    if (!rand || ties == 1) return chosen;
    int pick = rand->Range(0, ties);
    // The loop has no end test: it relies on pick being below ties. It can start at chosen because
    // that is the first cell with the fewest candidates.
    for (int i = chosen;; ++i) {
        const NumberMask m = level.candidates[static_cast<std::size_t>(i)];
        if (!m || std::popcount(m) != fewest) continue;
        if (pick-- == 0) return i;
    }
}

// Called once per search node, which it counts. Once set, stopped stays set until Reset, so the
// whole recursion unwinds.
bool SinglesSearch::ShouldStop() {
    if (stopped) return true;
    // The callback is asked only at every 256th node, so a stop request can take that long to be
    // seen.
    if (++nodes % kStopPollNodes == 0 && stopRequested && stopRequested()) stopped = true;
    // A bound of 0 means none. With a bound of 200, node 201 sets both flags; FindOtherThan tells
    // the two cases apart by bounded.
    if (boundAt > 0 && nodes > boundAt) bounded = stopped = true;
    return stopped;
}

// Finds the first unit where some number has exactly two places left, and takes the lowest such
// number. The outputs are to be used only when it returns true.
bool SinglesSearch::NumberWithTwoPlaces(const Level& level, int& first, int& second,
                                        int& number) const {
    for (int u = 0; u < 3 * size; ++u) {
        const std::uint16_t* unit = &units[static_cast<std::size_t>(u * size)];
        NumberMask once = 0;
        NumberMask twice = 0;
        NumberMask more = 0;
        for (int k = 0; k < size; ++k) {
            const NumberMask m = level.candidates[unit[k]];
            // The order matters: more and twice must read the earlier masks before this cell is
            // added, or one cell would count as several places.
            more |= twice & m;
            twice |= once & m;
            once |= m;
        }
        const NumberMask two = twice & ~more;
        if (!two) continue;
        number = std::countr_zero(two);
        first = -1;
        for (int k = 0; k < size; ++k) {
            if (!(level.candidates[unit[k]] & Bit(number))) continue;
            if (first == -1) {
                first = unit[k];
            } else {
                second = unit[k];
                return true;
            }
        }
    }
    return false;
}

// Handles one node: propagate, then branch on what is left. A null rand means counting, otherwise
// the grid is filled at random. Solutions add up in found, and only the first is kept.
void SinglesSearch::Search(int depth, CreatorRandom* rand) {
    if (ShouldStop()) return;
    Level& level = At(depth);
    if (!Propagate(level)) {
        ClearPending();
        return;
    }
    if (level.open == 0) {
        if (found++ == 0) firstSolution = level.number;
        return;
    }
    const int cell = ChooseCell(level, rand);
    const NumberMask candidates = level.candidates[static_cast<std::size_t>(cell)];
    const int count = ByteScan::CountBits(candidates);
    // Counting branches two ways where it can: on a number with two places left in a
    // unit when no cell has two candidates.
    int places[2] = {-1, -1};
    int placeNumber = -1;
    // The number must go in one of the two places, so both trials together cover everything. No
    // solution is counted twice, as it has the number in only one of them.
    if (!rand && count > 2 && NumberWithTwoPlaces(level, places[0], places[1], placeNumber)) {
        // Puts the place that agrees with the preferred solution first.
        if (preferred && (*preferred)[static_cast<std::size_t>(places[1])] == placeNumber)
            std::swap(places[0], places[1]);
        for (int k = 0; k < 2 && found < limit && !stopped; ++k)
            TryPlacement(depth, places[k], placeNumber, rand);
        return;
    }
    // Fill starts at a random candidate and goes round; counting takes them in order, the
    // preferred solution's number first.
    NumberMask rest = candidates;
    NumberMask before = 0;
    if (rand) {
        const int first = rand->Range(0, count);
        // Dropping the lowest candidates makes the draw the starting point, and the dropped ones
        // follow at the end. With candidates 1, 4 and 6 and first = 1, the order is 4, 6, 1.
        for (int k = 0; k < first; ++k) rest &= rest - 1;
        before = candidates & ~rest;
    } else if (preferred) {
        const int known = (*preferred)[static_cast<std::size_t>(cell)];
        if (known >= 0 && (candidates & Bit(known))) {
            TryPlacement(depth, cell, known, rand);
            // The known number has been tried, so it must not come up again in the loop.
            rest &= ~Bit(known);
        }
    }
    while ((rest | before) && found < limit && !stopped) {
        NumberMask& from = rest ? rest : before;
        const int n = std::countr_zero(from);
        from &= from - 1;
        TryPlacement(depth, cell, n, rand);
    }
}

// Tries one number in a copy of the level and searches on from there. The level at depth stays as
// it was, ready for the next trial.
void SinglesSearch::TryPlacement(int depth, int cell, int number, CreatorRandom* rand) {
    Level& next = At(depth + 1);
    const Level& here = levels[static_cast<std::size_t>(depth)];  // At may have moved it
    next.candidates = here.candidates;
    next.number = here.number;
    next.placed = here.placed;
    next.openIn = here.openIn;
    if (lockedCandidates) next.segments = here.segments;
    next.open = here.open;
    // Must come before Assign, which notes new work. The copied level has been fully propagated,
    // so only what this placement changes needs a look.
    ClearPending();
    if (Assign(next, cell, number))
        Search(depth + 1, rand);
    else
        ClearPending();
}

// Starts a new run. Pending work is not touched here, since Load clears it.
void SinglesSearch::Reset(int solutionLimit, long long bound,
                          const std::vector<std::int8_t>* solution) {
    limit = solutionLimit;
    found = 0;
    stopped = false;
    bounded = false;
    nodes = 0;
    boundAt = bound;
    preferred = solution;
}

// Counts solutions up to solutionLimit, and returns -1 if the search was stopped. The first
// solution is written to solution only when one was found, with numbers from 0.
int SinglesSearch::Count(const WorkingBoard& board, int solutionLimit, Grid* solution) {
    Reset(solutionLimit, 0, nullptr);
    if (!Load(board)) {
        ClearPending();
        return 0;
    }
    Search(0, nullptr);
    if (stopped) return -1;
    if (solution && found > 0) {
        solution->assign(static_cast<std::size_t>(size),
                         std::vector<int>(static_cast<std::size_t>(size)));
        for (int i = 0; i < cellCount; ++i)
            (*solution)[static_cast<std::size_t>(i / size)][static_cast<std::size_t>(i % size)] =
                firstSolution[static_cast<std::size_t>(i)];
    }
    // A board solved without a branch counts one even with a limit of 0, so the result is capped.
    return found < limit ? found : limit;
}

// Looks for a solution with something other than number in the cell, which must be empty on the
// board. None proves that there is no such solution; Bounded and Stopped leave the question open.
SinglesSearch::Outcome SinglesSearch::FindOtherThan(const WorkingBoard& board, int cell, int number,
                                                    const std::vector<std::int8_t>* solution) {
    Reset(1, nodeLimit, solution);
    // The cheap proofs first: the cell's other clues leave it no other number, or the
    // number no other place in one of its units.
    const NumberMask bit = Bit(number);
    if (!(board.CellAt(cell).possibleNumbers & ~bit)) return Outcome::None;
    // The unit tables are read before Load would build them, so they must fit this board already.
    FitShape(board);
    for (int kind = 0; kind < 3; ++kind) {
        const std::uint16_t* unit =
            &units[static_cast<std::size_t>(unitsOf[static_cast<std::size_t>(cell * 3 + kind)]) *
                   static_cast<std::size_t>(size)];
        bool elsewhere = false;
        for (int k = 0; k < size && !elsewhere; ++k) {
            const WorkingBoard::Cell& other = board.CellAt(unit[k]);
            elsewhere = unit[k] != cell && other.number == -1 && (other.possibleNumbers & bit);
        }
        if (!elsewhere) return Outcome::None;
    }
    if (!Load(board)) {
        ClearPending();
        return Outcome::None;
    }
    Level& level = At(0);
    NumberMask& m = level.candidates[static_cast<std::size_t>(cell)];
    m &= ~bit;
    if (!m) {
        ClearPending();
        return Outcome::None;
    }
    // Load looked at the cell before number was taken from it, so a single made here has to be
    // noted by hand. Touch is not needed, as Load has marked every unit as changed.
    if (Single(m)) singles.push_back(cell);
    Search(0, nullptr);
    // Comes before the test of stopped, because reaching the bound sets both.
    if (bounded) return Outcome::Bounded;
    if (stopped) return Outcome::Stopped;
    return found > 0 ? Outcome::Found : Outcome::None;
}

// Completes the board with a random solution. The search works on its own levels, so the board
// changes only once a solution is found; on None or Stopped it is left as it was.
SinglesSearch::Outcome SinglesSearch::Fill(WorkingBoard& board, CreatorRandom& rand) {
    Reset(1, 0, nullptr);
    if (!Load(board)) {
        ClearPending();
        return Outcome::None;
    }
    Search(0, &rand);
    if (stopped) return Outcome::Stopped;
    if (found == 0) return Outcome::None;
    for (int i = 0; i < cellCount; ++i)
        if (board.CellAt(i).number == -1)
            board.SetNumberAt(i, firstSolution[static_cast<std::size_t>(i)]);
    return Outcome::Found;
}

}  // namespace Fenwold::Sudoku

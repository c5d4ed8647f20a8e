#include "creator/singles_search.h"

#include <bit>

#include "creator/byte_scan.h"

namespace Fenwold::Sudoku {
namespace {

NumberMask Bit(int n) { return NumberMask{1} << n; }
bool Single(NumberMask m) { return m && !(m & (m - 1)); }
constexpr int kStopPollNodes = 256;

}  // namespace

void SinglesSearch::BuildShape(const WorkingBoard& board) {
    size = board.Size();
    boxRows = board.BoxRows();
    cellCount = board.CellCount();
    all = size >= 64 ? ~NumberMask{0} : Bit(size) - 1;
    peerCount = cellCount > 0 ? static_cast<int>(board.CellAt(0).allSeenCells.size()) : 0;
    peers.clear();
    unitsOf.assign(static_cast<std::size_t>(cellCount) * 3, 0);
    for (int i = 0; i < cellCount; ++i)
        for (int p : board.CellAt(i).allSeenCells) peers.push_back(static_cast<std::uint16_t>(p));
    units.clear();
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < size; ++u) {
            const auto unit = static_cast<std::uint16_t>(kind * size + u);
            for (int cell : board.UnitCells(static_cast<UnitKind>(kind), u)) {
                units.push_back(static_cast<std::uint16_t>(cell));
                unitsOf[static_cast<std::size_t>(cell * 3 + kind)] = unit;
            }
        }
    }
    levels.clear();
}

SinglesSearch::Level& SinglesSearch::At(int depth) {
    if (static_cast<int>(levels.size()) <= depth) {
        levels.resize(static_cast<std::size_t>(depth) + 1);
        Level& level = levels.back();
        level.candidates.resize(static_cast<std::size_t>(cellCount));
        level.number.resize(static_cast<std::size_t>(cellCount));
        level.placed.resize(static_cast<std::size_t>(size) * 3);
    }
    return levels[static_cast<std::size_t>(depth)];
}

bool SinglesSearch::Load(const WorkingBoard& board) {
    if (board.Size() != size || board.BoxRows() != boxRows || board.CellCount() != cellCount)
        BuildShape(board);
    Level& level = At(0);
    std::fill(level.placed.begin(), level.placed.end(), NumberMask{0});
    level.open = 0;
    singles.clear();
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
            if (!m) return false;
            if (Single(m)) singles.push_back(i);
            continue;
        }
        const NumberMask bit = Bit(cell.number);
        level.candidates[c] = 0;
        for (int kind = 0; kind < 3; ++kind) {
            NumberMask& placed = level.placed[unitsOf[c * 3 + static_cast<std::size_t>(kind)]];
            if (placed & bit) return false;
            placed |= bit;
        }
    }
    return true;
}

bool SinglesSearch::Assign(Level& level, int cell, int number) {
    const NumberMask bit = Bit(number);
    const auto c = static_cast<std::size_t>(cell);
    level.number[c] = static_cast<std::int8_t>(number);
    level.candidates[c] = 0;
    --level.open;
    for (int kind = 0; kind < 3; ++kind) {
        NumberMask& placed = level.placed[unitsOf[c * 3 + static_cast<std::size_t>(kind)]];
        if (placed & bit) return false;
        placed |= bit;
    }
    const std::uint16_t* peer = peers.data() + c * static_cast<std::size_t>(peerCount);
    for (int k = 0; k < peerCount; ++k) {
        // A filled peer holding the number was caught by the unit check above.
        NumberMask& m = level.candidates[peer[k]];
        if (!(m & bit)) continue;
        m &= ~bit;
        if (!m) return false;
        if (Single(m)) singles.push_back(peer[k]);
    }
    return true;
}

bool SinglesSearch::Propagate(Level& level) {
    while (true) {
        while (!singles.empty()) {
            const int cell = singles.back();
            singles.pop_back();
            const NumberMask m = level.candidates[static_cast<std::size_t>(cell)];
            if (!m) continue;  // placed since it was noted
            if (!Assign(level, cell, std::countr_zero(m))) return false;
        }
        if (level.open == 0) return true;
        bool placedAny = false;
        for (int u = 0; u < 3 * size; ++u) {
            const std::uint16_t* unit = &units[static_cast<std::size_t>(u * size)];
            NumberMask once = 0;
            NumberMask twice = 0;
            for (int k = 0; k < size; ++k) {
                const NumberMask m = level.candidates[unit[k]];
                twice |= once & m;
                once |= m;
            }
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
        if (placedAny || !singles.empty()) continue;
        // Up to 9 × 9 the pass costs more than the branches it spares.
        if (size <= 9) return true;
        bool cleared = false;
        if (!LockedCandidates(level, cleared)) return false;
        if (!cleared) return true;
    }
}

bool SinglesSearch::Clear(Level& level, int cell, NumberMask numbers, bool& cleared) {
    NumberMask& m = level.candidates[static_cast<std::size_t>(cell)];
    if (!(m & numbers)) return true;
    m &= ~numbers;
    cleared = true;
    if (!m) return false;
    if (Single(m)) singles.push_back(cell);
    return true;
}

bool SinglesSearch::LockedCandidates(Level& level, bool& cleared) {
    // A segment is where a line crosses a box: rows cross boxRows boxes, boxCols cells
    // each; columns cross boxCols boxes, boxRows cells each.
    const int boxCols = size / boxRows;
    rowSegments.assign(static_cast<std::size_t>(size * boxRows), 0);
    colSegments.assign(static_cast<std::size_t>(size * boxCols), 0);
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const NumberMask m = level.candidates[static_cast<std::size_t>(r * size + c)];
            rowSegments[static_cast<std::size_t>(r * boxRows + c / boxCols)] |= m;
            colSegments[static_cast<std::size_t>(c * boxCols + r / boxRows)] |= m;
        }
    }
    // Numbers of one segment found in no other segment of its line (they stay in the
    // segment's box) or of its box (they stay on the segment's line).
    auto others = [](const std::vector<NumberMask>& segments, std::size_t first, int count,
                     int skip, int stride) {
        NumberMask m = 0;
        for (int k = 0; k < count; ++k)
            if (k != skip) m |= segments[first + static_cast<std::size_t>(k * stride)];
        return m;
    };
    for (int r = 0; r < size; ++r) {
        const int top = r - r % boxRows;
        for (int k = 0; k < boxRows; ++k) {
            const NumberMask seg = rowSegments[static_cast<std::size_t>(r * boxRows + k)];
            if (!seg) continue;
            const NumberMask inLine =
                seg & ~others(rowSegments, static_cast<std::size_t>(r * boxRows), boxRows, k, 1);
            const NumberMask inBox =
                seg & ~others(rowSegments, static_cast<std::size_t>(top * boxRows + k), boxRows,
                              r - top, boxRows);
            if (inLine)
                for (int rr = top; rr < top + boxRows; ++rr)
                    for (int c = k * boxCols; rr != r && c < (k + 1) * boxCols; ++c)
                        if (!Clear(level, rr * size + c, inLine, cleared)) return false;
            if (inBox)
                for (int c = 0; c < size; ++c)
                    if (c / boxCols != k && !Clear(level, r * size + c, inBox, cleared))
                        return false;
        }
    }
    for (int c = 0; c < size; ++c) {
        const int left = c - c % boxCols;
        for (int k = 0; k < boxCols; ++k) {
            const NumberMask seg = colSegments[static_cast<std::size_t>(c * boxCols + k)];
            if (!seg) continue;
            const NumberMask inLine =
                seg & ~others(colSegments, static_cast<std::size_t>(c * boxCols), boxCols, k, 1);
            const NumberMask inBox =
                seg & ~others(colSegments, static_cast<std::size_t>(left * boxCols + k), boxCols,
                              c - left, boxCols);
            if (inLine)
                for (int cc = left; cc < left + boxCols; ++cc)
                    for (int r = k * boxRows; cc != c && r < (k + 1) * boxRows; ++r)
                        if (!Clear(level, r * size + cc, inLine, cleared)) return false;
            if (inBox)
                for (int r = 0; r < size; ++r)
                    if (r / boxRows != k && !Clear(level, r * size + c, inBox, cleared))
                        return false;
        }
    }
    return true;
}

int SinglesSearch::ChooseCell(const Level& level, CreatorRandom* rand) {
    int fewest = size + 1;
    int chosen = -1;
    int ties = 0;
    if (!rand && size > 9) {
        // Counting on large boards: the fewest candidates, and of those the cell whose
        // units have the fewest open cells, where contradictions are nearest. Up to 9 × 9
        // the count costs more than it spares.
        openInUnit.assign(static_cast<std::size_t>(3 * size), 0);
        for (int u = 0; u < 3 * size; ++u)
            for (int k = 0; k < size; ++k)
                openInUnit[static_cast<std::size_t>(u)] +=
                    level.candidates[units[static_cast<std::size_t>(u * size + k)]] != 0;
        int leastOpen = 1 << 30;
        for (int i = 0; i < cellCount; ++i) {
            const NumberMask m = level.candidates[static_cast<std::size_t>(i)];
            if (!m) continue;  // filled
            const int count = ByteScan::CountBits(m);
            if (count > fewest) continue;
            const auto c = static_cast<std::size_t>(i) * 3;
            const int open =
                openInUnit[unitsOf[c]] + openInUnit[unitsOf[c + 1]] + openInUnit[unitsOf[c + 2]];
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
        const int count = ByteScan::CountBits(m);
        if (count < fewest) {
            fewest = count;
            chosen = i;
            ties = 1;
            if (count == 2 && !rand) break;  // none can have fewer
        } else if (count == fewest) {
            ++ties;
        }
    }
    if (!rand || ties == 1) return chosen;
    int pick = rand->Range(0, ties);
    for (int i = chosen;; ++i) {
        const NumberMask m = level.candidates[static_cast<std::size_t>(i)];
        if (!m || ByteScan::CountBits(m) != fewest) continue;
        if (pick-- == 0) return i;
    }
}

bool SinglesSearch::ShouldStop() {
    if (stopped) return true;
    if (++nodes % kStopPollNodes == 0 && stopRequested && stopRequested()) stopped = true;
    return stopped;
}

bool SinglesSearch::NumberWithTwoPlaces(const Level& level, int& first, int& second,
                                        int& number) const {
    for (int u = 0; u < 3 * size; ++u) {
        const std::uint16_t* unit = &units[static_cast<std::size_t>(u * size)];
        NumberMask once = 0;
        NumberMask twice = 0;
        NumberMask more = 0;
        for (int k = 0; k < size; ++k) {
            const NumberMask m = level.candidates[unit[k]];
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

void SinglesSearch::Search(int depth, CreatorRandom* rand) {
    if (ShouldStop()) return;
    Level& level = At(depth);
    if (!Propagate(level)) {
        singles.clear();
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
    if (!rand && count > 2 && NumberWithTwoPlaces(level, places[0], places[1], placeNumber)) {
        for (int k = 0; k < 2 && found < limit && !stopped; ++k)
            TryPlacement(depth, places[k], placeNumber, rand);
        return;
    }
    // Fill starts at a random candidate and goes round; counting takes them in order.
    const int first = rand ? rand->Range(0, count) : 0;
    NumberMask rest = candidates;
    for (int k = 0; k < first; ++k) rest &= rest - 1;
    NumberMask before = candidates & ~rest;
    for (int tried = 0; tried < count && found < limit && !stopped; ++tried) {
        NumberMask& from = rest ? rest : before;
        const int n = std::countr_zero(from);
        from &= from - 1;
        TryPlacement(depth, cell, n, rand);
    }
}

void SinglesSearch::TryPlacement(int depth, int cell, int number, CreatorRandom* rand) {
    Level& next = At(depth + 1);
    const Level& here = levels[static_cast<std::size_t>(depth)];  // At may have moved it
    next.candidates = here.candidates;
    next.number = here.number;
    next.placed = here.placed;
    next.open = here.open;
    singles.clear();
    if (Assign(next, cell, number))
        Search(depth + 1, rand);
    else
        singles.clear();
}

int SinglesSearch::Count(const WorkingBoard& board, int solutionLimit, Grid* solution) {
    limit = solutionLimit;
    found = 0;
    stopped = false;
    nodes = 0;
    if (!Load(board)) {
        singles.clear();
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
    return found < limit ? found : limit;
}

SinglesSearch::Outcome SinglesSearch::FindOtherThan(const WorkingBoard& board, int cell,
                                                    int number) {
    limit = 1;
    found = 0;
    stopped = false;
    nodes = 0;
    if (!Load(board)) {
        singles.clear();
        return Outcome::None;
    }
    Level& level = At(0);
    NumberMask& m = level.candidates[static_cast<std::size_t>(cell)];
    m &= ~Bit(number);
    if (!m) return Outcome::None;
    if (Single(m)) singles.push_back(cell);
    Search(0, nullptr);
    if (stopped) return Outcome::Stopped;
    return found > 0 ? Outcome::Found : Outcome::None;
}

SinglesSearch::Outcome SinglesSearch::Fill(WorkingBoard& board, CreatorRandom& rand) {
    limit = 1;
    found = 0;
    stopped = false;
    nodes = 0;
    if (!Load(board)) {
        singles.clear();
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

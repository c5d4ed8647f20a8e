/*
 * Builds a sudoku position's units and candidates, then keeps them current as steps are applied.
 * The constructor checks the input sizes, fills the cell-to-box and unit-to-cells tables, records
 * which digits each unit already holds, and derives the open cells' candidates from that. Finders
 * read the state through Places and Placed, and Apply writes a step back through Eliminate and
 * Place. Validity is decided only during construction, so later changes to the candidates do not
 * update it.
 */
#include "creator/rater_grid.h"

namespace Fenwold::Sudoku {

RaterGrid::RaterGrid(const RaterBoard& board, const CandidateGrid* given)
    : size(board.Size()), boxRows(board.boxRows), boxCols(board.boxCols) {
    const int cellCount = size * size;
    // Rejected before anything is indexed; size becomes 0 so that loops over CellCount() or
    // UnitCount() run zero times.
    if (size < 1 || size > WorkingBoard::kMaxSize ||
        static_cast<int>(board.numbers.size()) != cellCount ||
        (given && static_cast<int>(given->size()) != cellCount)) {
        valid = false;
        size = 0;
        return;
    }
    // Shifting by the full 64 bits would be undefined, so that size takes all ones directly; size
    // 9 gives (1 << 9) - 1 = 511.
    all = size == 64 ? ~NumberMask{0} : (NumberMask{1} << size) - 1;
    boxOf.resize(static_cast<std::size_t>(cellCount));
    units.assign(static_cast<std::size_t>(3 * size), {});
    const int boxesAcross = size / boxCols;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int r = cell / size;
        const int c = cell % size;
        // With size 6 and boxes of 2 rows by 3 columns, boxesAcross is 2; cell 22 is r = 3, c = 4,
        // so its box is 1 * 2 + 1 = 3 and its unit 12 + 3 = 15.
        const int box = (r / boxRows) * boxesAcross + c / boxCols;
        boxOf[static_cast<std::size_t>(cell)] = box;
        units[static_cast<std::size_t>(r)].push_back(cell);
        units[static_cast<std::size_t>(size + c)].push_back(cell);
        units[static_cast<std::size_t>(2 * size + box)].push_back(cell);
    }
    numbers = board.numbers;
    candidates.assign(static_cast<std::size_t>(cellCount), 0);
    // This pass must finish before candidates are derived, since a cell's row, column or box can
    // hold digits that come later in scan order.
    std::vector<NumberMask> placed(static_cast<std::size_t>(3 * size), 0);
    for (int cell = 0; cell < cellCount; ++cell) {
        const int n = numbers[static_cast<std::size_t>(cell)];
        if (n < 0 || n > size) {
            valid = false;
            return;
        }
        if (n == 0) continue;
        for (int unit : {RowUnit(cell), ColUnit(cell), BoxUnit(cell)}) {
            NumberMask& in = placed[static_cast<std::size_t>(unit)];
            if (in & DigitBit(n)) valid = false;
            in |= DigitBit(n);
        }
    }
    for (int cell = 0; cell < cellCount; ++cell) {
        if (numbers[static_cast<std::size_t>(cell)] != 0) continue;
        ++open;
        NumberMask mask = all & ~(placed[static_cast<std::size_t>(RowUnit(cell))] |
                                  placed[static_cast<std::size_t>(ColUnit(cell))] |
                                  placed[static_cast<std::size_t>(BoxUnit(cell))]);
        // Given candidates can only narrow the mask; they never bring back a digit that a placed
        // number rules out.
        if (given) mask &= (*given)[static_cast<std::size_t>(cell)];
        candidates[static_cast<std::size_t>(cell)] = mask;
        if (mask == 0) valid = false;
    }
}

NumberMask RaterGrid::Places(int unit, int digit) const {
    const NumberMask bit = DigitBit(digit);
    NumberMask places = 0;
    const std::vector<int>& cells = UnitCells(unit);
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (candidates[static_cast<std::size_t>(cells[k])] & bit) places |= NumberMask{1} << k;
    return places;
}

NumberMask RaterGrid::Placed(int unit) const {
    NumberMask placed = 0;
    for (int cell : UnitCells(unit))
        if (Number(cell)) placed |= DigitBit(Number(cell));
    return placed;
}

void RaterGrid::Place(int cell, int digit) {
    // A filled cell is left alone, which also keeps open from being decremented twice for one
    // cell.
    if (numbers[static_cast<std::size_t>(cell)] != 0) return;
    numbers[static_cast<std::size_t>(cell)] = digit;
    candidates[static_cast<std::size_t>(cell)] = 0;
    --open;
    const NumberMask keep = ~DigitBit(digit);
    for (int unit : {RowUnit(cell), ColUnit(cell), BoxUnit(cell)})
        for (int peer : UnitCells(unit)) candidates[static_cast<std::size_t>(peer)] &= keep;
}

void RaterGrid::Eliminate(int cell, int digit) {
    candidates[static_cast<std::size_t>(cell)] &= ~DigitBit(digit);
}

void RaterGrid::Apply(const RaterStep& step) {
    for (const CellDigit& e : step.eliminations) Eliminate(e.cell, e.digit);
    for (const CellDigit& p : step.placements) Place(p.cell, p.digit);
}

RaterBoard RaterGrid::Board() const { return RaterBoard{boxRows, boxCols, numbers}; }

std::vector<int> DigitsOf(NumberMask mask) {
    std::vector<int> digits;
    // mask & (mask - 1) drops the lowest set bit, so binary 10010 yields 2 and then 5.
    for (; mask; mask &= mask - 1) digits.push_back(std::countr_zero(mask) + 1);
    return digits;
}

}  // namespace Fenwold::Sudoku

#pragma once
// The rater's working copy of a position: the board's geometry (its units, and which units
// a cell lies in) with the placed digits and the candidates every technique reads.
// Units are numbered rows 0 … size - 1, then columns, then boxes.

#include <bit>
#include <vector>

#include "creator/rater.h"

namespace Fenwold::Sudoku {

class RaterGrid {
public:
    // Fails (Valid() false) when the numbers clash, or an empty cell has no candidate.
    RaterGrid(const RaterBoard& board, const CandidateGrid* candidates);

    bool Valid() const { return valid; }
    bool Full() const { return open == 0; }
    int Size() const { return size; }
    int BoxRows() const { return boxRows; }
    int BoxCols() const { return boxCols; }
    int CellCount() const { return size * size; }
    int UnitCount() const { return 3 * size; }
    NumberMask AllDigits() const { return all; }

    int Row(int cell) const { return cell / size; }
    int Col(int cell) const { return cell % size; }
    int Box(int cell) const { return boxOf[static_cast<std::size_t>(cell)]; }
    int RowUnit(int cell) const { return Row(cell); }
    int ColUnit(int cell) const { return size + Col(cell); }
    int BoxUnit(int cell) const { return 2 * size + Box(cell); }
    bool Sees(int a, int b) const {
        return a != b && (Row(a) == Row(b) || Col(a) == Col(b) || Box(a) == Box(b));
    }
    bool InUnit(int cell, int unit) const {
        const int kind = unit / size;
        const int index = unit % size;
        return (kind == 0 ? Row(cell) : kind == 1 ? Col(cell) : Box(cell)) == index;
    }
    const std::vector<int>& UnitCells(int unit) const {
        return units[static_cast<std::size_t>(unit)];
    }
    RaterUnit Unit(int unit) const { return {static_cast<UnitKind>(unit / size), unit % size}; }

    // A placed digit (1 … size) or 0.
    int Number(int cell) const { return numbers[static_cast<std::size_t>(cell)]; }
    // Candidate bits (bit d - 1 for digit d); 0 for a filled cell.
    NumberMask Candidates(int cell) const { return candidates[static_cast<std::size_t>(cell)]; }
    bool Has(int cell, int digit) const { return (Candidates(cell) >> (digit - 1)) & 1u; }
    int CandidateCount(int cell) const { return std::popcount(Candidates(cell)); }
    // Bit k set when the unit's k-th cell has the digit as a candidate.
    NumberMask Places(int unit, int digit) const;
    // The digits placed in the unit.
    NumberMask Placed(int unit) const;

    void Place(int cell, int digit);  // and clears the digit from the peers
    void Eliminate(int cell, int digit);
    void Apply(const RaterStep& step);

    RaterBoard Board() const;
    const CandidateGrid& Grid() const { return candidates; }

private:
    int size = 0;
    int boxRows = 0;
    int boxCols = 0;
    NumberMask all = 0;
    int open = 0;
    bool valid = true;
    std::vector<int> boxOf;               // [cell]
    std::vector<std::vector<int>> units;  // [unit]: its cells in scan order
    std::vector<int> numbers;             // [cell]
    CandidateGrid candidates;             // [cell]
};

// A digit's bit, and the digits of a mask (ascending, from 1).
inline NumberMask DigitBit(int digit) { return NumberMask{1} << (digit - 1); }
std::vector<int> DigitsOf(NumberMask mask);

}  // namespace Fenwold::Sudoku

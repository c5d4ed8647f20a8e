#pragma once
// One row of the statistics screen: a difficulty's name, completed count, best and average
// time, with their captions in the device's language.

#include "engine/component.h"

namespace Fenwold {
class Label;
}

namespace Fenwold::Sudoku {

class PuzzleGroupData;

class StatsListItem final : public Component {
public:
    Label* groupNameText = nullptr;
    Label* puzzleCompletedText = nullptr;
    Label* bestTimeText = nullptr;
    Label* averageTimeText = nullptr;
    Label* LangEndGame = nullptr;      // caption of the completed count
    Label* LangBestTime = nullptr;     // caption of the best time
    Label* LangAverageTime = nullptr;  // caption of the average time

    // A group outside the eight difficulties keeps the name the row shows.
    void Setup(const PuzzleGroupData& puzzleGroup);
};

}  // namespace Fenwold::Sudoku

#pragma once
// One difficulty level: its puzzle files, which of them this pass has handed out, the
// relabelling offset of the pass, and the player's statistics for the level.

#include <string>
#include <vector>

#include "game/puzzle_data.h"
#include "game/puzzle_folder.h"
#include "save/save_node.h"
#include "save/save_record.h"

namespace Fenwold::Sudoku {

class PuzzleGroupData {
public:
    // The next puzzle, drawn with Fenwold::Random. Throws nothing of its own: the result holds
    // no puzzle, and says why, when the group has no files or the drawn file fails to load
    // (that file still counts as played in this pass).
    Outcome<PuzzleData> GetPuzzle();

    SaveRecord Save() const;
    // Empties the played set, then restores the record unless it is none (a missing node or
    // null); played indices outside puzzleFiles are dropped. A "played" value that is not a
    // list throws SaveTextError and changes nothing.
    void Load(const SaveNode& record = SaveNode());

    bool IsPlayed(int index) const;

    // Configured with the scene.
    std::string groupId;
    std::string displayName;
    std::vector<PuzzleFile> puzzleFiles;  // a file's position is its puzzle index

    std::vector<int> playedPuzzles;  // a set, kept in the order the indices were added
    int shiftAmount = 0;             // given to every puzzle of the current pass

    // Written only by the game manager's completion handling.
    int PuzzlesCompleted = 0;
    float MinTime = 0;    // seconds; 0 means no completion yet
    float TotalTime = 0;  // seconds

private:
    void AddPlayed(int index);
};

}  // namespace Fenwold::Sudoku

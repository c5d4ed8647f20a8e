#pragma once
// The board's side of the mistake limit: every wrong number drawn while mistakes are shown
// is counted, the count is written into the label of the object "MistakeInt" as "n/3", and
// the third counted mistake shows the mistakes panel of the component on the object
// "Lang3SG" instead. The count itself is PuzzleBoardCell::Mistake; the game manager keeps a
// copy beside the game in progress, so a continued game after a restart counts on from it.

#include <string>
#include <string_view>

namespace Fenwold {
class Scene;
}

namespace Fenwold::Sudoku {

inline constexpr int kMistakeLimit = 3;
inline constexpr std::string_view kMistakeCounterObjectName = "MistakeInt";
inline constexpr std::string_view kMistakeLimitHostObjectName = "Lang3SG";

// What counting needs of the component that owns the mistakes panel. It sits on the object
// "Lang3SG"; without one, nothing is suppressed and no panel is shown.
class MistakeLimitHost {
public:
    virtual ~MistakeLimitHost() = default;
    // True while a window is open in which drawn mistakes are not counted.
    virtual bool IsMistakeCountSuppressed() const = 0;
    virtual void ShowMistakesPanel() = 0;
};

// "n/3".
std::string MistakeCountText(int count);
// Writes the counter label, if the scene has one.
void SetMistakeCountLabel(Scene& scene, std::string_view text);
// Counts one drawn mistake: 1/3, 2/3, then "3/3" with the panel, which every further one
// shows again.
void CountMistake(Scene& scene);
// A fresh count: PuzzleBoardCell::Mistake back to 0 and the label at "0/3".
void ResetMistakeCount(Scene& scene);
// The count the game manager kept for the game in progress, back on the board: the label,
// and for a game lost at the limit "3/3" with the panel again.
void RestoreMistakeCount(Scene& scene);

}  // namespace Fenwold::Sudoku

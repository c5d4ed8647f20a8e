#pragma once
// The texts the screens build while the game runs, in each text set: the captions of the
// main screen's continue button and of a statistics row. Each user picks the set from the
// system language every time it builds its texts.

#include <string_view>

#include "texts/text_set.h"

namespace Fenwold {
class Scene;
}

namespace Fenwold::Sudoku {

struct ContinueCaptions {
    std::string_view level;  // followed directly by the difficulty name
    std::string_view time;   // followed directly by the time text
};

struct StatsCaptions {
    std::string_view puzzlesCompleted;
    std::string_view bestTime;
    std::string_view averageTime;
};

ContinueCaptions ContinueCaptionsFor(TextSet set);
StatsCaptions StatsCaptionsFor(TextSet set);

// The set the scene's platform language picks now; English without a platform.
TextSet CurrentTextSet(const Scene& scene);

}  // namespace Fenwold::Sudoku

/*
 * Supplies screen captions for a given text set, and derives the current set from the language
 * that the scene's Platform service reports.
 */
#include "texts/runtime_texts.h"

#include "engine/platform.h"
#include "engine/scene.h"
#include "texts/local_text.h"

namespace Fenwold::Sudoku {

ContinueCaptions ContinueCaptionsFor(TextSet set) {
    // Each caption ends in a space because the value is appended directly.
    return InSet<ContinueCaptions>(set, {"Level: ", "Time: "}, {"Уровень: ", "Время: "},
                                   {"Zorluğu: ", "Zaman: "});
}

StatsCaptions StatsCaptionsFor(TextSet set) {
    return InSet<StatsCaptions>(set, {"Puzzles Completed:", "Best Time:", "Average Time:"},
                                {"Завершённых игр:", "Лучшее время:", "Среднее время:"},
                                {"Tamamlanmış oyunlar:", "En iyi zaman:", "Ortalama süre:"});
}

TextSet CurrentTextSet(const Scene& scene) {
    const Platform* platform = scene.Service<Platform>();
    // The service pointer may be null; the rule then runs on an empty key.
    return SelectTextSet(platform ? platform->SystemLanguage() : std::string());
}

}  // namespace Fenwold::Sudoku

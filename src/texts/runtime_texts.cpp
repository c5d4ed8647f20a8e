#include "texts/runtime_texts.h"

#include "engine/platform.h"
#include "engine/scene.h"

namespace Fenwold::Sudoku {

ContinueCaptions ContinueCaptionsFor(TextSet set) {
    switch (set) {
        case TextSet::Russian:
            return {"Уровень: ", "Время: "};
        case TextSet::Turkish:
            return {"Zorluğu: ", "Zaman: "};
        case TextSet::English:
            break;
    }
    return {"Level: ", "Time: "};
}

StatsCaptions StatsCaptionsFor(TextSet set) {
    switch (set) {
        case TextSet::Russian:
            return {"Завершённых игр:", "Лучшее время:", "Среднее время:"};
        case TextSet::Turkish:
            return {"Tamamlanmış oyunlar:", "En iyi zaman:", "Ortalama süre:"};
        case TextSet::English:
            break;
    }
    return {"Puzzles Completed:", "Best Time:", "Average Time:"};
}

TextSet CurrentTextSet(const Scene& scene) {
    const Platform* platform = scene.Service<Platform>();
    return SelectTextSet(platform ? platform->SystemLanguage() : std::string());
}

}  // namespace Fenwold::Sudoku

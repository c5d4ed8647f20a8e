/*
 * Each time the home screen is shown, one test, whether the game manager has an active puzzle,
 * decides the continue button, its captions and the heights in the landscape column.
 */
#include "board/main_screen.h"

#include <string>

#include "board/orientation_layout.h"
#include "engine/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"
#include "texts/runtime_texts.h"

namespace Fenwold::Sudoku {

void MainScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    GameManager* game = InstanceIfAny<GameManager>();
    const bool inProgress = game && game->ActivePuzzleData();
    if (continueButton) continueButton->SetActive(inProgress);
    // Placed before the early return, since the column also has to move when there is no game.
    PlaceLandscapeColumn(inProgress);
    if (!inProgress) return;
    const ContinueCaptions captions = ContinueCaptionsFor(CurrentTextSet(GetScene()));
    if (continueDifficultyText)
        continueDifficultyText->text =
            std::string(captions.level) + game->ActivePuzzleDifficultyStr();
    if (continueTimeText)
        continueTimeText->text = std::string(captions.time) + game->ActivePuzzleTimeStr();
}

void MainScreen::PlaceLandscapeColumn(bool withContinue) {
    const Canvas* canvas = nullptr;
    for (const SceneObject* o = &Object(); o && !canvas; o = o->Parent())
        canvas = o->GetComponent<Canvas>();
    for (const LandscapeStop& stop : landscapeColumn) {
        if (!stop.place) continue;
        // The height is always stored but applied only on a landscape canvas; in portrait it waits
        // for the next turn, as applying it now would give the element its landscape rectangle.
        stop.place->landscape.position.y = withContinue ? stop.withContinue : stop.withoutContinue;
        if (canvas && OrientationOf(*canvas) == Orientation::Landscape)
            stop.place->Apply(Orientation::Landscape);
    }
}

}  // namespace Fenwold::Sudoku

#include "board/main_screen.h"

#include <string>

#include "board/runtime_texts.h"
#include "engine/scene_object.h"
#include "engine/ui/drawable.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"

namespace Fenwold::Sudoku {

void MainScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    GameManager* game = InstanceIfAny<GameManager>();
    const bool inProgress = game && game->ActivePuzzleData();
    if (continueButton) continueButton->SetActive(inProgress);
    if (!inProgress) return;
    const ContinueCaptions captions = ContinueCaptionsFor(CurrentTextSet(GetScene()));
    if (continueDifficultyText)
        continueDifficultyText->text =
            std::string(captions.level) + game->ActivePuzzleDifficultyStr();
    if (continueTimeText)
        continueTimeText->text = std::string(captions.time) + game->ActivePuzzleTimeStr();
}

}  // namespace Fenwold::Sudoku

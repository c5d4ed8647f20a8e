#include "board/game_screen.h"

#include "engine/ui/drawable.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"

namespace Fenwold::Sudoku {

void GameScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    GameManager* game = InstanceIfAny<GameManager>();
    if (game && game->ActivePuzzleData() && difficultyText)
        difficultyText->text = game->ActivePuzzleDifficultyStr();
}

void GameScreen::OnFrame() {
    const GameManager* game = InstanceIfAny<GameManager>();
    if (game && timeText) timeText->text = game->ActivePuzzleTimeStr();
}

}  // namespace Fenwold::Sudoku

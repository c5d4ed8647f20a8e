/*
 * Fills the difficulty label on each show and the time label on every frame, then asks for a
 * wake-up timed to the next whole second while the screen is active.
 */
#include "board/game_screen.h"

#include <cmath>

#include "engine/frame_demand.h"
#include "engine/scene.h"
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
    if (!game || !timeText) return;
    timeText->text = game->ActivePuzzleTimeStr();
    // The label changes when the play time passes its next whole second.
    if (const PuzzleData* puzzle = game->ActivePuzzleData(); puzzle && Object().ActiveInHierarchy())
        if (FrameDemand* demand = GetScene().Service<FrameDemand>()) {
            const double t = puzzle->elapsedTime;
            // At 12.3 this asks for 0.7 s and at exactly 12 for a full second, not zero; a NaN or
            // infinite time asks for nothing.
            if (std::isfinite(t)) demand->WakeIn(std::floor(t) + 1 - t);
        }
}

}  // namespace Fenwold::Sudoku

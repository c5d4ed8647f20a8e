/*
 * Lists the puzzle groups in rows drawn from a pool. Initialize must run first, with template and
 * container set; without the pool, Show does only the base transition.
 */
#include "board/stats_screen.h"

#include "board/stats_list_item.h"
#include "engine/log.h"
#include "game/game_manager.h"
#include "game/scene_instance.h"

namespace Fenwold::Sudoku {

void StatsScreen::Initialize() {
    if (!statsListItemTemplate || !statsListContainer) {
        Log::Error("[StatsScreen] " + Object().Name() + " has no row template or row container");
        return;
    }
    statsListItemPool = std::make_unique<ObjectPool>(
        statsListItemTemplate, InitialRows, statsListContainer, PoolBehaviour::WholeObject);
}

void StatsScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    if (!statsListItemPool) return;
    // Comes before the manager check, so rows of an earlier show are returned even when no manager
    // exists.
    statsListItemPool->ReturnAllObjectsToPool();
    const GameManager* game = InstanceIfAny<GameManager>();
    if (!game) return;
    for (const PuzzleGroupData& group : game->PuzzleGroupDatas()) {
        // Handed out in the pool's container, which lays the rows out in hand-out order.
        SceneObject& row = statsListItemPool->GetObject();
        // A reused row may still hold its old place among the siblings; moving each to the end
        // keeps the groups' order.
        row.SetAsLastSibling();
        if (StatsListItem* item = row.GetComponent<StatsListItem>()) item->Setup(group);
    }
}

}  // namespace Fenwold::Sudoku

#pragma once
// The statistics screen: one pooled row per difficulty group of the game manager, rebuilt
// every time the screen is shown.

#include <memory>

#include "engine/object_template.h"
#include "ui/object_pool.h"
#include "ui/screen.h"

namespace Fenwold::Sudoku {

class StatsScreen final : public Screen {
public:
    ObjectTemplate statsListItemTemplate;       // builds one row (with its StatsListItem)
    SceneObject* statsListContainer = nullptr;  // lays the rows out one under another

    static constexpr int InitialRows = 4;

    // The row pool: InitialRows rows made at once, parked in the container, deactivated.
    void Initialize() override;
    // The base transition, then every row back to the pool and one row per group, in order.
    void Show(bool back, bool immediate) override;

    ObjectPool* StatsListItemPool() const { return statsListItemPool.get(); }

private:
    std::unique_ptr<ObjectPool> statsListItemPool;
};

}  // namespace Fenwold::Sudoku

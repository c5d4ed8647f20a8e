#pragma once
// Tells the player once, at start, that this run does not save: the store could not be
// opened, or another copy of the game holds the data folder. The saved game on disk is then
// not offered (no Continue), so the notice says that nothing saved is lost. During play it
// says once, for each kind, that the store stopped saving (no room left, read-only, or
// stopped for the run). And at start, once, that a stored record was damaged and set aside
// as this run loaded it (a damaged text is kept once, so the same damage is told once). A
// strip across the bottom of the screen, in the device's language; it goes after a few
// seconds or a tap.

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

#include "engine/preference_store.h"
#include "engine/ui/event.h"
#include "ui/ui_view.h"

namespace Fenwold {
class Button;
class Label;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class StoreNotice final : public UIView {
public:
    static constexpr float ShowSeconds = 8;

    // Set with the scene (BuildStoreNotice makes and sets them).
    Label* message = nullptr;
    Button* button = nullptr;
    // The store's damaged texts before the managers loaded their records; more of them at
    // start: a record was set aside. The largest value: nothing is looked at.
    size_t damagedBefore = std::numeric_limits<size_t>::max();

    bool IsShown() const { return shown; }

protected:
    // Shown at once when the scene runs without its store or a record was set aside.
    void OnCreate() override;
    void OnFrame() override;  // and when its store stops saving

private:
    void Show(std::string_view text);
    void Hide();

    bool shown = false;
    std::array<bool, 4> said{};  // by StoreTrouble: told already this run
    float shownFor = 0;
    Subscription tapped;
};

// The strip along the bottom edge of `canvas`, over its earlier children.
StoreNotice& BuildStoreNotice(SceneObject& canvas);

}  // namespace Fenwold::Sudoku

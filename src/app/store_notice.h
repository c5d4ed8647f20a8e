#pragma once
// Tells the player once, at start, that this run does not save: the store could not be
// opened, or another copy of the game holds the data folder. The saved game on disk is then
// not offered (no Continue), so the notice says that nothing saved is lost. Or that a
// stored record was damaged and set aside as this run loaded it (kept once per text, so the
// same damage is told once). A strip across the bottom of the screen, in the device's
// language; it goes after a few seconds or a tap.

#include <cstddef>
#include <limits>

#include <string>

#include "engine/ui/event.h"
#include "game/text_set.h"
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

    // The message for a store held by another copy of the game, or one that cannot be opened.
    static std::string Text(TextSet set, bool inUseByAnotherCopy);
    // The message for a damaged record set aside.
    static std::string DamagedText(TextSet set);

protected:
    void OnCreate() override;  // shown only without a store or with a record set aside
    void OnFrame() override;

private:
    void Hide();

    bool shown = false;
    float shownFor = 0;
    Subscription tapped;
};

// The strip along the bottom edge of `canvas`, over its earlier children.
StoreNotice& BuildStoreNotice(SceneObject& canvas);

}  // namespace Fenwold::Sudoku

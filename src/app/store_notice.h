#pragma once
// Tells the player once, at start, that this run does not save: the store could not be
// opened, or another copy of the game holds the data folder. The saved game on disk is then
// not offered (no Continue), so the notice says that nothing saved is lost. During play it
// says once, for each kind, that the store stopped saving (no room left, read-only, or
// stopped for the run). A strip across the bottom of the screen, in the device's language;
// it goes after a few seconds or a tap.

#include <array>
#include <string>

#include "engine/preference_store.h"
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

    bool IsShown() const { return shown; }

    // The message for a store held by another copy of the game, or one that cannot be opened.
    static std::string Text(TextSet set, bool inUseByAnotherCopy);
    // The message for a store that stops saving during play (trouble is not None).
    static std::string TroubleText(TextSet set, StoreTrouble trouble);

protected:
    void OnCreate() override;  // shown at once when the scene runs without its store
    void OnFrame() override;   // and when its store stops saving

private:
    void Show(const std::string& text);
    void Hide();

    bool shown = false;
    std::array<bool, 4> said{};  // by StoreTrouble: told already this run
    float shownFor = 0;
    Subscription tapped;
};

// The strip along the bottom edge of `canvas`, over its earlier children.
StoreNotice& BuildStoreNotice(SceneObject& canvas);

}  // namespace Fenwold::Sudoku

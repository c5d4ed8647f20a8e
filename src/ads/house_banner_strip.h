#pragma once
// The on-screen face of a desktop build's house banner: a strip across the top of the screen,
// shown while the house service has a visible top banner and as tall as that banner. A tap
// on it is the banner's click. Nothing here leaves the machine.

#include <string>

#include "engine/ui/event.h"
#include "ui/ui_view.h"

namespace Fenwold {
class Button;
class Label;
class SceneObject;
}  // namespace Fenwold

class HouseBannerStrip final : public Fenwold::UIView {
public:
    // Set with the scene (BuildHouseBannerStrip makes and sets them).
    Fenwold::Label* caption = nullptr;
    Fenwold::Button* button = nullptr;
    std::string text = "SUDOKU · a new puzzle is always waiting";

    bool IsShown() const { return shown; }

protected:
    void OnCreate() override;  // hidden until a banner is visible
    void OnFrame() override;

private:
    void ClickBanner() const;

    bool shown = false;
    Fenwold::Subscription clicked;
};

// A strip anchored to the top edge of `canvas`, drawn over its earlier children.
HouseBannerStrip& BuildHouseBannerStrip(Fenwold::SceneObject& canvas);

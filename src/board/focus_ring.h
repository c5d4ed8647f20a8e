#pragma once
// A frame drawn round the remote's focus (the UI's selected button), over everything, so a
// player across the room sees where the focus is: a thick accent band with a thin band of
// the background's colour inside it, which parts it from a button or cell of any colour in
// either theme. Hidden while nothing is selected or the selected button is hidden or
// covered (by a popup over it, say), and on touch screens (handhelds), where no key or
// remote moves the focus. Under the teaching hint's words where the two meet.

#include <string>

#include "engine/component.h"

namespace Fenwold {
class RectTransform;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class TeachingHint;

class FocusRing final : public Component {
public:
    // Its words' strip covers the ring where they meet; set with the scene, may stay null.
    TeachingHint* teachingHint = nullptr;

    // Canvas units; a television gets the thicker band.
    static constexpr float Band = 6;
    static constexpr float TelevisionBand = 12;

    // The band thickness in use now.
    float Thickness() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Follow();
    int hook = 0;
};

// The ring as the last child of the canvas, so it draws over every screen and popup.
FocusRing& BuildFocusRing(SceneObject& canvas);

}  // namespace Fenwold::Sudoku

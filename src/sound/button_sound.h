#pragma once
// Plays a named sound whenever the button on the same object is clicked.

#include <string>

#include "engine/component.h"
#include "engine/ui/event.h"

namespace Fenwold {

class ButtonSound final : public Component {
public:
    std::string soundId;  // set with the scene

    // A one-shot of soundId, when the scene has a sound manager.
    void PlaySound() const;

protected:
    void OnCreate() override;

private:
    Subscription clicked;  // ends with this component, so a dead one never plays
};

}  // namespace Fenwold

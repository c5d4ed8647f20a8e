#pragma once
// A button that opens a web address in the device's browser. The address comes with the
// scene; nothing else is ever opened.

#include <string>

#include "engine/component.h"
#include "engine/ui/event.h"

namespace Fenwold {

class OpenLinkButton final : public Component {
public:
    std::string url;

    // Asks the platform to open `url`; an empty address opens nothing.
    void Open() const;

protected:
    void OnStart() override;

private:
    Subscription clicked;
};

}  // namespace Fenwold

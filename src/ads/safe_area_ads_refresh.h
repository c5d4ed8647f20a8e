#pragma once
// Puts the scene's safe-area views (every screen among them) right again when the
// advertisement manager has finished initialising or advertisements were removed, since
// either can change what covers the screen. Lives beside the manager, so the interface
// framework needs to know nothing of advertising.

#include "engine/component.h"
#include "engine/ui/event.h"

namespace Fenwold {

class SafeAreaAdsRefresh final : public Component {
public:
    void RefreshAll() const;

protected:
    void OnCreate() override;  // without an advertisement manager in the scene: nothing

private:
    Subscription initialized;
    Subscription adsRemoved;
};

}  // namespace Fenwold

#pragma once
// The on-screen face of a desktop build's house interstitial: a full-screen panel over the
// game with a short message about the game (a tip, the day's first one first) and a close
// button that appears after a short wait. Closing it, by a tap or the remote's OK or back
// key once the button is there, reports the advertisement dismissed. While it shows it has
// the keys to itself, as a platform's full-screen advertisement would: no component sees
// them, so the board behind neither moves nor takes digits. Nothing here leaves the machine.

#include <memory>
#include <string>
#include <vector>

#include "ads/house_advertising_service.h"
#include "engine/key_code.h"
#include "engine/timers.h"
#include "engine/ui/event.h"
#include "ui/ui_view.h"

namespace Fenwold {
class Button;
class Label;
class SceneObject;
}  // namespace Fenwold

class HouseInterstitialPanel final : public Fenwold::UIView,
                                     public Fenwold::HouseInterstitialPresenter {
public:
    // Set with the scene (BuildHouseInterstitialPanel makes and sets them).
    Fenwold::Label* titleText = nullptr;
    Fenwold::Label* messageText = nullptr;
    Fenwold::Button* closeButton = nullptr;
    float closeDelay = 3;  // seconds of game time before the close button appears
    std::vector<std::string> tips = DefaultTips();
    // The device each tip is for (HouseTexts::tipDevices); a player sees only the tips for
    // every device and for the one at hand.
    std::vector<Fenwold::DeviceType> tipDevices = DefaultTipDevices();

    Fenwold::Event<> OnOpened;  // the scene may pause the game on these
    Fenwold::Event<> OnClosed;

    static std::vector<std::string> DefaultTips();  // the English ones
    static std::vector<Fenwold::DeviceType> DefaultTipDevices();

    // Refused while another advertisement is on the panel.
    bool Present(Fenwold::HouseInterstitial& interstitial) override;
    bool IsShowing() const { return !showing.expired(); }
    bool CanClose() const;
    // Takes the panel away and reports the advertisement dismissed; nothing when not showing
    // or the close button is not there yet.
    void Close();

protected:
    // Hidden at first; registers itself with the scene's house advertising service.
    void OnCreate() override;
    // A panel going away with an advertisement on it still reports it dismissed.
    void OnDestroy() override;

private:
    // Before the components' frame: the frame's keys, taken from everyone while showing.
    void TakeKeys();
    void Finish();

    std::weak_ptr<Fenwold::HouseInterstitial> showing;
    Fenwold::TimerId closeTimer = 0;
    int shownCount = 0;
    int keysHook = 0;
    Fenwold::Subscription closeClicked;
};

// A full-screen panel under `canvas` (drawn over its earlier children) with a title, the
// message, and the close button.
HouseInterstitialPanel& BuildHouseInterstitialPanel(Fenwold::SceneObject& canvas);

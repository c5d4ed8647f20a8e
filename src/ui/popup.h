#pragma once
// The base of every popup: a dialog over the current screen with a fade or zoom entrance
// and a fade exit. Subclasses fill their content in OnShowing, while the entrance runs.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/curve.h"
#include "ui/ui_view.h"

namespace Fenwold {

class RectTransform;

using PopupData = std::vector<std::any>;
// Told when the popup starts closing (not when the exit animation ends).
using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

class Popup : public UIView {
public:
    enum class AnimType { Fade = 0, Zoom = 1 };
    enum class State { Shown = 0, Hidden = 1, Showing = 2, Hidding = 3 };

    bool canAndroidBackClosePopup = true;  // the back key may close it
    float animDuration = 0.25f;            // seconds, entrance and exit
    AnimType animType = AnimType::Fade;
    Curve animCurve;                         // easing of the zoom
    RectTransform* animContainer = nullptr;  // the part that zooms; the popup itself if none

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
    State GetState() const { return state; }

    // Hidden, inactive, opacity 0.
    virtual void Initialize();
    bool Show() { return Show({}, nullptr); }
    // Only from Hidden; false (and nothing changes) otherwise.
    bool Show(const PopupData& inData, PopupClosed closed);
    void Hide(bool cancelled) { Hide(cancelled, {}); }
    // Ignored when hidden or already closing, so the callback runs once per close.
    void Hide(bool cancelled, const PopupData& outData);
    // A choice: not cancelled, out data [action].
    void HideWithAction(const std::string& action) { Hide(false, PopupData{action}); }

protected:
    virtual void OnShowing(const PopupData& /*inData*/) {}
    // The base takes the popup off the popup manager's open list.
    virtual void OnHiding();

private:
    RectTransform& Container() const;

    State state = State::Hidden;
    PopupClosed callback;  // kept after the close; the next Show replaces it
};

}  // namespace Fenwold

/*
 * A house interstitial passes through here from Present to Finish: the panel opens with a tip, a
 * timer brings in the close button, and a tap or key then takes the panel down and calls the
 * advertisement's Dismiss. The weak reference to the advertisement doubles as the "showing" flag,
 * and the close button's active state decides whether closing is allowed. OnCreate must have run
 * first, since it registers the panel with the service and installs the hook that takes the keys.
 */
#include "ads/house_interstitial_panel.h"

#include <chrono>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "texts/house_texts.h"

using namespace Fenwold;

std::vector<std::string> HouseInterstitialPanel::DefaultTips() {
    return Fenwold::Sudoku::HouseTextsFor(Fenwold::Sudoku::TextSet::English).tips;
}

std::vector<DeviceType> HouseInterstitialPanel::DefaultTipDevices() {
    return Fenwold::Sudoku::HouseTextsFor(Fenwold::Sudoku::TextSet::English).tipDevices;
}

void HouseInterstitialPanel::OnCreate() {
    SetVisible(false);
    if (closeButton) {
        closeButton->Object().SetActive(false);
        closeClicked = closeButton->onClick.Subscribe([this] { Close(); });
    }
    if (auto* house =
            dynamic_cast<HouseAdvertisingService*>(GetScene().Service<AdvertisingService>()))
        house->SetInterstitialPresenter(this);
    // The event system first, so this frame's taps (the close button's among them) reach it
    // before the keys are taken.
    EventSystem::Install(GetScene());
    keysHook = GetScene().AddFrameHook(FramePhase::BeforeComponents, [this] { TakeKeys(); });
}

bool HouseInterstitialPanel::Present(HouseInterstitial& interstitial) {
    // One advertisement at a time: a second one is turned away before any state changes, so the
    // first keeps its tip and timer.
    if (IsShowing() || IsDestroyed()) return false;
    showing = interstitial.shared_from_this();
    // The device is known only once the front end runs, after the scene was built.
    const std::vector<std::string> shown =
        Fenwold::Sudoku::TipsForDevice(tips, tipDevices, GetScene().GetInput().GetDeviceType());
    if (messageText && !shown.empty()) {
        const auto days = std::chrono::floor<std::chrono::days>(GetScene().Clock().NowUtc());
        const auto day = static_cast<size_t>(days.time_since_epoch().count());
        // Whole UTC days since the epoch choose the first tip and each further showing moves on by
        // one. With 7 tips on day 20000, the first showing takes index 20000 % 7 = 1 and the
        // second index 2. With no tips for the device this is skipped, as the remainder by zero
        // would be undefined, and the label keeps its text.
        messageText->text = shown[(day + static_cast<size_t>(shownCount)) % shown.size()];
    }
    ++shownCount;
    Object().SetAsLastSibling();
    SetVisible(true);
    // CanClose reads the button's active state, so hiding it here is what blocks keys as well as
    // taps until the timer has run.
    if (closeButton) closeButton->Object().SetActive(false);
    closeTimer = GetScene().Timers().After(this, closeDelay, [this] {
        // The timer has fired, so its id is forgotten and Finish will not try to cancel it.
        closeTimer = 0;
        if (!closeButton) return;
        closeButton->Object().SetActive(true);
        closeButton->Select();
    });
    OnOpened.Invoke();
    return true;
}

bool HouseInterstitialPanel::CanClose() const {
    // Without a close button this is never true, and only OnDestroy can then finish the
    // advertisement.
    return IsShowing() && closeButton && closeButton->Object().ActiveInHierarchy();
}

void HouseInterstitialPanel::Close() {
    if (CanClose()) Finish();
}

void HouseInterstitialPanel::TakeKeys() {
    if (!IsShowing()) return;
    Input& input = GetScene().GetInput();
    // The keys are read before EndFrame clears them. A key pressed before the close button appears
    // is still swallowed, but Close ignores it.
    const bool close = input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Keypad5) ||
                       input.GetKeyDown(BackKey);
    // Clears this frame's keys (and its pointer events, which the event system has handled).
    input.EndFrame();
    if (close) Close();
}

void HouseInterstitialPanel::OnDestroy() {
    // The hook calls into this panel, so it must not stay registered once the panel is gone.
    GetScene().RemoveFrameHook(keysHook);
    if (IsShowing()) Finish();
}

void HouseInterstitialPanel::Finish() {
    // The strong reference keeps the advertisement alive through Dismiss. The panel's own state is
    // cleared before that call, so code it runs finds IsShowing false and a repeated Close does
    // nothing.
    const std::shared_ptr<HouseInterstitial> ad = showing.lock();
    showing.reset();
    if (closeTimer) GetScene().Timers().Cancel(closeTimer);
    closeTimer = 0;
    if (closeButton) closeButton->Object().SetActive(false);
    SetVisible(false);
    if (ad) ad->Dismiss();
    OnClosed.Invoke();
}

HouseInterstitialPanel& BuildHouseInterstitialPanel(SceneObject& canvas) {
    constexpr Color Shade = Color::FromBytes(24, 28, 36);
    constexpr Color Accent = Color::FromBytes(242, 177, 52);
    SceneObject& root = CreateFilling(canvas, "HouseInterstitial").Object();
    root.AddComponent<Image>().color = Shade;  // covers the game and takes its taps

    auto addLabel = [&root](const char* name, Vec2 position, Vec2 size, float fontSize,
                            Color color) -> Label& {
        Label& label =
            CreateElement(root, name, {0.5f, 0.5f}, position, size).Object().AddComponent<Label>();
        label.fontSize = fontSize;
        label.color = color;
        return label;
    };
    Label& title = addLabel("Title", {0, -420}, {960, 140}, 96, Accent);
    title.text = "SUDOKU";
    // Six lines: the longest tip drawn large.
    Label& message = addLabel("Message", {0, -40}, {900, 440}, 52, Color::White());

    SceneObject& close =
        CreateElement(root, "CloseButton", {0.5f, 0.5f}, {0, 420}, {420, 130}).Object();
    Image& closeImage = close.AddComponent<Image>();
    closeImage.shape = ImageShape::RoundedRectangle;
    // Half the button's height of 130, which makes its ends full half circles.
    closeImage.cornerRadius = 65;
    closeImage.color = Accent;
    Button& button = close.AddComponent<Button>();
    Label& closeText = CreateFilling(close, "Text").Object().AddComponent<Label>();
    closeText.text = "×";
    closeText.fontSize = 64;
    closeText.color = Shade;

    HouseInterstitialPanel& panel = root.AddComponent<HouseInterstitialPanel>();
    panel.titleText = &title;
    panel.messageText = &message;
    // Must be set before OnCreate runs, which subscribes to the button only if it is there.
    panel.closeButton = &button;
    return panel;
}

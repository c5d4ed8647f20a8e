/*
 * Builds the scene in code and gives tests helpers to step time, press back and judge whether a
 * view is shown. Screens and popups are created under the canvas and entered in their manager's
 * list, which is how the managers come to know them. The constructor neither finishes the build
 * nor runs a frame, so a test can still change settings before it does so itself.
 */
#pragma once
// A small interface for the framework's tests: a canvas with screens "main", "game" and
// "stats", a screen manager, and a popup manager with popups "a", "b" and "locked".

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace Fenwold::testing {

// A screen that counts its initialisations.
class CountingScreen : public Screen {
public:
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

// A popup that keeps what it was shown with.
class RecordingPopup : public Popup {
public:
    // Holds the data of the latest showing only; each new one overwrites it.
    PopupData shownWith;
    int hidings = 0;

protected:
    void OnShowing(const PopupData& inData) override { shownWith = inData; }
    void OnHiding() override {
        ++hidings;
        // The base class still has to do its own hiding work, so the override counts and then
        // passes the call on.
        Popup::OnHiding();
    }
};

struct UISceneFixture {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    SceneObject& managers = scene.CreateObject("managers");
    ScreenManager& screens = managers.AddComponent<ScreenManager>();
    PopupManager& popups = managers.AddComponent<PopupManager>();
    std::vector<CountingScreen*> all;
    SceneObject* popupLayer = nullptr;

    UISceneFixture() {
        canvas.AddComponent<Canvas>();
        EventSystem::Install(scene);
        for (const char* id : {"main", "game", "stats"}) all.push_back(&AddScreen(id));
        // Has to be set before the AddPopup calls, which dereference it. Created after the
        // screens, it comes later among the canvas's children.
        popupLayer = &CreateFilling(canvas, "popups").Object();
        for (const char* id : {"a", "b", "locked"}) AddPopup(id);
        GetPopup("locked").canAndroidBackClosePopup = false;
    }

    // Enters the screen with the manager but not in the list that GetScreen searches; only the
    // constructor fills that one.
    CountingScreen& AddScreen(const std::string& id) {
        RectTransform& rt = CreateFilling(canvas, id);
        rt.Object().AddComponent<Image>();
        auto& screen = rt.Object().AddComponent<CountingScreen>();
        screen.id = id;
        screens.screens.push_back(&screen);
        return screen;
    }

    RecordingPopup& AddPopup(const std::string& id) {
        RectTransform& rt = CreateFilling(*popupLayer, id);
        auto& popup = rt.Object().AddComponent<RecordingPopup>();
        // Four default frames, so a test can stop in the middle of a popup's animation.
        popup.animDuration = 1.0f;
        CreateElement(rt.Object(), "panel", {0.5f, 0.5f}, {}, {600, 400})
            .Object()
            .AddComponent<Image>();
        popups.popupInfos.push_back({id, &popup});
        return popup;
    }

    CountingScreen& GetScreen(const std::string& id) {
        for (CountingScreen* s : all)
            if (s->id == id) return *s;
        throw std::invalid_argument(id);
    }
    RecordingPopup& GetPopup(const std::string& id) {
        // The cast is unchecked: it holds for ids added through AddPopup, which registers nothing
        // but RecordingPopup.
        return *static_cast<RecordingPopup*>(popups.GetPopupById(id));
    }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) scene.RunFrame(dt);
    }
    void PressBack() {
        scene.GetInput().PressKey(BackKey);
        // The key press is followed by a frame so that it gets handled, which also moves running
        // animations on by 0.25.
        scene.RunFrame(0.25f);
    }
    // Visible: 1, interactive, catching taps; invisible: 0, neither.
    static bool IsVisible(const UIView& view) {
        const GroupOpacity& g = view.CG();
        // A view in mid-fade, say at 0.5, is neither visible nor invisible, so the two checks are
        // not opposites.
        return g.opacity == 1 && g.interactive && g.catchesTaps;
    }
    static bool IsInvisible(const UIView& view) {
        const GroupOpacity& g = view.CG();
        return g.opacity == 0 && !g.interactive && !g.catchesTaps;
    }
};

}  // namespace Fenwold::testing

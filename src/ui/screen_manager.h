#pragma once
// Shows one screen at a time by its id, keeps the back stack of the ids the player came
// from, and answers the back key: the top popup first, then back, and quitting on the
// home screen.

#include <string>
#include <vector>

#include "engine/ui/event.h"
#include "save/singleton_component.h"

namespace Fenwold {

class Screen;

class ScreenManager final : public SingletonComponent<ScreenManager> {
public:
    std::string homeScreenId = "main";
    std::vector<Screen*> screens;  // every screen, set with the scene

    Event<const std::string& /*fromId*/, const std::string& /*toId*/> OnSwitchingScreens;
    Event<const std::string& /*id*/> OnShowingScreen;  // after the screen was shown

    const std::string& HomeScreenId() const { return homeScreenId; }
    // The current screen's id, or "" before start-up.
    std::string CurrentScreenId() const;
    Screen* CurrentScreen() const { return currentScreen; }
    const std::vector<std::string>& BackStack() const { return backStack; }

    // Nothing when screenId is already current.
    void Show(const std::string& screenId);
    // Always transitions, even to the current screen; back = false pushes the current id.
    void Show(const std::string& screenId, bool back, bool immediate);
    void Back();
    // Back to screenId, dropping the ids above it; home when it is not on the stack.
    void BackTo(const std::string& screenId);
    void Home();
    void ClearBackStack() { backStack.clear(); }
    Screen* GetScreenById(const std::string& screenId) const;

protected:
    // Start-up: every screen initialised and hidden at once, then the home screen shown.
    void OnCreate() override;
    // The back key.
    void OnFrame() override;

private:
    std::vector<std::string> backStack;  // most recent last
    Screen* currentScreen = nullptr;
};

}  // namespace Fenwold

/*
 * Switches screens by id and records the way back. The public moves end in the three-argument
 * Show(), where a forward move pushes the id being left and a back move does not. At start-up the
 * listed screens are initialised and hidden before home is shown, which leaves the back stack
 * empty because no screen was current.
 */
#include "ui/screen_manager.h"

#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "ui/popup_manager.h"
#include "ui/screen.h"

namespace Fenwold {

std::string ScreenManager::CurrentScreenId() const {
    return currentScreen ? currentScreen->id : std::string();
}

void ScreenManager::OnCreate() {
    SingletonComponent<ScreenManager>::OnCreate();
    backStack.clear();
    for (Screen* screen : screens) {
        if (!screen) continue;
        screen->CG();
        screen->Initialize();
        screen->Object().SetActive(true);
        screen->Hide(false, true);
    }
    Show(homeScreenId, false, true);
}

Screen* ScreenManager::GetScreenById(const std::string& screenId) const {
    for (Screen* screen : screens)
        if (screen && screen->id == screenId) return screen;
    Log::Error("[ScreenTransitionController] No Screen exists with the id " + screenId);
    return nullptr;
}

void ScreenManager::Show(const std::string& screenId) {
    if (currentScreen && currentScreen->id == screenId) return;
    Show(screenId, false, false);
}

void ScreenManager::Show(const std::string& screenId, bool back, bool immediate) {
    Screen* screen = GetScreenById(screenId);
    if (!screen) {
        Log::Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
        return;
    }
    if (currentScreen) {
        currentScreen->Hide(back, immediate);
        const std::string fromId = currentScreen->id;
        // A back move must not push the id it leaves, or the next Back() would return there and
        // the player would swing between two screens.
        if (!back) backStack.push_back(fromId);
        // Listeners still see the old screen as current here; by the time OnShowingScreen is
        // raised, the new one is.
        OnSwitchingScreens.Invoke(fromId, screenId);
    }
    screen->Show(back, immediate);
    currentScreen = screen;
    OnShowingScreen.Invoke(screenId);
}

void ScreenManager::Back() {
    if (backStack.empty()) {
        Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    // Copied because pop_back() destroys the string that Show() still needs.
    const std::string screenId = backStack.back();
    backStack.pop_back();
    Show(screenId, true, false);
}

void ScreenManager::BackTo(const std::string& screenId) {
    while (!backStack.empty()) {
        // With "main", "levels", "game" on the stack, BackTo("levels") drops "game", then Back()
        // pops and shows "levels", leaving "main".
        if (backStack.back() == screenId) {
            Back();
            return;
        }
        backStack.pop_back();
    }
    Home();
}

void ScreenManager::Home() {
    if (CurrentScreenId() == homeScreenId) return;
    Show(homeScreenId, true, false);
    // A back move leaves the stack as it is, so without this a later Back() would lead from home
    // to screens visited earlier.
    ClearBackStack();
}

void ScreenManager::OnFrame() {
    if (!GetScene().GetInput().GetKeyDown(BackKey)) return;
    if (PopupManager* popups = PopupManager::Instance(); popups && popups->CloseActivePopup())
        return;
    if (CurrentScreenId() == homeScreenId) {
        GetScene().Quit();
        return;
    }
    Back();
}

}  // namespace Fenwold

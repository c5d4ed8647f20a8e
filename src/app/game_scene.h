#pragma once
// The game's scene: every screen, popup, view and manager, the values that come with the
// scene (difficulty groups and their puzzle files, sounds, themes, ids) and the wiring of
// every button to its operation. Both front ends, the window and the headless driver, play it.

#include "app/ad_setup.h"
#include "app/scene_config.h"
#include "board/board_view_templates.h"
#include "board/screen_layouts.h"

namespace Fenwold {
class DebugConsole;
class PopupManager;
class SaveManager;
class Scene;
class ScreenManager;
class SoundManager;
class ThemeManager;
}  // namespace Fenwold
class Lang3SG;
class SmartTV;

namespace Fenwold::Sudoku {

class CurrencyManager;
class DesktopShortcuts;
class GameManager;
class OrientationSwitch;
class KeyboardHelpPopup;

// What the scene is made of, for the front ends and the tests that look inside it.
struct GameScene {
    InterfaceLayout ui;
    BoardArea board;
    SaveManager* saves = nullptr;
    GameManager* game = nullptr;
    CurrencyManager* currency = nullptr;
    SoundManager* sounds = nullptr;
    ThemeManager* themes = nullptr;
    ScreenManager* screens = nullptr;
    PopupManager* popups = nullptr;
    AdPlacements ads;
    Lang3SG* glue = nullptr;  // on the object "Lang3SG"
    SmartTV* remote = nullptr;
    OrientationSwitch* orientation = nullptr;   // on the canvas
    DesktopShortcuts* shortcuts = nullptr;      // on the object "Keyboard"
    KeyboardHelpPopup* keyboardHelp = nullptr;  // popup "keyboard_help"
    DebugConsole* console = nullptr;            // only with SceneConfig::debugConsole
};

// Theme indices of the theme choice.
inline constexpr int kLightTheme = 0;
inline constexpr int kDarkTheme = 1;

// Builds every object; the caller registers the services (store, platform, display, audio,
// event system) and finishes the build. A difficulty whose folder has no puzzle files is
// logged; its button then starts nothing.
GameScene BuildGameScene(Scene& scene, const SceneConfig& config);

}  // namespace Fenwold::Sudoku

#pragma once
// The game in a window: SDL events in, the scene's frames at the display's refresh rate,
// the UI drawn through the accelerated renderer. When nothing on screen changes the loop
// stops drawing and waits for input, so an idle game costs almost no CPU.

#include <filesystem>
#include <string>

#include "engine/scene.h"

namespace Fenwold {

struct WindowOptions {
    std::string title = "Fenwold Sudoku";  // as the desktop entry names the game
    int width = 540;  // points at the display's scale; shrunk to fit the display, keeping the shape
    int height = 960;
    bool sizeGiven = false;           // asked for: the remembered place and size are not used
    std::filesystem::path stateFile;  // where the window remembers its place; empty: nowhere
    bool writeState = true;           // false: the place is read but not written (a second copy)
};

// Plays the scene until it quits (the scene's Quit, closing the window, the window destroyed
// from outside, Ctrl+C), then shuts it down, so destroy hooks run and the game saves. F11
// and Alt+Enter switch full screen, and in full screen a moving mouse finds a button that
// leaves it; the pointer is a hand over what can be clicked. The window opens where it was
// last time (window_state.h) and writes its place back whenever it changes, so a crash
// loses none of it. Updates the scene's Display service
// (added when missing) and plays its AudioOutput service, if any, on the audio device.
// Returns the exit status: 1 when no window, renderer or font can be had.
int RunInWindow(Scene& scene, const WindowOptions& options);

}  // namespace Fenwold

#pragma once
// The game in a browser page: the page's events in, the scene's frames at the browser's
// frame rate, the same draw list as the desktop drawn on a canvas sized to the page in
// device pixels. Only frames whose draw list changed are drawn, and a page where nothing
// changes runs a few frames a second instead of the browser's every frame.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene.h"
#include "engine/ui/color.h"

namespace Fenwold {

// Where the engine's screen sits on the page.
struct PageGeometry {
    float viewportX = 0;  // canvas pixels where the engine's screen begins
    float viewportY = 0;
    float pixelRatio = 1;  // canvas pixels per CSS pixel (devicePixelRatio)
};

struct BrowserOptions {
    // What window.sudokuTest.dump() returns; empty: the page's dump returns "".
    std::function<std::string(const Scene&, const PageGeometry&)> testDump;
    // The page's colour (the browser's theme colour round it), looked at every frame.
    std::function<Color(const Scene&)> pageColour;
    // The scene's description for the page's accessibility mirror, asked after every frame
    // the scene ran (whether or not it is drawn) and sent on when it changed; and the
    // mirror's focus (kind 0) and presses (kind 1) of its elements. Empty: no mirror.
    std::function<std::string(Scene&)> describe;
    std::function<void(Scene&, int kind, const std::string& id)> act;
};

// Takes the scene over and plays it from now on; returns at once, since the page's frames
// drive it. Updates the scene's Display service (added when missing), sets the device type,
// and plays its AudioOutput service (if any) through Web Audio once the player first taps
// or presses a key. When the scene quits it is shut down, so destroy hooks run and the game
// saves, and the page leaves the site (or, with nowhere to go back to, offers to play again).
void RunInBrowser(std::unique_ptr<Scene> scene, BrowserOptions options);

}  // namespace Fenwold

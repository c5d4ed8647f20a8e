#pragma once
// Notices when the window is destroyed from outside (a window manager's or a tool's
// XDestroyWindow) under X11. Xlib's own answer to the errors that follow (BadWindow) is to
// end the process at once, losing the last moments of play and the window's place; with
// the watch on, the loop is told instead and shuts the game down as after a close.

namespace Fenwold {

// Replaces Xlib's error handler while the program runs; does nothing where the video driver
// is not X11 or the build has no Xlib. Call after SDL's video system has started.
void WatchForOutsideWindowDestroy();
// True once an X request failed because the window or its drawable is gone.
bool WindowDestroyedFromOutside();

}  // namespace Fenwold

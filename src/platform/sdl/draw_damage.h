#pragma once
// Which part of the picture a new draw list changes, so a window redraws only that part
// (an idle game screen changes its clock once a second: a few hundred pixels, not the
// whole window). Plain functions on draw lists, tested without a display.

#include <SDL.h>

#include <optional>

#include "engine/ui/draw_list.h"

namespace Fenwold {

// The pixels a command may touch: its rectangle through its transform, with a margin for
// smooth edges and, for text, for glyphs that reach past the label's rectangle.
SDL_Rect CommandBounds(const DrawCommand& command);

// The rectangle that covers every command that differs between the lists, before and
// after; none when the lists differ in length or order (a redraw of everything is needed).
// An empty rectangle when they are equal.
std::optional<SDL_Rect> DamagedArea(const DrawList& before, const DrawList& after);

}  // namespace Fenwold

#pragma once
// The remote's directions on the landscape game screen. SmartTV's moves are written for
// the portrait screen, where the top bar lies above the board and the action row and the
// number row below it. In landscape the board is on the left and the controls stand in a
// column on its right: the top bar, the action row, then the number pad of three rows of
// three (1 2 3 / 4 5 6 / 7 8 9). The directions that would send the focus somewhere else
// than where the player sees the next control are carried out here as the player sees
// them; every other direction goes on to SmartTV as it is. Focus codes, areas and the
// number tags stay SmartTV's.
//
//   focus on       key    portrait                          landscape
//   board          Right  last column: next row's first     last column: undo
//   board          Down   last row: undo                    last row: stays (nothing below)
//   action row     Left   undo: hint (round the row)        undo: the board, same cell
//   action row     Up     the board, same cell              the back button above
//   back button    Down   the board, same cell              undo, below it
//   back button    Left   nothing                           the board, same cell
//   number pad     Up     the action above                  the number above (hidden ones
//                                                           skipped); from the top row, or
//                                                           with none visible above, the
//                                                           action above: 1 4 7 undo,
//                                                           2 5 8 erase, 3 6 9 hint
//   number pad     Down   nothing                           the number below (hidden ones
//                                                           skipped); none: stays
//
// Left and Right on the number pad keep reading the numbers in order (3 → 4, 1 → 9), as
// Left and Right on the board run on from row to row; OK keeps its meaning everywhere.

#include <functional>

class SmartTV;

namespace Fenwold {
class Canvas;
}

struct RemoteDirections {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

// Carries out the landscape moves of the table on the remote's state and focus and clears
// their keys; the keys left are SmartTV's to handle.
void MapLandscapeDirections(SmartTV& remote, RemoteDirections& keys);

// The map for a screen that turns: landscape moves while the canvas's screen is wider than
// tall, the keys untouched otherwise.
std::function<void(SmartTV&, RemoteDirections&)> DirectionsFollowingScreen(
    const Fenwold::Canvas& canvas);

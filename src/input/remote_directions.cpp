/*
 * Turns the game screen's direction keys into moves that fit the landscape layout before SmartTV
 * handles the same frame. The map picks one case by the remote's BottomMenu, moves the focus
 * through small helpers and clears the key it used. BottomMenu, NumButton and BottomButton are
 * SmartTV's own state, so a move has to update them along with the focus, or the next key would
 * start from the wrong place.
 */
#include "input/remote_directions.h"

#include <string>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group_opacity.h"
#include "input/smart_tv.h"
#include "ui/clickable_list_item.h"

using namespace Fenwold;

namespace {

constexpr int32_t BoardWidth = 9;
constexpr int32_t BoardCells = 81;
constexpr int32_t PadWidth = 3;

// The list item's own button comes before a Button on the tagged object, the same order as in
// SmartTV::TaggedButton, so both focus the same control.
Button* Tagged(const SmartTV& remote, int32_t tag) {
    SceneObject* tagged = remote.GetScene().FindByTag(std::to_string(tag));
    if (!tagged) return nullptr;
    if (const auto* item = tagged->GetComponent<ClickableListItem>())
        if (Button* button = item->UIButton()) return button;
    return tagged->GetComponent<Button>();
}

bool Hidden(const SmartTV& remote, int32_t tag) {
    const SceneObject* tagged = remote.GetScene().FindByTag(std::to_string(tag));
    const GroupOpacity* group = tagged ? tagged->GetComponent<GroupOpacity>() : nullptr;
    return group && group->opacity == 0;
}

void Focus(Button* button) {
    if (button) button->Select();
}

// TagBoard is left alone, so the focus returns to the cell it came from.
void ToBoard(SmartTV& remote) {
    remote.BottomMenu = SmartTV::BoardArea;
    Button* cell = Tagged(remote, remote.TagBoard);
    Focus(cell);
    if (cell) cell->Press();
}

void ToAction(SmartTV& remote, float code, Button* button) {
    remote.BottomMenu = SmartTV::ActionRow;
    remote.NumButton = code;
    Focus(button);
}

void ToBack(SmartTV& remote) {
    remote.BottomMenu = SmartTV::BackArea;
    remote.NumButton = SmartTV::BackCode;
    Focus(remote.BackButton);
}

// The action over a column of the pad: the pad's three columns stand under the row's
// first, second and fourth tiles.
void ToActionAbove(SmartTV& remote) {
    // MapPad calls this only with a number tag in BottomButton, so the remainder is 0 to 2: 108
    // gives 7 % 3 = 1, erase.
    switch ((remote.BottomButton - SmartTV::FirstNumberTag) % PadWidth) {
        case 0:
            ToAction(remote, SmartTV::UndoCode, remote.UndoButton);
            break;
        case 1:
            ToAction(remote, SmartTV::EraseCode, remote.EraseButton);
            break;
        default:
            ToAction(remote, SmartTV::HintCode, remote.HintButton);
            break;
    }
}

// The first visible number `step` at a time from the focused one, or 0.
int32_t VisibleNumber(const SmartTV& remote, int32_t step) {
    // From 108 with a step of -3 this tries 105 and 102, then ends at 99, outside the tags.
    for (int32_t tag = remote.BottomButton + step;
         tag >= SmartTV::FirstNumberTag && tag <= SmartTV::LastNumberTag; tag += step)
        if (!Hidden(remote, tag)) return tag;
    return 0;
}

void MapPad(SmartTV& remote, RemoteDirections& keys) {
    const bool onPad = remote.BottomButton >= SmartTV::FirstNumberTag &&
                       remote.BottomButton <= SmartTV::LastNumberTag;
    if (keys.up && onPad) {
        keys.up = false;
        if (const int32_t above = VisibleNumber(remote, -PadWidth)) {
            remote.BottomButton = above;
            Focus(Tagged(remote, above));
        } else {
            // BottomButton keeps its number, so Down from the action row comes back to it.
            ToActionAbove(remote);
        }
        return;
    }
    if (keys.down && onPad) {
        keys.down = false;
        if (const int32_t below = VisibleNumber(remote, PadWidth)) {
            remote.BottomButton = below;
            Focus(Tagged(remote, below));
        }
    }
}

}  // namespace

void MapLandscapeDirections(SmartTV& remote, RemoteDirections& keys) {
    switch (remote.BottomMenu) {
        case SmartTV::BoardArea:
            if (keys.right && remote.TagBoard % BoardWidth == 0) {
                // If the key stayed set, SmartTV's action row handling would take it in the same
                // frame and step on from undo to erase.
                keys.right = false;
                ToAction(remote, SmartTV::UndoCode, remote.UndoButton);
            } else if (keys.down && remote.TagBoard + BoardWidth > BoardCells) {
                // The last row is cells 73 to 81 (73 + 9 = 82); with the key still set, SmartTV
                // would go to undo.
                keys.down = false;
            }
            break;
        case SmartTV::ActionRow:
            if (keys.left && remote.NumButton == SmartTV::UndoCode) {
                keys.left = false;
                ToBoard(remote);
            } else if (keys.up) {
                keys.up = false;
                ToBack(remote);
            }
            break;
        case SmartTV::BackArea:
            if (keys.down) {
                keys.down = false;
                ToAction(remote, SmartTV::UndoCode, remote.UndoButton);
            } else if (keys.left) {
                keys.left = false;
                ToBoard(remote);
            }
            break;
        case SmartTV::NumberRow:
            MapPad(remote, keys);
            break;
        default:
            break;
    }
}

// The canvas is held by pointer and must outlive the returned function. Its orientation is asked
// on each call, so a turn counts from the next one.
std::function<void(SmartTV&, RemoteDirections&)> DirectionsFollowingScreen(const Canvas& canvas) {
    const Canvas* screen = &canvas;
    return [screen](SmartTV& remote, RemoteDirections& keys) {
        if (screen->Landscape()) MapLandscapeDirections(remote, keys);
    };
}

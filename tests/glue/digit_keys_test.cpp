/*
 * Checks that digit keys act as taps on the number buttons, which are found by the tags 101 to
 * 109. NumberRow builds those buttons and records the taps, and DigitScene starts the scene once
 * they exist. Press feeds the keys to the input and runs one frame, after which the recorded
 * digits and the logged "Press" lines show what was done.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "board/number_button.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "lang_test_scene.h"
#include "ui/clickable_list_item.h"

namespace Fenwold::Sudoku {
namespace {

using testing::LangScene;

// The game screen's number buttons "101".."109", each recording its digit when tapped.
struct NumberRow {
    std::vector<int> clicked;
    std::vector<NumberButton*> buttons;  // index d - 1

    // The callbacks keep this, so a NumberRow has to stay where it was built: a copy or move would
    // leave them recording into the old object.
    explicit NumberRow(Scene& scene) {
        for (int d = 1; d <= 9; ++d) {
            SceneObject& object = scene.CreateObject("number_" + std::to_string(d));
            object.SetTag(std::to_string(100 + d));
            object.AddComponent<Button>();
            auto& button = object.AddComponent<NumberButton>();
            button.Index = d;
            button.OnListItemClicked = [this](int index, const std::any&) {
                clicked.push_back(index);
            };
            button.Setup(d);
            buttons.push_back(&button);
        }
    }
};

// The order of the members matters: row creates its objects in s.scene, so s must come first, and
// the constructor body starts the scene only after both are ready.
struct DigitScene {
    LangScene s;
    NumberRow row{s.scene};
    DigitScene() { s.Start(); }

    // Runs a single frame, so keys passed together count as pressed in the same frame, while a
    // second call is a new press.
    void Press(std::initializer_list<KeyCode> keys, DeviceType device = DeviceType::Desktop) {
        s.scene.GetInput().SetDeviceType(device);
        for (KeyCode key : keys) s.scene.GetInput().PressKey(key);
        s.Frames(1);
    }
};

TEST(Lang3SGDigitKeys, MainRowAndKeypadDigitsTapTheirNumberButton) {
    for (int d = 1; d <= 9; ++d) {
        SCOPED_TRACE(d);
        DigitScene t;
        LogCapture log;
        t.Press({AlphaDigit(d)});
        t.Press({KeypadDigit(d)});
        EXPECT_EQ(t.row.clicked, (std::vector<int>{d, d}));
        EXPECT_EQ(log.Count("Press " + std::to_string(d)), 2);
    }
}

TEST(Lang3SGDigitKeys, DigitsOfOneFrameApplyInAscendingOrderOncePerDigit) {
    DigitScene t;
    LogCapture log;
    // 7 arrives from both the keypad and the main row but is tapped and logged once, and the order
    // of pressing is lost: 7, 2, 7, 4 becomes 2, 4, 7.
    t.Press({KeyCode::Keypad7, KeyCode::Alpha2, KeyCode::Alpha7, KeyCode::Keypad4});
    EXPECT_EQ(t.row.clicked, (std::vector<int>{2, 4, 7}));
    EXPECT_EQ(log.Count("Press 7"), 1);
}

TEST(Lang3SGDigitKeys, OtherKeysAndDeviceTypesDoNothing) {
    DigitScene t;
    LogCapture log;
    // These go in on a desktop, so it is the keys that are ignored; the loop below sends valid
    // digits, so there it is the device type.
    t.Press({KeyCode::Alpha0, KeyCode::Keypad0, KeyCode::A, KeyCode::Return});
    for (DeviceType device : {DeviceType::Handheld, DeviceType::Console, DeviceType::Unknown})
        t.Press({KeyCode::Alpha5, KeyCode::Keypad3}, device);
    EXPECT_TRUE(t.row.clicked.empty());
    EXPECT_FALSE(log.ContainsPart("Press"));
}

TEST(Lang3SGDigitKeys, AHiddenNumberButtonIsLoggedButNotTapped) {
    DigitScene t;
    t.row.buttons[4]->SetVisible(false);  // every 5 is placed
    LogCapture log;
    t.Press({KeyCode::Alpha5, KeyCode::Alpha6});
    EXPECT_TRUE(log.Contains("Press 5"));
    EXPECT_EQ(t.row.clicked, (std::vector<int>{6}));
}

TEST(Lang3SGDigitKeys, AMissingButtonIsSkippedAndAListItemUsesItsOwnButton) {
    LangScene s;
    std::vector<int> clicked;
    // 3: a list item whose button sits on a child; 1 and the others: no button at all.
    SceneObject& item = s.scene.CreateObject("number_3");
    item.SetTag("103");
    auto& listItem = item.AddComponent<ClickableListItem>();
    SceneObject& child = item.CreateChild("button");
    // The item's own object carries no Button, so the tap can only arrive through this reference.
    listItem.uiButton = &child.AddComponent<Button>();
    listItem.OnListItemClicked = [&](int, const std::any&) { clicked.push_back(3); };
    s.scene.CreateObject("bare").SetTag("101");
    s.Start();
    // 1 finds a tagged object without a button and 9 finds no object; neither may keep 3 from
    // being tapped.
    for (KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha3, KeyCode::Alpha9})
        s.scene.GetInput().PressKey(key);
    s.Frames(1);
    EXPECT_EQ(clicked, (std::vector<int>{3}));
}

}  // namespace
}  // namespace Fenwold::Sudoku

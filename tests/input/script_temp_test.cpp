/*
 * Tests ScriptTemp, which logs a held key and fills three labels when a key goes down, and focuses
 * a button on Backspace. DiagnosticScene creates the labels under fixed names and hands the
 * component only the button, then runs one frame before a test begins. A test presses keys through
 * Frame and reads the label texts, the captured log or the button's selection.
 */
#include "input/script_temp.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {
namespace {

struct DiagnosticScene {
    Scene scene;
    // The canvas must be declared above the labels and the button: members are initialised in
    // order, and AddLabel already uses it.
    SceneObject& canvas = scene.CreateObject("Canvas");
    Label& temp = AddLabel("TextTemp");
    Label& temp2 = AddLabel("TextTemp2");
    Label& temp3 = AddLabel("TextTemp3");
    ScriptTemp& diagnostic = scene.CreateObject("ScriptTemp").AddComponent<ScriptTemp>();
    Button& focusTarget = CreateElement(canvas, "Target").Object().AddComponent<Button>();

    DiagnosticScene() {
        canvas.AddComponent<Canvas>();
        EventSystem::Install(scene);
        diagnostic.button = &focusTarget;
        scene.FinishBuild();
        scene.RunFrame(0.02f);
    }
    Label& AddLabel(const std::string& name) {
        Label& label = CreateElement(canvas, name).Object().AddComponent<Label>();
        // A dash marks a label that nothing has written to yet.
        label.text = "-";
        return label;
    }
    void Frame(std::initializer_list<KeyCode> down) {
        // Keys go down here and are not released, so they count as held in later frames.
        for (KeyCode key : down) scene.GetInput().PressKey(key);
        scene.RunFrame(0.02f);
    }
};

TEST(ScriptTemp, KnowsEveryNamedKeyOnceCreated) {
    DiagnosticScene s;
    EXPECT_EQ(s.diagnostic.keyCodes, AllKeys());
    // Without this, two empty lists would satisfy the comparison above.
    EXPECT_FALSE(s.diagnostic.keyCodes.empty());
}

TEST(ScriptTemp, AKeyDownIsLoggedAndShownInTheThreeLabels) {
    struct Case {
        KeyCode key;
        const char* temp;   // a named input wins over the key's own name
        const char* temp3;  // mouse buttons show their number
    };
    const Case cases[] = {
        {KeyCode::Keypad5, "Keypad5", "Keypad5"},
        {KeyCode::F7, "F7", "F7"},
        {JoystickButton(3, 4), "Joystick3Button4", "Joystick3Button4"},
        {KeyCode::Space, "Jump", "Space"},
        {KeyCode::Escape, "Cancel", "Escape"},
        {KeyCode::Mouse0, "Fire1", "0"},
        {KeyCode::Mouse2, "Fire3", "2"},
        {KeyCode::Mouse1, "Mouse1", "1"},
    };
    for (const Case& c : cases) {
        // A new scene per key, since a key still held could be the one reported.
        DiagnosticScene s;
        LogCapture log;
        s.Frame({c.key});
        const std::string name = KeyName(c.key);
        EXPECT_TRUE(log.Contains("KeyCode down: " + name)) << name;
        EXPECT_EQ(s.temp2.text, name);
        EXPECT_EQ(s.temp.text, c.temp) << name;
        EXPECT_EQ(s.temp3.text, c.temp3) << name;
    }
}

TEST(ScriptTemp, TheFirstHeldKeyInCodeOrderIsTheOneLoggedNotTheNewOne) {
    DiagnosticScene s;
    s.Frame({KeyCode::A});  // still held
    // The capture starts after the frame that first reported A, so the single A message counted
    // below comes from the second frame.
    LogCapture log;
    s.Frame({KeyCode::Keypad5});
    EXPECT_EQ(log.Count("KeyCode down: A"), 1);  // A (97) comes before Keypad5 (261)
    EXPECT_FALSE(log.Contains("KeyCode down: Keypad5"));
    EXPECT_EQ(s.temp2.text, "A");
    EXPECT_EQ(s.temp.text, "Keypad5");  // what went down this frame
    s.scene.GetInput().ReleaseKey(KeyCode::A);
    s.Frame({KeyCode::Z});
    EXPECT_EQ(s.temp2.text, "Z");  // Z (122) before the held Keypad5
}

TEST(ScriptTemp, WithoutAKeyDownTheLabelsStayAndNothingIsLogged) {
    DiagnosticScene s;
    LogCapture log;
    s.Frame({});
    EXPECT_TRUE(log.Messages().empty());
    for (const Label* label : {&s.temp, &s.temp2, &s.temp3}) EXPECT_EQ(label->text, "-");
}

TEST(ScriptTemp, BackspaceFocusesTheButton) {
    DiagnosticScene s;
    // Another key comes first to show that it leaves the focus alone.
    s.Frame({KeyCode::A});
    EXPECT_FALSE(s.focusTarget.IsSelected());
    s.Frame({KeyCode::Backspace});
    EXPECT_TRUE(s.focusTarget.IsSelected());
}

}  // namespace
}  // namespace Fenwold

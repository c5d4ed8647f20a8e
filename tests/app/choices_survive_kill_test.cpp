// End-to-end: every choice a player makes outside the board is on disk a few frames after it
// was made, as moves are. The real program makes the choice by a tap, by a desktop's keys or
// by a remote's, runs three frames more and is killed with SIGKILL, so no exit save
// can help; then the store is read as `sudoku saves show` lists it.

#include "game_run.h"
#include "piped_game.h"

namespace Fenwold::Sudoku::Testing {
namespace {

class ChoicesSurviveKill : public GameRun {
protected:
    // The choice made on a first start, three frames more, then SIGKILL.
    void ChooseAndKill(const std::string& script) {
        fs::remove_all(folder / "data");
        PipedGame game(Binary(), folder / "data", folder / "err");
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.Send(Wait(0.2) + script + "frames 3\necho chosen\n"));
        ASSERT_TRUE(game.WaitFor("chosen")) << ReadFile(folder / "err");
        game.Kill();
        EXPECT_TRUE(game.KilledBySignal());
    }
};

// The focus moves of the main screen and its popups, as one way of pressing keys gives them.
struct Keys {
    std::string down, right, ok;

    std::string Press(const std::string& key, int times = 1) const {
        std::string script;
        for (int i = 0; i < times; ++i) script += Key(key) + Wait(0.1);
        return script;
    }
    // From the new-game button (no game in progress): down to the settings, right to the
    // theme; the popups open with the focus on their first switch or button.
    std::string DarkTheme() const {
        return Press(down) + Press(right) + Press(ok) + Wait(0.5) + Press(down) + Press(ok);
    }
    std::string MusicOff() const { return Press(down) + Press(ok) + Wait(0.5) + Press(ok); }
    std::string SoundsOff() const {
        return Press(down) + Press(ok) + Wait(0.5) + Press(down) + Press(ok);
    }
    std::string MistakesOff() const { return GameSettings() + Press(ok); }
    // The fifth row, past large text.
    std::string HighlightOn() const { return GameSettings() + Press(down, 4) + Press(ok); }
    std::string GameSettings() const {
        return Press(down) + Press(ok) + Wait(0.5) + Press(down, 2) + Press(ok) + Wait(0.5);
    }
};

TEST_F(ChoicesSurviveKill, EveryKindOfChoiceIsStoredBeforeTheProgramIsKilled) {
    const std::string settings = Tap("SettingsButton") + Wait(0.5);
    // The settings of old start on, and a tap on a switch's middle turns it off; our own
    // start off, and a finger drags the knob to the right.
    const struct {
        const char* name;
        std::string tap;
        std::string (Keys::*keys)() const;
        const char* saveId;
        const char* key;
        Json chosen;
    } choices[] = {
        {"dark theme", Tap("ThemeButton") + Wait(0.5) + Tap("DarkButton"), &Keys::DarkTheme,
         "theme_manager", "active_theme_index", 1},
        {"music off", settings + Tap("MusicToggle"), &Keys::MusicOff, "sound_manager",
         "is_music_on", false},
        {"sounds off", settings + Tap("SoundToggle"), &Keys::SoundsOff, "sound_manager",
         "is_sound_effects_on", false},
        {"show mistakes off",
         settings + Tap("GameSettingsButton") + Wait(0.5) + Tap("MistakesToggle"),
         &Keys::MistakesOff, "game_manager", "showIncorrectNumbers", false},
        {"notes' highlight on",
         settings + Tap("GameSettingsButton") + Wait(0.5) + "drag HighlightNotesToggle 80 0\n",
         &Keys::HighlightOn, "game_manager", "highlightNotes", true},
    };
    // A desktop's arrow keys and keypad Enter, as the window turns them into engine keys.
    const Keys keyboard{"DownArrow+JoystickButton13+Joystick1Button13",
                        "RightArrow+JoystickButton15+Joystick1Button15", "KeypadEnter+Return"};
    const Keys remote{"Joystick1Button13", "Joystick1Button15", "Return"};
    for (const auto& c : choices) {
        for (const auto& [way, script] : {std::pair<const char*, std::string>{"tap", c.tap},
                                          {"keys", (keyboard.*c.keys)()},
                                          {"remote", (remote.*c.keys)()}}) {
            SCOPED_TRACE(std::string(c.name) + " by " + way);
            ChooseAndKill(script);
            const Json record = Saved(c.saveId);
            ASSERT_TRUE(record.is_object()) << "nothing stored";
            EXPECT_EQ(record[c.key], c.chosen);
        }
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

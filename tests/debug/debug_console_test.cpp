// The console on a bare scene: it opens and closes with its keys, keeps every key and tap
// of the frames it is open from the game, shows the newest log lines coloured by level, and
// scrolls.

#include "debug/debug_console.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "board/screen_theme_colors.h"
#include "debug/log_history.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {
namespace {

// A game component after the console: what reaches it reaches the game.
class KeyProbe final : public Component {
public:
    // Counts frames, not keys: several keys down in one frame add one.
    int keyFrames = 0;
    int pointerFrames = 0;

protected:
    void OnFrame() override {
        if (GetScene().GetInput().AnyKeyDown()) ++keyFrames;
        if (!GetScene().GetInput().PointerEvents().empty()) ++pointerFrames;
    }
};

// The history is filled by hand through Add, so the line numbers and counts the tests expect
// follow from their own calls.
struct ConsoleFixture {
    Scene scene;
    std::shared_ptr<LogHistory> history = std::make_shared<LogHistory>();
    DebugConsole* console = nullptr;
    KeyProbe* probe = nullptr;

    ConsoleFixture() {
        scene.SetService<LogHistory>(history);
        EventSystem::Install(scene);
        console = &BuildDebugConsole(scene.CreateObject("DebugConsole"));
        // Created after the console, so the console has had its turn with a frame's input before
        // the probe looks at it.
        probe = &scene.CreateObject("Game").AddComponent<KeyProbe>();
        scene.FinishBuild();
        Frame();
    }
    void Frame() { scene.RunFrame(1.0f / 60); }
    // One key press lasts exactly one frame. It is released only after that frame has run, so
    // pressing the same key again counts as a new press.
    void Key(KeyCode key) {
        scene.GetInput().PressKey(key);
        Frame();
        scene.GetInput().ReleaseKey(key);
    }
    void AddLines(int count, LogLevel level = LogLevel::Info) {
        for (int i = 0; i < count; ++i)
            history->Add({level, "[Test] line " + std::to_string(history->TotalCount() + 1)});
    }
    std::string Row(int i) const { return console->rows[static_cast<size_t>(i)]->text; }
    std::string LastRow() const { return Row(DebugConsole::RowCount - 1); }
};

// The probe's count tells who got each key. It goes to 1 with N while the console is closed, stays
// there through the opening key, all keys typed while open and the closing key, and reaches 2 only
// with the last Escape.
TEST(DebugConsole, BackquoteOpensItAgainOrEscapeClosesItAndTheGameSeesNoneOfItsKeys) {
    ConsoleFixture f;
    EXPECT_FALSE(f.console->IsOpen());
    f.Key(KeyCode::N);  // closed: the game has the keys
    EXPECT_EQ(f.probe->keyFrames, 1);
    f.Key(KeyCode::BackQuote);
    EXPECT_TRUE(f.console->IsOpen());
    for (KeyCode key : {KeyCode::N, KeyCode::Backspace, KeyCode::Return, KeyCode::Alpha5,
                        KeyCode::Mouse0, KeyCode::UpArrow, KeyCode::Tab})
        f.Key(key);
    // Both halves of the tap arrive in the same frame, and neither may reach the game.
    f.scene.GetInput().PushPointer({PointerEvent::Kind::Down, 10, 10, 0});
    f.scene.GetInput().PushPointer({PointerEvent::Kind::Up, 10, 10, 0});
    f.Frame();
    EXPECT_EQ(f.probe->keyFrames, 1);
    EXPECT_EQ(f.probe->pointerFrames, 0);
    f.Key(KeyCode::Escape);
    EXPECT_FALSE(f.console->IsOpen());
    EXPECT_EQ(f.probe->keyFrames, 1);  // the closing key stays with the console too
    f.Key(KeyCode::BackQuote);
    f.Key(KeyCode::BackQuote);
    EXPECT_FALSE(f.console->IsOpen());
    f.Key(KeyCode::Escape);
    EXPECT_EQ(f.probe->keyFrames, 2);  // closed again: Escape is the game's back key
}

TEST(DebugConsole, TheLogTabShowsTheNewestLinesColouredByLevelAndFollowsNewOnes) {
    ConsoleFixture f;
    f.history->Add({LogLevel::Info, "[GameManager] first"});
    f.history->Add({LogLevel::Warning, "[ScreenController] There is no screen on the back stack"});
    f.history->Add(
        {LogLevel::Error, "[PuzzleBoard] SetNumber(int number) : Could not set number."});
    // The messages were added while the console was closed; opening it must show them within the
    // same frame.
    f.Key(KeyCode::BackQuote);
    EXPECT_NE(f.Row(0).find("I  [GameManager] first"), std::string::npos) << f.Row(0);
    EXPECT_NE(f.Row(1).find("W  [ScreenController]"), std::string::npos) << f.Row(1);
    EXPECT_NE(f.Row(2).find("E  [PuzzleBoard] SetNumber"), std::string::npos) << f.Row(2);
    // Rows beyond the last message are blank.
    EXPECT_EQ(f.Row(3), "");
    const Color text = Sudoku::ScreenThemeColor(Sudoku::ScreenColor::Text);
    const Color danger = Sudoku::ScreenThemeColor(Sudoku::ScreenColor::Danger);
    EXPECT_EQ(f.console->rows[0]->color, text);
    // The warning colour is not pinned down, only that it differs from both the normal and the
    // error colour.
    EXPECT_NE(f.console->rows[1]->color, text);
    EXPECT_NE(f.console->rows[1]->color, danger);
    EXPECT_EQ(f.console->rows[2]->color, danger);
    EXPECT_EQ(f.console->statusText->text,
              "3 messages since the start, the last 1000 kept; lines 1–3 of 3");

    f.AddLines(100);
    f.Frame();
    EXPECT_TRUE(f.console->FollowsNewest());
    EXPECT_NE(f.LastRow().find("line 103"), std::string::npos) << f.LastRow();
}

TEST(DebugConsole, KeysTheWheelAndADragScroll) {
    ConsoleFixture f;
    f.AddLines(100);
    f.Key(KeyCode::BackQuote);
    // Lines are indexed from 0 at the oldest kept one.
    const size_t newest = 100 - DebugConsole::RowCount;  // the first line shown when following
    ASSERT_EQ(f.console->FirstShownLine(), newest);
    f.Key(KeyCode::UpArrow);
    EXPECT_EQ(f.console->FirstShownLine(), newest - 1);
    EXPECT_FALSE(f.console->FollowsNewest());
    f.AddLines(5);  // scrolled back: the view stays where it is
    f.Frame();
    EXPECT_EQ(f.console->FirstShownLine(), newest - 1);
    f.Key(KeyCode::PageUp);
    // A page is one row less than the console shows, so one line stays in sight across the jump.
    EXPECT_EQ(f.console->FirstShownLine(), newest - 1 - (DebugConsole::RowCount - 1));
    f.Key(KeyCode::Home);
    EXPECT_EQ(f.console->FirstShownLine(), 0u);
    EXPECT_NE(f.Row(0).find("line 1"), std::string::npos);
    // Negative values lead towards newer lines, and each wheel turn counts for three.
    f.scene.GetInput().AddScroll(-2);  // two wheel turns towards the newest: six lines
    f.Frame();
    EXPECT_EQ(f.console->FirstShownLine(), 6u);
    f.Key(KeyCode::End);
    EXPECT_TRUE(f.console->FollowsNewest());
    // The five lines added while scrolled back count now: 105 in all.
    EXPECT_EQ(f.console->FirstShownLine(), 105 - DebugConsole::RowCount);

    // Pulling the rows down by three rows' height shows three older lines.
    SceneObject& rows = *f.console->rows[0]->Object().Parent();
    const Vec2 at = RectOf(rows).LocalToScreen({0, 0});
    // 36 is the row height in canvas units; the scale factor turns it into the screen pixels that
    // pointer events use.
    const float rowPixels = 36 * f.scene.FindComponent<Canvas>()->ScaleFactor();
    auto& input = f.scene.GetInput();
    input.PushPointer({PointerEvent::Kind::Down, at.x, at.y, 0});
    f.Frame();
    // The drag comes in two moves of 1.5 and 1.6 rows. Dropping the fraction at each move would
    // give 1 + 1 = 2 lines, so three lines show that it is carried along. The extra 0.1 keeps
    // rounding from falling just short of the third row.
    input.PushPointer({PointerEvent::Kind::Move, at.x, at.y + 1.5f * rowPixels, 0});
    input.PushPointer({PointerEvent::Kind::Move, at.x, at.y + 3.1f * rowPixels, 0});
    input.PushPointer({PointerEvent::Kind::Up, at.x, at.y + 3.1f * rowPixels, 0});
    f.Frame();
    EXPECT_EQ(f.console->FirstShownLine(), 105 - DebugConsole::RowCount - 3);
}

TEST(DebugConsole, AHugeScrollStopsAtAnEndAndANonFiniteOneDoesNothing) {
    ConsoleFixture f;
    f.AddLines(100);
    f.Key(KeyCode::BackQuote);
    const size_t newest = 100 - DebugConsole::RowCount;
    // Far beyond any integer type. Converting such a float to an integer is undefined in C++, so
    // the amount has to be limited before it is converted.
    f.console->Scroll(1e30f);
    EXPECT_EQ(f.console->FirstShownLine(), 0u);
    EXPECT_FALSE(f.console->FollowsNewest());
    f.console->Scroll(-1e30f);
    EXPECT_EQ(f.console->FirstShownLine(), newest);
    EXPECT_TRUE(f.console->FollowsNewest());
    f.console->Scroll(3e9f);  // more rows than a long holds on some systems
    EXPECT_EQ(f.console->FirstShownLine(), 0u);
    for (float odd :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()}) {
        f.console->Scroll(odd);
        EXPECT_EQ(f.console->FirstShownLine(), 0u);
    }
    // Scroll counts in lines, not in wheel turns: -2 moves two lines.
    f.console->Scroll(-2);  // and the console still scrolls as before
    EXPECT_EQ(f.console->FirstShownLine(), 2u);
}

TEST(DebugConsole, TabsSwitchByButtonAndByTheTabKey) {
    ConsoleFixture f;
    f.Key(KeyCode::BackQuote);
    EXPECT_EQ(f.console->CurrentTab(), DebugConsole::Tab::Log);
    // Tab walks through the tabs in order, from the log to the ads to the analytics, and from the
    // last one back to the first.
    f.Key(KeyCode::Tab);
    EXPECT_EQ(f.console->CurrentTab(), DebugConsole::Tab::Ads);
    // No advertisement manager or placement in this scene: each says it is missing.
    EXPECT_EQ(f.Row(0), "Advertisement manager");
    EXPECT_EQ(f.Row(1), "   present: no");
    f.console->tabButtons[2]->Press();
    EXPECT_EQ(f.console->CurrentTab(), DebugConsole::Tab::Analytics);
    // Pressing the button switches the tab at once; the frame gives the rows time to be filled
    // with the new tab's text before they are read.
    f.Frame();
    EXPECT_EQ(f.Row(0), "Analytics");
    EXPECT_EQ(f.Row(2), "   service: none");
    f.Key(KeyCode::Tab);
    EXPECT_EQ(f.console->CurrentTab(), DebugConsole::Tab::Log);
}

// The time is padded to eight characters with two decimals, so the level letters line up: four
// spaces before 1.50, three before 12.25. Without a tag the brackets are left out as well.
TEST(DebugConsole, ALogRowHasTimeLevelTagAndTextAndEndsInAnEllipsisWhenLong) {
    EXPECT_EQ(DebugConsole::LogRowText(1.5, 0, "SoundManager", "played"),
              "    1.50  I  [SoundManager] played");
    EXPECT_EQ(DebugConsole::LogRowText(12.25, 2, "", "no tag"), "   12.25  E  no tag");
    // Long Cyrillic text: cut between letters, never inside one.
    std::string longText;
    // Each of these letters takes two bytes in UTF-8, so a cut by byte count could split one.
    for (int i = 0; i < 100; ++i) longText += "ж";
    const std::string row = DebugConsole::LogRowText(0, 1, "T", longText);
    EXPECT_TRUE(row.ends_with("ж…")) << row;
    size_t characters = 0;
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts characters.
    // The ellipsis is three bytes but counts as one, and the limit covers the whole row, time and
    // tag included.
    for (unsigned char c : row) characters += (c & 0xC0) != 0x80;
    EXPECT_EQ(characters, DebugConsole::RowCharacters);
}

TEST(DebugConsole, WithoutALogItSaysSo) {
    Scene scene;
    EventSystem::Install(scene);
    DebugConsole& console = BuildDebugConsole(scene.CreateObject("DebugConsole"));
    scene.FinishBuild();
    // No frame runs before the check, so Open itself must fill the rows.
    console.Open();
    EXPECT_EQ(console.rows[0]->text, "No log is captured in this run.");
}

}  // namespace
}  // namespace Fenwold

// End-to-end with nothing but a remote: the direction pad, OK (Return) and back (Escape). From
// start-up through every screen, popup and panel, two settings and the theme changed, a game lost
// and continued after an advertisement, hints until there are none, to the solved puzzle.

#include <algorithm>

#include "game_run.h"

namespace Fenwold::Sudoku::Testing {
namespace {

using RemoteE2E = GameRun;

// A script of remote keys that follows where the focus is on the board.
class Remote {
public:
    explicit Remote(fs::path dumps) : folder(std::move(dumps)) {}

    Remote& Ok(int times = 1) { return Keys("Return", times); }
    Remote& Back() { return Keys("Escape", 1); }
    Remote& Up(int times = 1) { return Keys("Joystick1Button12", times); }
    Remote& Down(int times = 1) { return Keys("Joystick1Button13", times); }
    Remote& Left(int times = 1) { return Keys("Joystick1Button14", times); }
    Remote& Right(int times = 1) { return Keys("Joystick1Button15", times); }
    Remote& Wait(double seconds) {
        text += Testing::Wait(seconds);
        return *this;
    }
    Remote& Dump(const std::string& name) {
        text += "dump " + (folder / (name + ".json")).string() + "\n";
        return *this;
    }

    // On the board: the focus to cell `to`, by rows then columns, so it never leaves the board.
    Remote& ToCell(int to) {
        const int rows = (to - 1) / 9 - (cell - 1) / 9, cols = (to - 1) % 9 - (cell - 1) % 9;
        rows > 0 ? Down(rows) : Up(-rows);
        cols > 0 ? Right(cols) : Left(-cols);
        cell = to;
        return *this;
    }
    // On the board: n into the focused cell through the number row (no number is hidden).
    Remote& Enter(int n) { return Ok().Right(n - 1).Ok(); }
    // On the board: the hint through an advertisement on the focused cell, then back to it.
    Remote& HintHere() {
        Ok().Right(7).Up().Ok();  // the number row's 8 sits under the hint button
        Wait(0.5).Wait(3).Ok();   // the advertisement's close button comes after 3 s
        Wait(0.5);
        return *this;
    }
    Remote& BackToBoard() { return Up(); }  // from the action row, onto the same cell

    const std::string& Script() const { return text; }

private:
    Remote& Keys(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) text += Key(name);
        return *this;
    }

    fs::path folder;
    std::string text;
    int cell = 1;  // the board's focus enters at cell 1
};

// The one selected object of a dump, which must be on screen: active and fully opaque.
std::string FocusOf(const fs::path& file) {
    const Json objects = Json::parse(ReadFile(file))["objects"];
    std::vector<const Json*> selected;
    for (const Json& o : objects)
        if (o["selected"] == true) selected.push_back(&o);
    if (selected.size() != 1) {
        ADD_FAILURE() << file.filename() << ": " << selected.size() << " selected objects";
        return "";
    }
    const Json& o = *selected.front();
    EXPECT_TRUE(o["active"].get<bool>()) << file.filename() << ": " << o["path"];
    EXPECT_GT(o["opacity"].get<double>(), 0.99) << file.filename() << ": " << o["path"];
    return o["path"];
}

TEST_F(RemoteE2E, ARemoteAlonePlaysEverythingFromStartUpToASolvedPuzzle) {
    // A first run: a new easy game, then back and out through the exit confirmation.
    Remote first(folder);
    first.Wait(0.2).Ok().Wait(0.5).Ok().Wait(0.5).Back().Wait(0.5).Back().Wait(0.5).Ok();
    Outcome run = Play(first.Script());
    ASSERT_EQ(run.status, 0) << run.err;
    const SavedGame game = SavedActiveGame();
    ASSERT_EQ(game.groupId, "easy");
    const std::vector<int> blanks = game.BlankTags();
    ASSERT_GE(blanks.size(), 10u);

    Remote r(folder);
    r.Wait(0.2).Dump("start");
    // The exit confirmation: no, and the focus is back on the menu.
    r.Back().Wait(0.5).Dump("exit").Ok().Wait(0.5).Dump("exit_no");  // it opens on no
    // The difficulty choice, closed with its close button.
    r.Ok().Wait(0.5).Dump("difficulty").Up().Ok().Wait(0.5).Dump("difficulty_closed");
    // Statistics, and back with its own back button.
    r.Up().Left().Ok().Wait(0.5).Dump("stats").Ok().Wait(0.5).Dump("stats_closed");
    // The theme: dark.
    r.Right(2).Ok().Wait(0.5).Dump("theme").Down().Ok().Wait(0.5).Dump("theme_closed");
    // Settings, and the game settings over them: number buttons stay when their number is
    // complete (so the number row never changes under the remote), and close both.
    r.Left().Ok().Wait(0.5).Dump("settings").Down(2).Ok().Wait(0.5).Dump("game_settings");
    // Past the large-text switch, the notes' highlight turned on; then close.
    r.Down(2).Ok().Wait(0.5).Down(2).Ok().Wait(0.5).Dump("highlight_on");
    r.Down().Ok().Wait(0.5).Dump("game_settings_closed");
    r.Down().Ok().Wait(0.5).Dump("settings_closed");

    // The game: continue it, three wrong numbers end it.
    r.Up().Ok().Wait(0.5).Dump("game");
    std::vector<int> wrong;
    for (size_t i = 0; i < 3; ++i) {
        const int tag = blanks[i];
        wrong.push_back(game.Solution(tag) % 9 + 1);
        r.ToCell(tag).Enter(wrong.back());
    }
    r.Wait(0.5).Dump("lost");
    // Continue after an advertisement: the count starts again.
    r.Ok().Wait(0.5).Dump("lost_ad").Wait(3).Ok().Wait(0.5).Dump("continued");

    // Three hints, each after an advertisement and the button's cool-down; the fourth finds
    // none left.
    for (size_t i = 3; i < 6; ++i) {
        r.ToCell(blanks[i]).HintHere().BackToBoard();
        if (i == 3) r.Dump("hinted");
        r.Wait(61);
    }
    r.ToCell(blanks[6]).HintHere().Dump("out_of_hints").Ok().Wait(0.5).Dump("out_of_hints_closed");
    r.BackToBoard();

    // The wrong numbers put right, the rest filled in: solved.
    for (size_t i = 0; i < 3; ++i) r.ToCell(blanks[i]).Enter(game.Solution(blanks[i]));
    for (size_t i = 6; i < blanks.size(); ++i) r.ToCell(blanks[i]).Enter(game.Solution(blanks[i]));
    r.Wait(1).Dump("solved").Down().Ok().Wait(0.5).Dump("home");
    // And out through the exit confirmation's yes, one step from no.
    r.Back().Wait(0.5).Down().Ok();

    run = Play(r.Script());
    ASSERT_EQ(run.status, 0) << run.err;
    auto focus = [this](const std::string& name) { return FocusOf(folder / (name + ".json")); };
    const std::string main = "Canvas/MainScreen/", popups = "Canvas/Popups/";
    EXPECT_EQ(focus("start"), main + "NewGameButton");
    EXPECT_EQ(focus("exit"), popups + "GameExit/Panel/ExitNo");
    EXPECT_EQ(focus("exit_no"), main + "NewGameButton");
    EXPECT_EQ(focus("difficulty"), popups + "SelectDifficultyPopup/Panel/EasyButton");
    EXPECT_EQ(focus("difficulty_closed"), main + "NewGameButton");
    EXPECT_EQ(focus("stats"), "Canvas/StatsScreen/BackButton");
    EXPECT_EQ(focus("stats_closed"), main + "StatsButton");
    EXPECT_EQ(focus("theme"), popups + "SelectThemePopup/Panel/LightButton");
    EXPECT_EQ(focus("theme_closed"), main + "ThemeButton");
    EXPECT_EQ(focus("settings"), popups + "SettingsPopup/Panel/MusicRow/MusicToggle");
    EXPECT_EQ(focus("game_settings"), popups + "GameSettingsPopup/Panel/MistakesToggle");
    EXPECT_EQ(focus("highlight_on"), popups + "GameSettingsPopup/Panel/HighlightNotesToggle");
    EXPECT_EQ(focus("game_settings_closed"), popups + "SettingsPopup/Panel/GameSettingsButton");
    EXPECT_EQ(focus("settings_closed"), main + "SettingsButton");
    EXPECT_TRUE(Dumped("game").Shown("GameScreen"));

    const Dump lost = Dumped("lost");
    EXPECT_TRUE(lost.Shown("MistakesAD"));
    EXPECT_EQ(lost.Text("MistakeInt"), "3/3");
    EXPECT_EQ(focus("lost"), "Canvas/GameScreen/MistakesAD/Panel/UndoMistakeReAd");
    EXPECT_TRUE(Dumped("lost_ad").Shown("HouseInterstitial"));
    const Dump continued = Dumped("continued");
    EXPECT_FALSE(continued.Shown("HouseInterstitial"));
    EXPECT_FALSE(continued.At("MistakesAD")["active"].get<bool>());
    EXPECT_EQ(continued.Text("MistakeInt"), "0/3");
    EXPECT_EQ(continued.Tagged(std::to_string(blanks[2]))["selected"], true);
    EXPECT_EQ(Dumped("hinted").CellNumber(blanks[3]), std::to_string(game.Solution(blanks[3])));
    focus("continued");
    focus("hinted");

    const Dump outOfHints = Dumped("out_of_hints");
    EXPECT_TRUE(outOfHints.Shown("NotEnoughCurrencyPopup"));
    EXPECT_EQ(focus("out_of_hints"), popups + "NotEnoughCurrencyPopup/Panel/CloseButton");
    EXPECT_EQ(outOfHints.CellNumber(blanks[6]), "");
    EXPECT_EQ(focus("out_of_hints_closed"), "Canvas/GameScreen/ActionRow/HintButtonCrazy");

    EXPECT_TRUE(Dumped("solved").Shown("PuzzleCompletePopup"));
    EXPECT_EQ(focus("solved"), popups + "PuzzleCompletePopup/Panel/NewGameButton");
    EXPECT_EQ(focus("home"), main + "NewGameButton");
    EXPECT_FALSE(Dumped("home").At("MainScreen/ContinueButton")["active"].get<bool>());

    // What the store kept: the solved game counted, the setting and the theme.
    const Json record = Saved("game_manager");
    EXPECT_FALSE(record.contains("activePuzzle"));
    EXPECT_EQ(record["hideAllPlacedNumbers"], false);
    EXPECT_EQ(record["highlightNotes"], true);
    EXPECT_EQ(record["savedPuzzleGroups"][0]["data"]["puzzles_completed"], 1);
    EXPECT_EQ(Saved("theme_manager")["active_theme_index"], 1);
    EXPECT_EQ(Saved("currency_manager")["amounts"]["hints"], 1);  // the one the puzzle earned
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

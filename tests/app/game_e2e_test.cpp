// End-to-end: the game played through the headless program by taps and keys, across
// restarts on the same data folder.

#include <algorithm>

#include "game_run.h"

namespace Fenwold::Sudoku::Testing {
namespace {

// For each cell a number other than its solution whose button stays shown: the number the
// board shows least often, counting the wrong ones chosen before it.
std::vector<int> WrongNumbers(const SavedGame& game, const std::vector<int>& tags) {
    std::vector<int> shown(10, 0), wrong;
    for (int n = 1; n <= 9; ++n) shown[static_cast<size_t>(n)] = game.Count(n);
    for (int tag : tags) {
        int best = 0;
        for (int n = 1; n <= 9; ++n)
            if (n != game.Solution(tag) &&
                (best == 0 || shown[static_cast<size_t>(n)] < shown[static_cast<size_t>(best)]))
                best = n;
        ++shown[static_cast<size_t>(best)];
        wrong.push_back(best);
    }
    return wrong;
}

int WrongNumber(const SavedGame& game, int tag) { return WrongNumbers(game, {tag}).front(); }

class GameE2E : public GameRun {
protected:
    // A stored new easy game, from a run that quit normally, and a wrong number for each of
    // its first four blank cells.
    struct GameToLose {
        SavedGame game;
        std::vector<int> blanks;
        std::vector<int> wrong;  // for blanks[0] … blanks[3]
    };
    GameToLose StartGameToLose() {
        GameToLose g;
        const Outcome run = Play(StartEasyGame() + "quit\n");
        EXPECT_EQ(run.status, 0) << run.err;
        g.game = SavedActiveGame();
        g.blanks = g.game.BlankTags();
        if (g.blanks.size() < 4) {
            ADD_FAILURE() << "too few blank cells";
            return g;
        }
        g.wrong = WrongNumbers(g.game, {g.blanks[0], g.blanks[1], g.blanks[2], g.blanks[3]});
        return g;
    }
};

TEST_F(GameE2E, APlayedGameContinuesAfterARestartWithItsMovesNotesHintsAndTime) {
    Outcome run = Play(StartEasyGame() + DumpLine("started") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Dump started = Dumped("started");
    EXPECT_TRUE(started.Shown("GameScreen"));
    EXPECT_EQ(started.Text("GameScreen/TopBar/DifficultyText"), "Easy");
    const SavedGame fresh = SavedActiveGame();
    ASSERT_EQ(fresh.groupId, "easy");
    const std::vector<int> blanks = fresh.BlankTags();
    ASSERT_GE(blanks.size(), 5u);
    const int placed = blanks[0], wrong = blanks[1], noted = blanks[2], erased = blanks[3],
              hinted = blanks[4];

    // Two notes of the numbers shown least, so their buttons stay; not the number placed
    // later in a cell that may be a peer, which would clear it from the notes.
    std::vector<int> notes;
    for (int n = 1; n <= 9; ++n)
        if (n != fresh.Solution(erased)) notes.push_back(n);
    std::stable_sort(notes.begin(), notes.end(),
                     [&fresh](int a, int b) { return fresh.Count(a) < fresh.Count(b); });
    notes.resize(2);
    std::sort(notes.begin(), notes.end());
    const std::vector<std::string> noteTexts = {std::to_string(notes[0]), std::to_string(notes[1])};

    // A correct and a wrong number, the wrong one undone, two notes, a number erased, a hint.
    run = Play(Tap("ContinueButton") + Wait(0.5) +                                                //
               TapCell(placed) + TapNumber(fresh.Solution(placed)) +                              //
               TapCell(wrong) + TapNumber(WrongNumber(fresh, wrong)) + DumpLine("wrong") +        //
               Tap("UndoButton") +                                                                //
               TapCell(noted) + Tap("NotesButton") + TapNumber(notes[0]) + TapNumber(notes[1]) +  //
               Tap("NotesButton") +                                                               //
               TapCell(erased) + TapNumber(fresh.Solution(erased)) + Tap("EraseButton") +         //
               // The hint comes through an advertisement, which stops the clock while it shows.
               TapCell(hinted) + Tap("HintButtonCrazy") + Wait(0.5) + DumpLine("ad") + Wait(3) +
               Tap("HouseInterstitial/CloseButton") + Wait(3) + DumpLine("played") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Dump wrongShown = Dumped("wrong");
    EXPECT_EQ(wrongShown.CellNumber(wrong), std::to_string(WrongNumber(fresh, wrong)));
    EXPECT_EQ(wrongShown.Text("MistakeInt"), "1/3");
    EXPECT_EQ(wrongShown.Tagged("1")["selected"], false);  // the remote's focus went with a tap
    const Dump ad = Dumped("ad");
    EXPECT_TRUE(ad.Shown("HouseInterstitial"));
    EXPECT_FALSE(ad.At("BoardArea")["active"].get<bool>());  // no studying a paused game
    const Dump played = Dumped("played");
    EXPECT_FALSE(played.Shown("HouseInterstitial"));
    EXPECT_FALSE(played.At("HintButtonCrazy")["interactable"].get<bool>());  // cooling down
    EXPECT_EQ(played.Text("TextHintTimer").substr(0, 4), "00:5");
    EXPECT_EQ(played.CellNumber(placed), std::to_string(fresh.Solution(placed)));
    EXPECT_EQ(played.CellNumber(wrong), "");
    EXPECT_EQ(played.CellNotes(noted), noteTexts);
    EXPECT_EQ(played.CellNumber(erased), "");
    EXPECT_EQ(played.CellNumber(hinted), std::to_string(fresh.Solution(hinted)));
    EXPECT_EQ(played.Text("HintCountText"), "2");

    const SavedGame saved = SavedActiveGame();
    EXPECT_EQ(saved.solution, fresh.solution);
    // 3 seconds after the advertisement, none while it showed.
    EXPECT_GE(saved.elapsedTime, 3.0f);
    EXPECT_LT(saved.elapsedTime, 6.0f);

    // A new run: the home screen offers the game with its time, and it comes back whole.
    run = Play("frames 2\n" + DumpLine("home") + Tap("ContinueButton") + Wait(0.5) +
               DumpLine("continued") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Dump home = Dumped("home");
    EXPECT_TRUE(home.Shown("ContinueButton"));
    EXPECT_EQ(home.Text("ContinueButton/DifficultyText"), "Level: Easy");
    const std::string time = home.Text("ContinueButton/TimeText");
    EXPECT_TRUE(time == "Time: 00:04" || time == "Time: 00:05") << time;
    const Dump continued = Dumped("continued");
    EXPECT_TRUE(continued.Shown("GameScreen"));
    EXPECT_EQ(continued.CellNumber(placed), std::to_string(fresh.Solution(placed)));
    EXPECT_EQ(continued.CellNumber(wrong), "");
    EXPECT_EQ(continued.CellNotes(noted), noteTexts);
    EXPECT_EQ(continued.CellNumber(hinted), std::to_string(fresh.Solution(hinted)));
    EXPECT_EQ(continued.Text("HintCountText"), "2");
    EXPECT_EQ(continued.Text("GameScreen/TopBar/TimeText").substr(0, 4), "00:0");
    EXPECT_GE(SavedActiveGame().elapsedTime, saved.elapsedTime);
}

TEST_F(GameE2E, TheBackKeyClosesTheTopPopupThenGoesBackThenAsksBeforeQuitting) {
    const Outcome run =
        Play(Tap("SettingsButton") + Wait(0.5) + Tap("GameSettingsButton") + Wait(0.5) +
             DumpLine("stacked") + Key("Escape") + Wait(0.5) + DumpLine("one") + Key("Escape") +
             Wait(0.5) + DumpLine("none") + Tap("StatsButton") + Wait(0.5) + DumpLine("stats") +
             Key("Escape") + Wait(0.5) + DumpLine("back") +
             // On the home screen: the confirmation, which the back key and "no" close.
             Key("Escape") + Wait(0.5) + DumpLine("asked") + Key("Escape") + Wait(0.5) +
             DumpLine("stayed") + Key("Escape") + Wait(0.5) + Tap("ExitNo") + Wait(0.5) +
             DumpLine("declined") + Key("Escape") + Wait(0.5) + Tap("ExitYes") + DumpLine("never"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Dumped("stacked").Shown("GameSettingsPopup"));
    EXPECT_TRUE(Dumped("one").Shown("SettingsPopup"));
    EXPECT_FALSE(Dumped("one").Shown("GameSettingsPopup"));
    EXPECT_FALSE(Dumped("none").Shown("SettingsPopup"));
    EXPECT_TRUE(Dumped("none").Shown("MainScreen"));
    EXPECT_TRUE(Dumped("stats").Shown("StatsScreen"));
    EXPECT_TRUE(Dumped("back").Shown("MainScreen"));
    EXPECT_FALSE(Dumped("back").Shown("StatsScreen"));
    EXPECT_TRUE(Dumped("asked").Shown("GameExit"));
    for (const char* name : {"stayed", "declined"}) {
        EXPECT_FALSE(Dumped(name).Shown("GameExit")) << name;
        EXPECT_TRUE(Dumped(name).Shown("MainScreen")) << name;
    }
    // "Yes" quit the game; nothing after it ran.
    EXPECT_FALSE(fs::exists(folder / "never.json"));
}

TEST_F(GameE2E, ASolvedPuzzleOpensTheCompletionPopupCountsItAndLeadsToTheNextGame) {
    Outcome run = Play(StartEasyGame() + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const SavedGame game = SavedActiveGame();
    std::string moves;
    for (int tag : game.BlankTags()) moves += TapCell(tag) + TapNumber(game.Solution(tag));

    run = Play(Tap("ContinueButton") + Wait(0.5) + moves + Wait(0.5) + DumpLine("solved") +
               Tap("PuzzleCompletePopup/Panel/NewGameButton") + Wait(0.5) + DumpLine("next") +
               Tap("GameScreen/TopBar/BackButton") + Wait(0.5) + Tap("StatsButton") + Wait(0.5) +
               DumpLine("stats") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Dump solved = Dumped("solved");
    EXPECT_TRUE(solved.Shown("PuzzleCompletePopup"));
    EXPECT_EQ(solved.Text("PuzzleCompletePopup/Panel/Results/DifficultyText"), "Easy");
    EXPECT_EQ(solved.Text("PuzzleCompletePopup/Panel/Results/TimeText"),
              solved.Text("PuzzleCompletePopup/Panel/Results/BestTimeText"));
    EXPECT_TRUE(solved.Shown("NewBestIndicator"));
    EXPECT_EQ(solved.Text("HintCountText"), "4");  // three to start with, one for the solve
    EXPECT_EQ(solved.Text("GameScreen/TopBar/TimeText"), "00:00");

    const Dump next = Dumped("next");
    EXPECT_FALSE(next.Shown("PuzzleCompletePopup"));
    EXPECT_TRUE(next.Shown("GameScreen"));
    EXPECT_EQ(next.Text("GameScreen/TopBar/DifficultyText"), "Easy");
    const SavedGame nextGame = SavedActiveGame();
    EXPECT_EQ(nextGame.groupId, "easy");
    EXPECT_NE(nextGame.solution, game.solution);

    const Dump stats = Dumped("stats");
    EXPECT_TRUE(stats.Shown("StatsScreen"));
    const Json record = Saved("game_manager");
    EXPECT_EQ(record["savedPuzzleGroups"][0]["id"], "easy");
    EXPECT_EQ(record["savedPuzzleGroups"][0]["data"]["puzzles_completed"], 1);
}

TEST_F(GameE2E, TheRemoteStartsAGameAndPlacesANumber) {
    const std::string ok = Key("Return"), down = Key("Joystick1Button13"),
                      right = Key("Joystick1Button15");
    // New game is focused at start; the difficulty choice focuses easy.
    Outcome run =
        Play("frames 2\n" + ok + Wait(0.5) + ok + Wait(0.5) + DumpLine("started") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Dumped("started").Shown("GameScreen"));
    EXPECT_EQ(Dumped("started").Text("GameScreen/TopBar/DifficultyText"), "Easy");

    // Continue, walk from the first cell to the first blank one, and enter its solution from
    // the number row (hidden numbers are skipped, so count only the shown ones before it).
    const SavedGame game = SavedActiveGame();
    const int cell = game.BlankTags().front(), number = game.Solution(cell);
    std::string script = "frames 2\n" + down + ok + Wait(0.5);
    for (int tag = 1; tag < cell; ++tag) script += right;
    script += ok;
    for (int n = 1; n < number; ++n)
        if (game.Count(n) < 9) script += right;
    // Then a click on a cell, and the arrows carry on from there.
    run = Play(script + ok + DumpLine("placed") + TapCell(40) + DumpLine("clicked") + right +
               DumpLine("moved") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Dump placed = Dumped("placed");
    EXPECT_EQ(placed.CellNumber(cell), std::to_string(number));
    EXPECT_EQ(placed.Tagged(std::to_string(cell))["selected"], true);  // the focus is back on it
    EXPECT_EQ(SavedActiveGame().placed[static_cast<size_t>(cell - 1)], number);
    EXPECT_EQ(Dumped("clicked").Tagged(std::to_string(cell))["selected"], false);
    EXPECT_EQ(Dumped("moved").Tagged("41")["selected"], true);
}

TEST_F(GameE2E, EachLanguageShowsItsTextsAtStartAndWhileItRuns) {
    struct Case {
        const char* language;
        const char* newGame;        // a start-time text
        const char* proButton;      // the difficulty button
        const char* proName;        // the difficulty's name while playing
        const char* mistakes;       // the mistakes caption
        const char* continueLevel;  // a run-time caption on the home screen
        const char* exitQuestion;   // the scene's own text
    };
    const Case cases[] = {
        {"English", "NEW GAME", "PRO", "Pro", "Mistakes", "Level: Pro", "EXIT THE GAME?"},
        {"Russian", "НОВАЯ ИГРА", "ПРОФИ", "Профи", "Ошибки", "Уровень: Профи", "ВЫЙТИ ИЗ ИГРЫ?"},
        {"Turkish", "YENİ OYUN", "PROF", "Prof", "Sakatat", "Zorluğu: Prof",
         "OYUNDAN ÇIKILSIN MI?"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder / "data");
        const Outcome run =
            Play("frames 2\n" + DumpLine("home") + Tap("NewGameButton") + Wait(0.5) +
                     Tap("ProButton") + Wait(0.5) + DumpLine("game") + Key("Escape") + Wait(0.5) +
                     DumpLine("back") + Key("Escape") + Wait(0.5) + DumpLine("exit") + "quit\n",
                 std::string("--lang ") + c.language);
        ASSERT_EQ(run.status, 0) << c.language << ": " << run.err;
        EXPECT_EQ(Dumped("home").Text("NewGameButton/Text"), c.newGame) << c.language;
        EXPECT_EQ(Dumped("home").Text("ProButton/Text"), c.proButton) << c.language;
        const Dump game = Dumped("game");
        EXPECT_EQ(game.Text("GameScreen/TopBar/DifficultyText"), c.proName) << c.language;
        EXPECT_EQ(game.Text("MistakeText"), c.mistakes) << c.language;
        EXPECT_EQ(Dumped("back").Text("ContinueButton/DifficultyText"), c.continueLevel)
            << c.language;
        EXPECT_TRUE(Dumped("exit").Shown("GameExit")) << c.language;
        EXPECT_EQ(Dumped("exit").Text("GameExit/Panel/Title"), c.exitQuestion) << c.language;
    }
}

TEST_F(GameE2E, TheThirdMistakeEndsTheGameUntilAnAdvertisementResetsTheCount) {
    const auto [game, blanks, wrong] = StartGameToLose();
    ASSERT_EQ(wrong.size(), 4u);
    std::string wrongs;
    for (size_t i = 0; i < 3; ++i) wrongs += TapCell(blanks[i]) + TapNumber(wrong[i]);

    const Outcome run =
        Play(Tap("ContinueButton") + Wait(0.5) + wrongs + Wait(0.5) + DumpLine("limit") +
             Tap("UndoMistakeReAd") + Wait(0.5) + DumpLine("ad") + Wait(3) +
             Tap("HouseInterstitial/CloseButton") + Wait(0.5) + DumpLine("reset") +
             TapCell(blanks[3]) + TapNumber(wrong[3]) + DumpLine("again") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Dump limit = Dumped("limit");
    EXPECT_EQ(limit.Text("MistakeInt"), "3/3");
    EXPECT_TRUE(limit.Shown("MistakesAD"));
    EXPECT_TRUE(Dumped("ad").Shown("HouseInterstitial"));
    EXPECT_FALSE(Dumped("ad").Shown("MistakesAD"));
    const Dump reset = Dumped("reset");
    EXPECT_EQ(reset.Text("MistakeInt"), "0/3");
    EXPECT_FALSE(reset.Shown("MistakesAD"));
    EXPECT_EQ(reset.Text("HintCountText"), "3");  // the advertisement earned the reset, not a hint
    EXPECT_EQ(Dumped("again").Text("MistakeInt"), "1/3");
}

// The count is kept with the game in progress: a restart forgives no mistake.
TEST_F(GameE2E, MistakesAndALostGameOutlastARestart) {
    const auto [game, blanks, wrong] = StartGameToLose();
    ASSERT_EQ(wrong.size(), 4u);
    const std::string continued = Tap("ContinueButton") + Wait(0.5);

    // Two mistakes, a restart: the third ends the game.
    Outcome run = Play(continued + TapCell(blanks[0]) + TapNumber(wrong[0]) + TapCell(blanks[1]) +
                       TapNumber(wrong[1]) + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Saved("game_manager")["activePuzzleMistakes"], 2);
    run = Play(continued + DumpLine("two") + TapCell(blanks[2]) + TapNumber(wrong[2]) + Wait(0.5) +
               DumpLine("lost") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Dumped("two").Text("MistakeInt"), "2/3");
    EXPECT_FALSE(Dumped("two").Shown("MistakesAD"));
    EXPECT_EQ(Dumped("lost").Text("MistakeInt"), "3/3");
    EXPECT_TRUE(Dumped("lost").Shown("MistakesAD"));

    // The lost game after a restart: "3/3", the panel with its two choices, the board held.
    const std::string board = std::to_string(game.Solution(blanks[3]));
    run = Play(continued + Wait(1) + DumpLine("again") + TapCell(blanks[3]) +
               TapNumber(game.Solution(blanks[3])) + "key Alpha" + board + "\n" + Wait(0.5) +
               DumpLine("held") + Tap("UndoMistakeReAd") + Wait(0.5) + Wait(3) +
               Tap("HouseInterstitial/CloseButton") + Wait(0.5) + DumpLine("reset") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const Dump again = Dumped("again");
    EXPECT_EQ(again.Text("MistakeInt"), "3/3");
    EXPECT_TRUE(again.Shown("MistakesAD"));
    EXPECT_TRUE(again.Shown("UndoMistakeReAd"));
    EXPECT_TRUE(again.Shown("NewGameReAd"));
    EXPECT_EQ(Dumped("held").CellNumber(blanks[3]), "");
    // Continuing after the advertisement counts afresh, and that is kept too.
    EXPECT_EQ(Dumped("reset").Text("MistakeInt"), "0/3");
    EXPECT_FALSE(Dumped("reset").Shown("MistakesAD"));
    EXPECT_EQ(Saved("game_manager")["activePuzzleMistakes"], 0);
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing

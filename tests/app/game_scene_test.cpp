// The built game scene: every reference the glue and the remote need is set, and every
// start-time text lands in a label the player can see on some screen.

#include "app/game_scene.h"

#include <gtest/gtest.h>

#include "ads/house_banner_strip.h"
#include "ads/house_interstitial_panel.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "app/store_notice.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "game/game_manager.h"
#include "glue/lang3sg.h"
#include "glue/start_text_writer.h"
#include "input/smart_tv.h"
#include "scene_run.h"
#include "texts/house_texts.h"
#include "texts/store_notice_texts.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {
namespace {

// A headless run of the whole scene in Turkish, so a label left with its English text fails
// wherever the two languages differ. The tests reach the scene, its parts and the script driver
// through the references below, which all point into run.
class GameSceneTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared and destroyed in reverse, so the capture is
    // there before run sets up the scene and until after run is gone.
    LogCapture log;
    Testing::SceneRun run{"Turkish"};
    // These references bind to members of run, so they must stay below it.
    Scene& scene = run.scene;
    GameScene& parts = run.parts;
    std::unique_ptr<HeadlessDriver>& driver = run.driver;
};

TEST_F(GameSceneTest, EveryStartTextHasItsLabelAndIsWrittenInTheDevicesLanguage) {
    ASSERT_NE(parts.glue, nullptr);
    for (const StartText& entry : StartTexts()) {
        // StartTextField yields a pointer to a member of the glue, which ties a text's id to the
        // field holding its scene object. An entry whose field is unset, or whose object has no
        // Label, stops the test before anything null is used.
        SceneObject* object = parts.glue->*StartTextField(entry.id);
        ASSERT_NE(object, nullptr) << entry.text.In(TextSet::English);
        const Label* label = object->GetComponent<Label>();
        ASSERT_NE(label, nullptr) << object->Path();
        EXPECT_EQ(label->text, entry.text.In(TextSet::Turkish)) << object->Path();
    }
    // For these fields it is enough that they are set; what they show is not compared here.
    for (SceneObject* object :
         {parts.glue->YADifficultyText, parts.glue->YATimeText, parts.glue->HintButton,
          parts.glue->HintButtonCrazy, parts.glue->Mistake, parts.glue->MistakesAD,
          parts.glue->ContinueButton, parts.glue->TextHint, parts.glue->TextHintTimer,
          parts.glue->YAEvent})
        EXPECT_NE(object, nullptr);
    // Looking the object up by name must lead to the same component as parts.glue, not to a second
    // one with references of its own.
    EXPECT_EQ(scene.FindByName("Lang3SG")->GetComponent<Lang3SG>(), parts.glue);
}

TEST_F(GameSceneTest, TheRemoteHasEveryButtonAndPanelButTheThreeWhoseImagesItWouldHide) {
    const SmartTV& tv = *parts.remote;
    for (Button* button : {tv.NewGameButton,  tv.ContinueButton,  tv.EasyButton,   tv.MediumButton,
                           tv.HardButton,     tv.ExpertButton,    tv.MasterButton, tv.ProButton,
                           tv.LegendButton,   tv.ChampionButton,  tv.XButton,      tv.UndoButton,
                           tv.EraseButton,    tv.NotesButton,     tv.HintButton,   tv.BackButton,
                           tv.NewGameButton2, tv.MainMenuButton2, tv.ExitYes,      tv.ExitNo})
        EXPECT_NE(button, nullptr);
    for (SceneObject* panel : {tv.SettingsPopup, tv.SelectThemePopup, tv.SelectDifficultyPopup,
                               tv.MainScreen, tv.GameScreen, tv.GameExit, tv.PuzzleCompletePopup})
        EXPECT_NE(panel, nullptr);
    // The three buttons missing from the list above must keep their images enabled. The remote can
    // still reach them through fields of other names, such as StatsRoundButton, which the next
    // test covers.
    for (Button* button :
         {parts.ui.main.statsButton, parts.ui.main.settingsButton, parts.ui.main.themeButton})
        EXPECT_TRUE(button->GetComponent<Image>()->enabled) << button->Object().Name();
    // The hint the remote presses is the one the game screen offers.
    EXPECT_TRUE(tv.HintButton->Object().ActiveSelf());
    // There are two hint buttons, and the one in the game screen's own field must be off.
    // ActiveSelf asks about the object alone, so the answer does not depend on whether the screen
    // around it is open.
    EXPECT_FALSE(parts.ui.game.hintButton->Object().ActiveSelf());
}

TEST_F(GameSceneTest, TheRemoteHasItsOwnReferencesToEveryOtherPopupAndPanel) {
    const SmartTV& tv = *parts.remote;
    for (Button* button : {tv.StatsRoundButton,  tv.SettingsRoundButton, tv.ThemeRoundButton,
                           tv.MusicSwitch,       tv.SoundSwitch,         tv.GameSettingsButton,
                           tv.SettingsClose,     tv.MistakesSwitch,      tv.NotesSwitch,
                           tv.NumbersSwitch,     tv.LargeTextSwitch,     tv.HighlightNotesSwitch,
                           tv.GameSettingsClose, tv.LightButton,         tv.DarkButton,
                           tv.ThemeClose,        tv.StatsBack,           tv.MistakeContinue,
                           tv.MistakeNewGame,    tv.OutOfHintsReward,    tv.OutOfHintsClose})
        EXPECT_NE(button, nullptr);
    for (SceneObject* panel :
         {tv.GameSettingsPopup, tv.StatsScreen, tv.MistakesPanel, tv.OutOfHintsPopup, tv.AdPanel})
        EXPECT_NE(panel, nullptr);
    // Being set is not enough for these two: they must be the very objects that the main screen
    // and the glue use, not look-alikes elsewhere in the scene.
    EXPECT_EQ(tv.StatsRoundButton, parts.ui.main.statsButton);
    EXPECT_EQ(tv.MistakesPanel, parts.glue->MistakesAD);
    // A switch's focus target runs nothing of its own: a tap still only drags the switch.
    for (Button* button : {tv.MusicSwitch, tv.SoundSwitch, tv.MistakesSwitch, tv.NotesSwitch,
                           tv.NumbersSwitch, tv.LargeTextSwitch, tv.HighlightNotesSwitch})
        EXPECT_EQ(button->onClick.ListenerCount(), 0u) << button->Object().Name();
}

TEST_F(GameSceneTest, EveryDifficultyHasItsPuzzlesAndStartsAGame) {
    // Equal sizes are asserted first because the loop indexes both lists with the same i. The
    // order counts too: group i must carry id i.
    ASSERT_EQ(parts.game->puzzleGroups.size(), DifficultyIds.size());
    for (size_t i = 0; i < DifficultyIds.size(); ++i) {
        const PuzzleGroupData& group = parts.game->puzzleGroups[i];
        EXPECT_EQ(group.groupId, DifficultyIds[i]);
        EXPECT_GE(group.puzzleFiles.size(), 200u) << group.groupId;
        // Every pass starts a game over the one from the pass before, so comparing the active
        // game's group shows that a new game really took its place.
        parts.game->PlayNewGame(group.groupId);
        ASSERT_NE(parts.game->ActivePuzzleData(), nullptr) << group.groupId;
        EXPECT_EQ(parts.game->ActivePuzzleData()->groupId, group.groupId);
    }
    // Checked after all the groups have been played, so a message with this tag from any of those
    // starts fails the test as well.
    EXPECT_FALSE(log.ContainsPart("[GameScene]"));
}

TEST_F(GameSceneTest, TheThemeChoiceTicksTheThemeInUse) {
    // Reads the marks in a fixed order, light and then dark, so comparing the whole list also
    // proves that the other card is not ticked. ActiveInHierarchy needs every parent active too,
    // which is why the theme choice is opened before each reading.
    const auto ticked = [&] {
        std::vector<bool> shown;
        for (Button* card : {parts.ui.themeChoice.lightButton, parts.ui.themeChoice.darkButton})
            shown.push_back(card->Object().FindChild("ActiveMark")->ActiveInHierarchy());
        return shown;
    };
    for (const char* line : {"tap ThemeButton", "wait 0.5"}) ASSERT_TRUE(driver->RunLine(line));
    EXPECT_EQ(ticked(), (std::vector<bool>{true, false}));
    // The choice is opened again after dark is picked, so the marks are read from a fresh opening.
    // The reason is printed because a tap on a target that cannot be used would otherwise fail
    // without saying which step it was.
    for (const char* line : {"tap DarkButton", "wait 0.5", "tap ThemeButton", "wait 0.5"}) {
        const Outcome<void> ran = driver->RunLine(line);
        ASSERT_TRUE(ran) << ran.Reason();
    }
    EXPECT_EQ(parts.themes->ActiveThemeIndex(), kDarkTheme);
    EXPECT_EQ(ticked(), (std::vector<bool>{false, true}));
}

TEST_F(GameSceneTest, TheHouseAdvertisementsSpeakTheDevicesLanguage) {
    // The expected texts come from the same table for Turkish, so rewording an advertisement needs
    // no change here; what is tested is the choice of language.
    const HouseTexts turkish = HouseTextsFor(TextSet::Turkish);
    const HouseInterstitialPanel& panel = *parts.ads.interstitialPanel;
    EXPECT_EQ(panel.tips, turkish.tips);
    EXPECT_EQ(panel.titleText->text, turkish.title);
    // The strip is found through the scene by its object's name, so renaming that object means
    // changing this line.
    const HouseBannerStrip* strip =
        scene.FindByName("HouseBanner")->GetComponent<HouseBannerStrip>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->text, turkish.banner);
}

// Garbage in a stored record: the run that sets it aside says so once; a later run that
// finds the same text again (nothing was saved over it) has nothing new to tell.
TEST(GameSceneStore, ARecordSetAsideAsDamagedIsToldOnce) {
    // One store serves both runs, as a data folder would across a restart, while the scene,
    // platform and log are made anew in each.
    auto store = std::make_shared<MemoryPreferenceStore>();
    // The text breaks off inside an array, so it cannot be parsed as JSON.
    EXPECT_TRUE(store->SetMany({{"game_manager", "{\"activePuzzle\": [garbage"}}));
    const bool shownInRun[] = {true, false};
    for (const bool expected : shownInRun) {
        LogCapture log;
        Scene scene;
        auto platform = std::make_shared<HeadlessPlatform>("Russian");
        // The services and the event system are in place before BuildGameScene, so they are there
        // for whatever it builds.
        scene.SetService<PreferenceStore>(store);
        scene.SetService<Platform>(platform);
        scene.SetService(std::make_shared<AudioOutput>());
        EventSystem::Install(scene);
        BuildGameScene(scene, DefaultSceneConfig());
        HeadlessDriver driver(scene, *platform, HeadlessOptions{});
        // The notice is read after two frames, which gives the components' start-up work time to
        // run.
        driver.Frames(2);
        // The component has to be found in the second run as well, where it exists but must not be
        // shown.
        const StoreNotice* notice = scene.FindComponent<StoreNotice>(true);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->IsShown(), expected);
        if (expected) {
            EXPECT_EQ(notice->message->text, StoreDamagedText(TextSet::Russian));
        }
        // Still one after the second run: finding the same damaged text again must not add another
        // entry.
        EXPECT_EQ(store->damaged.size(), 1u);
        // The scene is shut down before the garbage is written back, so nothing it might store
        // while closing can replace that text.
        scene.Shutdown();
        // Put the damage back, as a run that never saved leaves it.
        EXPECT_TRUE(store->SetMany({{"game_manager", "{\"activePuzzle\": [garbage"}}));
    }
}

}  // namespace
}  // namespace Fenwold::Sudoku

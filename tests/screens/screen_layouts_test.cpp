/*
 * Builds the whole interface and checks it as a unit: the wired references exist, buttons react
 * where they are shown, labels stay inside what they are drawn on, and colours follow the theme.
 * References and ExpectEachTakesItsTaps work on the same list form of a name and an untyped
 * pointer, so a failure can say which element is at fault. The tests move through screens and
 * popups in a fixed order and let each transition settle before tapping, because a tap aims at the
 * button's current place. The last test needs no scene and works on bare ThemeManager objects.
 */
#include "board/screen_layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/game_screen.h"
#include "board/main_screen.h"
#include "board/puzzle_complete_popup.h"
#include "board/screen_theme_colors.h"
#include "board/toggle_slider.h"
#include "engine/log.h"
#include "engine/ui/drawable.h"
#include "screens_scene.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::ScreensScene;
using Named = std::pair<std::string, const void*>;

// Every reference the scene wires, by the name the wiring knows it by.
std::vector<Named> References(const InterfaceLayout& ui) {
    // Elements of unlike types share one list as const void*, which is enough for the null check
    // made on them. The list is kept by hand: a field added to a layout stays unchecked until it
    // is entered here.
    std::vector<Named> refs = {
        {"background", ui.background},
        {"main.screen", ui.main.screen},
        {"main.newGameButton", ui.main.newGameButton},
        {"main.newGameText", ui.main.newGameText},
        {"main.continueButton", ui.main.continueButton},
        {"main.continueText", ui.main.continueText},
        {"main.continueDifficultyText", ui.main.continueDifficultyText},
        {"main.continueTimeText", ui.main.continueTimeText},
        {"main.statsButton", ui.main.statsButton},
        {"main.settingsButton", ui.main.settingsButton},
        {"main.themeButton", ui.main.themeButton},
        {"difficulty.popup", ui.difficultyChoice.popup},
        {"difficulty.titleText", ui.difficultyChoice.titleText},
        {"difficulty.messageText", ui.difficultyChoice.messageText},
        {"difficulty.closeButton", ui.difficultyChoice.closeButton},
        {"theme.popup", ui.themeChoice.popup},
        {"theme.titleText", ui.themeChoice.titleText},
        {"theme.lightButton", ui.themeChoice.lightButton},
        {"theme.lightText", ui.themeChoice.lightText},
        {"theme.darkButton", ui.themeChoice.darkButton},
        {"theme.darkText", ui.themeChoice.darkText},
        {"theme.closeButton", ui.themeChoice.closeButton},
        {"game.screen", ui.game.screen},
        {"game.topBar", ui.game.topBar},
        {"game.backButton", ui.game.backButton},
        {"game.difficultyText", ui.game.difficultyText},
        {"game.timeText", ui.game.timeText},
        {"game.hintCount", ui.game.hintCount},
        {"game.hintCountText", ui.game.hintCountText},
        {"game.mistakeDisplay", ui.game.mistakeDisplay},
        {"game.mistakeText", ui.game.mistakeText},
        {"game.mistakeCounter", ui.game.mistakeCounter},
        {"game.boardArea", ui.game.boardArea},
        {"game.spareText", ui.game.spareText},
        {"game.undoButton", ui.game.undoButton},
        {"game.undoText", ui.game.undoText},
        {"game.eraseButton", ui.game.eraseButton},
        {"game.eraseText", ui.game.eraseText},
        {"game.notesButton", ui.game.notesButton},
        {"game.notesText", ui.game.notesText},
        {"game.noteOnOffText", ui.game.noteOnOffText},
        {"game.hintButton", ui.game.hintButton},
        {"game.hintText", ui.game.hintText},
        {"game.hintButtonCrazy", ui.game.hintButtonCrazy},
        {"game.crazyHintText", ui.game.crazyHintText},
        {"game.textHint", ui.game.textHint},
        {"game.hintTimerText", ui.game.hintTimerText},
        {"game.numberButtonContainer", ui.game.numberButtonContainer},
        {"mistakes.panel", ui.game.mistakesPanel.panel},
        {"mistakes.titleText", ui.game.mistakesPanel.titleText},
        {"mistakes.continueButton", ui.game.mistakesPanel.continueButton},
        {"mistakes.continueText", ui.game.mistakesPanel.continueText},
        {"mistakes.newGameButton", ui.game.mistakesPanel.newGameButton},
        {"mistakes.newGameText", ui.game.mistakesPanel.newGameText},
        {"stats.screen", ui.stats.screen},
        {"stats.titleText", ui.stats.titleText},
        {"stats.backButton", ui.stats.backButton},
        {"stats.listContainer", ui.stats.listContainer},
        {"settings.popup", ui.settings.popup},
        {"settings.titleText", ui.settings.titleText},
        {"settings.musicText", ui.settings.musicText},
        {"settings.soundText", ui.settings.soundText},
        {"settings.gameSettingsButton", ui.settings.gameSettingsButton},
        {"settings.gameSettingsText", ui.settings.gameSettingsText},
        {"settings.closeButton", ui.settings.closeButton},
        {"gameSettings.popup", ui.gameSettings.popup},
        {"gameSettings.titleText", ui.gameSettings.titleText},
        {"gameSettings.closeButton", ui.gameSettings.closeButton},
        {"complete.popup", ui.puzzleComplete.popup},
        {"complete.titleText", ui.puzzleComplete.titleText},
        {"complete.messageText", ui.puzzleComplete.messageText},
        {"complete.difficultyCaption", ui.puzzleComplete.difficultyCaption},
        {"complete.timeCaption", ui.puzzleComplete.timeCaption},
        {"complete.bestTimeCaption", ui.puzzleComplete.bestTimeCaption},
        {"complete.newBestText", ui.puzzleComplete.newBestText},
        {"complete.newGameButton", ui.puzzleComplete.newGameButton},
        {"complete.newGameText", ui.puzzleComplete.newGameText},
        {"complete.mainMenuButton", ui.puzzleComplete.mainMenuButton},
        {"complete.mainMenuText", ui.puzzleComplete.mainMenuText},
        {"exit.popup", ui.exitConfirm.popup},
        {"exit.titleText", ui.exitConfirm.titleText},
        {"exit.yesButton", ui.exitConfirm.yesButton},
        {"exit.yesText", ui.exitConfirm.yesText},
        {"exit.noButton", ui.exitConfirm.noButton},
        {"exit.noText", ui.exitConfirm.noText},
    };
    // The six letters share one name, so a failure tells that a letter is missing but not which
    // one.
    for (size_t i = 0; i < 6; ++i) refs.push_back({"main.titleLetters", ui.main.titleLetters[i]});
    // DifficultyIds, the buttons and the texts are parallel: index i means the same difficulty in
    // all three, and its id becomes part of the reported name.
    for (size_t i = 0; i < 8; ++i) {
        refs.push_back({std::string("difficulty.button.") + DifficultyIds[i],
                        ui.difficultyChoice.difficultyButtons[i]});
        refs.push_back({std::string("difficulty.text.") + DifficultyIds[i],
                        ui.difficultyChoice.difficultyTexts[i]});
    }
    // The music and sound switches have the same three parts, so one loop over their addresses
    // covers both, under shared names.
    for (const SwitchLabels* sw : {&ui.settings.music, &ui.settings.sound}) {
        refs.push_back({"settings.toggle", sw->toggle});
        refs.push_back({"settings.toggle.off", sw->offText});
        refs.push_back({"settings.toggle.on", sw->onText});
    }
    // The copied rows hold pointers to the same elements. Copying them allows the two rows kept in
    // fields of their own, large text and highlight notes, to join the others in one loop.
    std::vector<GameSettingsLayout::Row> rows(ui.gameSettings.rows.begin(),
                                              ui.gameSettings.rows.end());
    rows.push_back(ui.gameSettings.largeText);
    rows.push_back(ui.gameSettings.highlightNotes);
    for (const auto& row : rows) {
        refs.push_back({"gameSettings.header", row.headerText});
        refs.push_back({"gameSettings.description", row.descriptionText});
        refs.push_back({"gameSettings.toggle", row.toggle.toggle});
        refs.push_back({"gameSettings.toggle.off", row.toggle.offText});
        refs.push_back({"gameSettings.toggle.on", row.toggle.onText});
    }
    return refs;
}

TEST(ScreenLayouts, EveryReferenceTheSceneWiresIsMadeAndTheNamedObjectsAreFound) {
    ScreensScene s;
    s.Start();
    // EXPECT rather than ASSERT, so that one run reports every missing reference.
    for (const auto& [name, pointer] : References(s.ui)) EXPECT_NE(pointer, nullptr) << name;
    // Looked up by name by the mistake counting.
    SceneObject* counter = s.scene->FindByName("MistakeInt");
    // The next check dereferences the result, so the test has to stop here if the name is not
    // found.
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetComponent<Label>(), s.ui.game.mistakeCounter);
    EXPECT_EQ(s.ui.game.mistakeCounter->text, "0/3");
    // The panel is made together with the screen but starts hidden.
    EXPECT_FALSE(s.ui.game.mistakesPanel.panel->ActiveSelf());
    // Screens and popups are registered under the ids the game relies on.
    EXPECT_EQ(s.screens->GetScreenById("game"), s.ui.game.screen);
    // The registry hands out the base class, so the layout's pointer is converted to Popup before
    // the addresses are compared.
    EXPECT_EQ(s.popups->GetPopupById("puzzle_complete"),
              static_cast<Popup*>(s.ui.puzzleComplete.popup));
    EXPECT_EQ(s.screens->CurrentScreenId(), "main");
}

// Taps each button at its centre and expects only that one to be clicked.
void ExpectEachTakesItsTaps(ScreensScene& s, const std::vector<Named>& buttons) {
    std::vector<int> clicks(buttons.size(), 0);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Casting back from an untyped pointer is valid only if it was stored as a Button pointer,
        // so callers may list nothing else. The const_cast is needed because adding a listener
        // changes the button.
        auto* button = static_cast<Button*>(const_cast<void*>(buttons[i].second));
        button->onClick.AddListener([&clicks, i] { ++clicks[i]; });
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        s.Tap(static_cast<const Button*>(buttons[i].second)->Object());
        // The counts add up over the loop: after the second of three taps they must be {1, 1, 0}.
        // Comparing the whole list catches a tap that reaches nothing, one that reaches a
        // neighbour and one that clicks twice.
        std::vector<int> expected(buttons.size(), 0);
        for (size_t j = 0; j <= i; ++j) expected[j] = 1;
        EXPECT_EQ(clicks, expected) << buttons[i].first;
    }
}

TEST(ScreenLayouts, EveryButtonTakesTheTapsOnItWhereItIsShown) {
    ScreensScene s;
    s.Start();
    // The continue button is offered only while a game is in progress, so one is started before
    // returning to main.
    s.PlayFor("easy", 5);
    s.screens->Show("main");
    s.Settle();
    const MainScreenLayout& main = s.ui.main;
    ExpectEachTakesItsTaps(s, {{"new game", main.newGameButton},
                               {"continue", main.continueButton},
                               {"stats", main.statsButton},
                               {"settings", main.settingsButton},
                               {"theme", main.themeButton}});

    s.popups->Show(LayoutId::SelectDifficulty);
    s.Settle();
    // The eight difficulties and the close button go into one list, so that a tap on one is also
    // checked against all the others.
    std::vector<Named> choice;
    for (size_t i = 0; i < 8; ++i)
        choice.push_back({DifficultyIds[i], s.ui.difficultyChoice.difficultyButtons[i]});
    choice.push_back({"close", s.ui.difficultyChoice.closeButton});
    ExpectEachTakesItsTaps(s, choice);
    // The popup has to be gone before the game screen is tested, or it could take the taps meant
    // for the buttons beneath.
    s.popups->CloseActivePopup();
    s.Settle();

    s.screens->Show("game");
    s.Settle();
    const GameScreenLayout& game = s.ui.game;
    ExpectEachTakesItsTaps(s, {{"back", game.backButton},
                               {"undo", game.undoButton},
                               {"erase", game.eraseButton},
                               {"notes", game.notesButton},
                               {"hint", game.hintButton}});

    // Completing the game brings up the popup whose two buttons are tapped last, when nothing more
    // is needed from the game screen.
    s.Complete(30);
    s.Settle();
    ExpectEachTakesItsTaps(s, {{"complete new game", s.ui.puzzleComplete.newGameButton},
                               {"complete main", s.ui.puzzleComplete.mainMenuButton}});
}

// The nearest ancestor that draws a panel, card or button behind the element.
const SceneObject* Backing(const SceneObject& object) {
    // The search starts at the parent, so the element never counts as its own backing. Images that
    // are not tap targets are passed over, and the result is null when no ancestor qualifies, in
    // which case the caller checks the canvas alone.
    for (const SceneObject* o = object.Parent(); o; o = o->Parent())
        if (const Image* image = o->GetComponent<Image>(); image && image->tapTarget) return o;
    return nullptr;
}

TEST(ScreenLayouts, EveryTextLiesOnTheCanvasAndInsideWhatItIsDrawnOn) {
    ScreensScene s;
    s.Start();
    s.screens->Show("stats");  // rows made and filled
    s.Frame(0);
    const Rect canvas{0, 0, 1080, 1920};
    // Half a unit of slack on each side absorbs rounding in the layout arithmetic. Inside an outer
    // width from 0 to 100, an element from -0.5 to 100.5 still passes, and one that starts at -0.6
    // does not.
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    };
    int checked = 0;
    s.scene->ForEachObject([&](SceneObject& object) {
        // rfind with position 0 can match only at the very start, so this is a prefix test: labels
        // outside the canvas tree are skipped and do not count as checked.
        if (!object.GetComponent<Label>() || object.Path().rfind("Canvas", 0) != 0) return;
        const Rect bounds = RectOf(object).CanvasBounds();
        EXPECT_TRUE(inside(bounds, canvas)) << object.Path();
        if (const SceneObject* backing = Backing(object)) {
            // RectOf takes a non-const object, hence the cast; only the bounds are read.
            const Rect outer = RectOf(const_cast<SceneObject&>(*backing)).CanvasBounds();
            EXPECT_TRUE(inside(bounds, outer)) << object.Path() << " outside " << backing->Path();
        }
        ++checked;
    });
    // Guards against an empty pass: if the filter above matched no labels, every expectation
    // inside the loop would be skipped and the test would prove nothing.
    EXPECT_GT(checked, 100);
}

TEST(ScreenLayouts, EveryColourIsAThemeItemAndFollowsTheThemeSwitch) {
    // The capture comes before the scene so that messages logged while it is built and started are
    // included.
    LogCapture log;
    ScreensScene s;
    s.Start();
    EXPECT_FALSE(log.Contains("[ThemeBehaviour]"));
    EXPECT_FALSE(log.Contains("[ThemeColorBehaviour]"));
    // The reference is held across both theme switches, so the checks show the same component
    // being recoloured rather than a new one being made.
    const Image& background = *s.ui.main.screen->GetComponent<Image>();
    EXPECT_EQ(background.color, ScreenThemeColor(ScreenColor::Background, false));
    const ToggleSlider& music = *s.ui.settings.music.toggle;

    // Theme 1 is the dark one and theme 0 the light one, which matches the true and false passed
    // to ScreenThemeColor.
    s.themes->SetActiveTheme(1);
    EXPECT_EQ(background.color, ScreenThemeColor(ScreenColor::Background, true));
    EXPECT_EQ(s.ui.game.undoText->color, ScreenThemeColor(ScreenColor::Text, true));
    // Popups and rows made or shown later pick the active theme up when they start.
    s.popups->Show(LayoutId::Settings);
    s.screens->Show("stats");
    s.Settle();
    EXPECT_EQ(music.handleOffColor, ScreenThemeColor(ScreenColor::SwitchOff, true));
    EXPECT_EQ(music.handleOnColor, ScreenThemeColor(ScreenColor::SwitchOn, true));
    const SceneObject* row = nullptr;
    // Takes the first active child; inactive ones are skipped, since only a row that is shown is
    // sure to have started and picked up its colour.
    for (SceneObject* child : s.ui.stats.listContainer->Object().Children())
        if (child->ActiveSelf() && !row) row = child;
    ASSERT_NE(row, nullptr);
    const Image& rowImage = *row->GetComponent<Image>();
    EXPECT_EQ(rowImage.color, ScreenThemeColor(ScreenColor::Surface, true));

    // The row and the switch were first shown under the dark theme. Their change back shows that
    // they follow later switches too, and do not merely read the theme once when they start.
    s.themes->SetActiveTheme(0);
    EXPECT_EQ(background.color, ScreenThemeColor(ScreenColor::Background, false));
    EXPECT_EQ(rowImage.color, ScreenThemeColor(ScreenColor::Surface, false));
    EXPECT_EQ(music.handleOnColor, ScreenThemeColor(ScreenColor::SwitchOn, false));
}

TEST(ScreenThemeColors, AddingTheItemsKeepsEveryThemeAlignedWithTheItemIds) {
    ThemeManager themes;
    themes.itemIds = {"cell"};
    // Only the first theme has a colour for "cell"; the other two lists are empty. A colour
    // belongs to the item id at the same index, so the gap must be filled before "a" is added. For
    // Dark, {} has to become a filler at index 0 and Clear at index 1; without the filler, the
    // colour of "a" would land on "cell".
    themes.themes = {{"Light", true, {Color::White()}}, {"Dark", false, {}}, {"Sepia", false, {}}};
    AddScreenThemeColors(themes, {{"a", Color::Black(), Color::Clear()}});
    EXPECT_EQ(themes.itemIds, (std::vector<std::string>{"cell", "a"}));
    for (const Theme& theme : themes.themes) EXPECT_EQ(theme.themeColors.size(), 2u) << theme.name;
    EXPECT_EQ(themes.themes[0].themeColors[1], Color::Black());
    EXPECT_EQ(themes.themes[1].themeColors[1], Color::Clear());
    EXPECT_EQ(themes.themes[2].themeColors[1], Color::Black());  // others take the light one

    ThemeManager empty;
    // With no themes to extend, two are created, the first marked as default. Called without a
    // list, the function adds the screens' own items, so the second theme must hold one colour for
    // each of them.
    AddScreenThemeColors(empty);
    ASSERT_EQ(empty.themes.size(), 2u);
    EXPECT_TRUE(empty.themes[0].defaultTheme);
    EXPECT_EQ(empty.themes[1].themeColors.size(), ScreenThemeColors().size());
}

}  // namespace
}  // namespace Fenwold::Sudoku

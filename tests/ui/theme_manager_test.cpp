/*
 * Tests the choice of a colour theme, its storage and the recolouring of elements. The manager
 * picks its index from the saved value or else from the default flags; elements with a
 * ThemeGraphicBehaviour look up their id in the active theme at start and after a switch. The
 * fixture can build a new scene on the same preference store, which stands for a restart of the
 * app. Themes and elements have to be set up between Start and Run, since Run finishes the build.
 */
#include "ui/theme_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/drawable.h"
#include "save/save_manager.h"
#include "ui/theme_behaviour.h"

namespace Fenwold {
namespace {

const Color kLightBg{1, 1, 1, 1}, kLightText{0, 0, 0, 1};
const Color kDarkBg{0.1f, 0.1f, 0.1f, 1}, kDarkText{0.9f, 0.9f, 0.9f, 1};
const Color kSepiaBg{0.9f, 0.8f, 0.6f, 1}, kSepiaText{0.3f, 0.2f, 0.1f, 1};

struct ThemeScene {
    // Lives outside the scene, so saved values carry over from one Start to the next.
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    std::unique_ptr<Scene> scene;
    ThemeManager* themes = nullptr;

    // A fresh scene on the same store: light, then dark and sepia both marked default.
    void Start(bool enabled = true) {
        // The old scene goes before the new one is made, so the two never exist side by side.
        // References to its objects, such as those Themed returned, end with it.
        scene.reset();
        scene = std::make_unique<Scene>();
        scene->SetService<PreferenceStore>(store);
        scene->CreateObject("saves").AddComponent<SaveManager>();
        themes = &scene->CreateObject("themes").AddComponent<ThemeManager>();
        themes->themesEnabled = enabled;
        // Each theme lists its colours in the order of these ids, so "text" is index 1 and finds
        // the second colour.
        themes->itemIds = {"bg", "text"};
        themes->themes = {{"light", false, {kLightBg, kLightText}},
                          {"dark", true, {kDarkBg, kDarkText}},
                          {"sepia", true, {kSepiaBg, kSepiaText}}};
    }
    ThemeGraphicBehaviour& Themed(const std::string& name, const std::string& itemId) {
        SceneObject& o = scene->CreateObject(name);
        // Clear is none of the theme colours, so an element that was never coloured can be told
        // from one that was.
        o.AddComponent<Image>().color = Color::Clear();
        auto& behaviour = o.AddComponent<ThemeGraphicBehaviour>();
        behaviour.id = itemId;
        return behaviour;
    }
    void Run() {
        scene->FinishBuild();
        scene->RunFrame(0.016f);
    }
    static Color ColorOf(const Component& c) { return c.GetComponent<Image>()->color; }
};

TEST(ThemeManager, StartsOnTheFirstDefaultThemeAndThenOnTheSavedChoice) {
    ThemeScene t;
    t.Start();
    t.Run();
    // Dark and sepia are both marked default; the first marked one, index 1, wins over the
    // unmarked theme at 0.
    EXPECT_EQ(t.themes->ActiveThemeIndex(), 1);
    EXPECT_EQ(t.themes->ActiveTheme().name, "dark");
    t.themes->SetActiveTheme(2);
    // The choice reaches the store only through a save, which the second Start then reads back.
    SaveManager::Instance()->Save();
    EXPECT_EQ(t.store->values.at("theme_manager"), "{\"active_theme_index\":2}");

    t.Start();
    int changes = 0;
    Subscription sub = t.themes->OnThemeChanged.Subscribe([&] { ++changes; });
    auto& bg = t.Themed("bg", "bg");
    t.Run();
    EXPECT_EQ(t.themes->ActiveThemeIndex(), 2);
    EXPECT_EQ(changes, 0);                         // loading notifies no one
    EXPECT_EQ(ThemeScene::ColorOf(bg), kSepiaBg);  // the element coloured itself at start

    t.Start();
    t.themes->themes[1].defaultTheme = t.themes->themes[2].defaultTheme = false;
    // Without erasing the entry, the saved index 2 would be used and the fallback to the first
    // theme never reached.
    t.store->values.erase("theme_manager");
    t.Run();
    EXPECT_EQ(t.themes->ActiveThemeIndex(), 0);  // no default marked: the first theme
}

TEST(ThemeManager, AStoredIndexWithoutAThemeIsSetAsideAndTheDefaultUsed) {
    ThemeScene t;
    t.store->values["theme_manager"] = "{\"active_theme_index\":7}";
    t.Start();
    LogCapture log;
    t.Run();
    // Valid indexes are 0 to 2. The stored 7 is not clamped to 2 but dropped for the first default
    // theme.
    EXPECT_EQ(t.themes->ActiveThemeIndex(), 1);
    EXPECT_TRUE(log.ContainsPart("active_theme_index 7 is not one of the 3 themes"));
    ASSERT_EQ(t.store->damaged.size(), 1u);  // the stored text is kept, not lost
    EXPECT_EQ(t.store->damaged[0].text, "{\"active_theme_index\":7}");
}

TEST(ThemeManager, LooksColoursUpInTheActiveThemeWithWhiteForUnknownIds) {
    ThemeScene t;
    t.Start();
    t.Run();
    Color c = Color::Black();
    EXPECT_TRUE(t.themes->GetItemColor("text", c));
    EXPECT_EQ(c, kDarkText);
    EXPECT_FALSE(t.themes->GetItemColor("nope", c));
    // A failed lookup overwrites the colour passed in, so a caller that ignores the result gets
    // white and not the previous value.
    EXPECT_EQ(c, Color::White());
    // Theme 1 is the active one. It now has a single colour, and the known id "text" points to
    // index 1, past the end of its list.
    t.themes->themes[1].themeColors.pop_back();  // a theme missing a colour
    EXPECT_FALSE(t.themes->GetItemColor("text", c));
    EXPECT_EQ(c, Color::White());
}

TEST(ThemeManager, ASwitchRecoloursEveryElementBeforeItsListenersRunAndOnlyOnAChange) {
    ThemeScene t;
    t.Start();
    auto& bg = t.Themed("bg", "bg");
    auto& text = t.Themed("text", "text");
    t.Run();
    std::vector<Color> seenByListener;
    Subscription sub = t.themes->OnThemeChanged.Subscribe([&] {
        seenByListener = {ThemeScene::ColorOf(bg), ThemeScene::ColorOf(text)};
    });
    t.themes->SetActiveTheme(1);  // already active: no event
    EXPECT_TRUE(seenByListener.empty());
    // This overload takes the theme itself and has to find its index, here 0.
    t.themes->SetActiveTheme(t.themes->Themes()[0]);
    EXPECT_EQ(t.themes->ActiveThemeIndex(), 0);
    // The listener read the elements' colours during the event, so both had already been
    // recoloured when it ran.
    EXPECT_EQ(seenByListener, (std::vector<Color>{kLightBg, kLightText}));

    LogCapture log;
    t.themes->SetActiveTheme(3);
    EXPECT_TRUE(log.Contains("[ThemeManager] There is no theme with the index 3"));
    EXPECT_EQ(t.themes->ActiveThemeIndex(), 0);

    // The listener reads bg, which is about to be destroyed; left subscribed, it would use a
    // dangling reference at the next switch.
    sub.Reset();
    t.scene->Destroy(bg.Object());  // a destroyed element drops out
    t.scene->RunFrame(0.016f);
    // The switch must skip the destroyed element and still reach the remaining one.
    t.themes->SetActiveTheme(2);
    EXPECT_EQ(ThemeScene::ColorOf(text), kSepiaText);
}

TEST(ThemeBehaviour, WithThemesOffElementsKeepTheirColoursButLookupsStillWork) {
    ThemeScene t;
    t.Start(false);
    auto& bg = t.Themed("bg", "bg");
    t.Run();
    // Elements compare with the Clear they were given, which shows that neither start nor a switch
    // touched them.
    EXPECT_EQ(ThemeScene::ColorOf(bg), Color::Clear());
    t.themes->SetActiveTheme(2);
    EXPECT_EQ(ThemeScene::ColorOf(bg), Color::Clear());
    Color c;
    EXPECT_TRUE(t.themes->GetItemColor("bg", c));  // the board's cells still ask
    // The switch took effect in the manager although no element changed, so the lookup answers
    // from sepia.
    EXPECT_EQ(c, kSepiaBg);
}

TEST(ThemeBehaviour, UnknownIdsAndMissingDrawablesAreLoggedAndChangeNothing) {
    ThemeScene t;
    t.Start();
    auto& odd = t.Themed("odd", "nope");
    auto& bare = t.scene->CreateObject("bare").AddComponent<ThemeGraphicBehaviour>();
    bare.id = "bg";
    // Capturing begins before the run because both problems are reported when the elements start.
    LogCapture log;
    t.Run();
    EXPECT_TRUE(
        log.Contains("[ThemeBehaviour] Could not find the theme id \"nope\" for object odd"));
    EXPECT_TRUE(log.Contains("[ThemeColorBehaviour] The object bare has no drawable"));
    EXPECT_EQ(ThemeScene::ColorOf(odd), Color::Clear());
    t.themes->SetActiveTheme(0);
    // Called directly, as a caller could do at any time, on an object that has no Image to colour.
    bare.SetColor();  // colours nothing, and does not fail
    EXPECT_EQ(ThemeScene::ColorOf(odd), Color::Clear());
}

TEST(ThemeBehaviour, WithoutAThemeManagerElementsDoNothing) {
    Scene scene;
    SceneObject& o = scene.CreateObject("lonely");
    o.AddComponent<Image>().color = Color::Black();
    o.AddComponent<ThemeGraphicBehaviour>().id = "bg";
    LogCapture log;
    scene.FinishBuild();
    scene.RunFrame(0.016f);
    EXPECT_EQ(o.GetComponent<Image>()->color, Color::Black());
    // A scene without themes is a valid setup, so even a log line would be a failure.
    EXPECT_TRUE(log.Messages().empty());
}

}  // namespace
}  // namespace Fenwold

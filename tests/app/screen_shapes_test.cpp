// Every screen and popup of the game scene on portrait and landscape screens and on a
// television: nothing outside the screen or its safe part, no two tappable elements over
// each other, every text inside its rectangle; a television's smallest text measured from
// what is drawn; the screen turning in the middle of a game keeps the game as it was.

#ifdef SUDOKU_HAS_WINDOW

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/not_enough_currency_layout.h"
#include "app/game_options.h"
#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "board/orientation_layout.h"
#include "board/puzzle_board.h"
#include "board/puzzle_board_cell.h"
#include "debug/debug_console.h"
#include "debug/log_history.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_walk.h"
#include "game/game_manager.h"
#include "game/puzzle_data.h"
#include "glue/lang3sg.h"
#include "input/keyboard_help_popup.h"
#include "input/smart_tv.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/text_cache.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

namespace Fenwold::Sudoku {
namespace {

// Text measured with the fonts the game draws with, on a software renderer.
class TextRuler {
public:
    TextRuler() {
        const auto fonts = FindInterfaceFonts();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (fonts && renderer) cache = std::make_unique<TextCache>(*renderer, *fonts);
    }
    ~TextRuler() {
        cache.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    bool Ready() const { return cache != nullptr; }
    // Width and height in pixels of the text as the painter lays it out.
    bool Measure(const std::string& text, const TextStyle& style, int& width, int& height) {
        return cache->Measure(text, style, width, height);
    }
    int LineHeight(int pixelSize) {
        int w = 0, h = 0;
        cache->Measure("Ag", {pixelSize}, w, h);
        return h;
    }

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> cache;
};

struct Screen {
    int width;
    int height;
    bool television = false;
    Rect safeArea{};      // empty: the whole screen
    float textFloor = 0;  // a phone's: its front end draws no text smaller (pixels)
};

std::string Name(const Screen& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + (s.television ? " tv" : "") +
           (s.textFloor > 0 ? " phone" : "");
}

bool Inside(const Rect& inner, const Rect& outer, float slack = 1) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

Rect Enclosing(const Quad& q) {
    float x0 = q[0].x, y0 = q[0].y, x1 = q[0].x, y1 = q[0].y;
    for (const Vec2& p : q) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The screen or popup an element belongs to: its ancestor right under the canvas or under
// the popups' layer, or a card over a screen (the mistakes panel: a dim with a "Panel").
const SceneObject* LayerOf(const SceneObject* object) {
    for (const SceneObject* o = object; o && o->Parent(); o = o->Parent())
        if (!o->Parent()->Parent() || o->Parent()->Name() == "Popups" || o->FindChild("Panel"))
            return o;
    return object;
}

bool Under(const SceneObject* object, const SceneObject* ancestor) {
    for (const SceneObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

class ScreenShapes : public ::testing::Test {
protected:
    // Without a store the scene runs as when the data folder cannot be opened: the store's
    // notice shows.
    void Open(const Screen& screen, const std::string& language = "English", bool withStore = true,
              bool withLargeText = false) {
        largeText = withLargeText;
        shape = screen;
        platform = std::make_shared<HeadlessPlatform>(language);
        scene = std::make_unique<Scene>();
        if (withStore)
            scene->SetService<PreferenceStore>(std::make_shared<MemoryPreferenceStore>());
        else
            scene->SetService(std::make_shared<PreferenceStoreUnavailable>());
        scene->SetService<Platform>(platform);
        scene->SetService(std::make_shared<AudioOutput>());
        auto display = std::make_shared<Display>();
        display->SetTelevision(screen.television);
        display->SetTextFloor(screen.textFloor);
        scene->SetService<Display>(display);
        EventSystem::Install(*scene);
        // The console full of long lines, so its rows are measured cut to their longest.
        auto history = std::make_shared<LogHistory>();
        for (int i = 0; i < 60; ++i)
            history->Add({LogLevel::Warning,
                          "[SaveManager] The store is busy; the save of every "
                          "record is tried again at the next frame"});
        scene->SetService<LogHistory>(history);
        SceneConfig config = DefaultSceneConfig();
        config.debugConsole = true;
        parts = BuildGameScene(*scene, config);
        driver = std::make_unique<HeadlessDriver>(
            *scene, *platform, HeadlessOptions{false, screen.width, screen.height, {}});
        if (screen.safeArea.width > 0) display->SetSafeArea(screen.safeArea);
        if (largeText) parts.game->SetGameSetting("text", true);
        Run("frames 2");
    }
    void Run(const std::string& line) {
        const Outcome<void> ran = driver->RunLine(line);
        ASSERT_TRUE(ran) << line << ": " << ran.Reason();
    }
    void Settle() { Run("wait 0.8"); }

    // The part of the screen everything the player reads or taps must stay in: the safe
    // area, and on a television the part inside the overscan margin as well.
    Rect Content() const {
        const Display& display = *scene->Service<Display>();
        Rect area = display.SafeArea();
        if (display.Television()) {
            const Vec2 margin = display.Size() * Display::OverscanMargin;
            const float x0 = std::max(area.x, margin.x), y0 = std::max(area.y, margin.y);
            const float x1 = std::min(area.x + area.width, display.Size().x - margin.x);
            const float y1 = std::min(area.y + area.height, display.Size().y - margin.y);
            area = {x0, y0, x1 - x0, y1 - y0};
        }
        return area;
    }

    // The checks of one view; `view` names it in failures.
    void Check(const std::string& view) {
        const std::string where = Name(shape) + " " + view + ": ";
        const Vec2 size = scene->Service<Display>()->Size();
        const Rect whole{0, 0, size.x, size.y};
        const Rect content = Content();
        const SceneObject* banner = scene->FindByName("HouseBanner");
        struct Tappable {
            const SceneObject* object;
            Rect bounds;
        };
        std::vector<Tappable> tappable;
        ForEachUIElement(*scene, [&](const UIElement& e) {
            const Rect bounds = Enclosing(e.ScreenCorners());
            if (bounds.width <= 0 || bounds.height <= 0) return;
            EXPECT_TRUE(Inside(bounds, whole)) << where << e.object->Path() << " leaves the screen";
            const bool readable = e.label && !e.label->text.empty();
            const bool taps =
                e.button && e.button->interactable && e.frame.interactive && e.frame.catchesTaps;
            // The banner strip hangs from the screen's top edge wherever the service puts it.
            if ((readable || taps) && !Under(e.object, banner)) {
                EXPECT_TRUE(Inside(bounds, content))
                    << where << e.object->Path() << " leaves the safe part of the screen";
            }
            if (taps) tappable.push_back({e.object, bounds});
            // A finger's size, for every control but the board's cells and the debug console's
            // (a developer's tool, read at a desk).
            if (taps && leastControl > 0 && !e.object->GetComponent<PuzzleBoardCell>() &&
                !Under(e.object, scene->FindByName("DebugConsole"))) {
                EXPECT_GE(std::min(bounds.width, bounds.height), leastControl - 0.5f)
                    << where << e.object->Path() << " is " << bounds.width << " × "
                    << bounds.height;
            }
            if (largeText && e.label && !e.label->text.empty()) {
                EXPECT_GE(e.fontSize, e.label->fontSize * 1.3f - 0.01f)
                    << where << e.object->Path() << " is not drawn large";
            }
        });

        // Tappable elements the player can reach: a tap at the centre lands on them. One whose
        // centre lands on another button of its own screen or popup lies under it; one under
        // a popup over its screen is simply out of reach.
        std::vector<Tappable> reachable;
        for (const Tappable& t : tappable) {
            const HitResult hit = HitTest(*scene, t.bounds.Center());
            const bool reached =
                std::any_of(hit.path.begin(), hit.path.end(),
                            [&](const HitStep& s) { return s.object == t.object; });
            if (reached) {
                reachable.push_back(t);
                continue;
            }
            for (const HitStep& step : hit.path)
                EXPECT_FALSE(step.object->GetComponent<Button>() &&
                             LayerOf(step.object) == LayerOf(t.object))
                    << where << t.object->Path() << " is under " << step.object->Path();
        }
        for (size_t i = 0; i < reachable.size(); ++i)
            for (size_t j = i + 1; j < reachable.size(); ++j) {
                const Tappable& a = reachable[i];
                const Tappable& b = reachable[j];
                if (Under(a.object, b.object) || Under(b.object, a.object)) continue;
                const float w = std::min(a.bounds.x + a.bounds.width, b.bounds.x + b.bounds.width) -
                                std::max(a.bounds.x, b.bounds.x);
                const float h =
                    std::min(a.bounds.y + a.bounds.height, b.bounds.y + b.bounds.height) -
                    std::max(a.bounds.y, b.bounds.y);
                EXPECT_FALSE(w > 1.5f && h > 1.5f)
                    << where << a.object->Path() << " overlaps " << b.object->Path();
            }

        // Texts as drawn: wrapped at the rectangle's width, and as many lines as that makes
        // fit its height, the last one counted to the height of capitals and digits (0.73 of
        // the size in this font), the ones above it to a whole line each.
        for (const DrawCommand& c : BuildDrawList(*scene)) {
            if (c.shape != DrawShape::Text || c.text.empty()) continue;
            const float scale = c.transform.Scale();
            TextStyle style;
            style.pixelSize = std::max(1, static_cast<int>(std::lround(c.fontSize * scale)));
            style.wrapWidth = std::max(1, static_cast<int>(c.width * scale));
            style.align = c.align;
            int w = 0, h = 0;
            ASSERT_TRUE(ruler.Measure(c.text, style, w, h)) << c.text;
            const int line = ruler.LineHeight(style.pixelSize);
            const int lines = std::max(
                1, static_cast<int>(std::lround(static_cast<float>(h) / static_cast<float>(line))));
            const float needed = static_cast<float>((lines - 1) * line) +
                                 0.73f * static_cast<float>(style.pixelSize);
            EXPECT_LE(static_cast<float>(w), c.width * scale + 1)
                << where << "\"" << c.text << "\"";
            EXPECT_LE(needed, c.height * scale + 1)
                << where << "\"" << c.text << "\" takes " << lines << " lines of " << line
                << " px in " << c.height * scale << " px";
            smallestText = std::min(smallestText, static_cast<float>(style.pixelSize));
        }
    }

    SmartTV& Remote() { return *parts.remote; }
    PuzzleData& Puzzle() { return *parts.game->ActivePuzzleData(); }

    // Fills every blank cell with its solution but the last, through the board.
    void SolveAllButOne() {
        if (parts.board.board->IsNotesOn()) parts.board.board->ToggleNotes();
        PuzzleData& puzzle = Puzzle();
        int left = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                left += puzzle.GetCellType(r, c) == PuzzleData::CellType::Blank;
        for (int r = 0; r < 9 && left > 1; ++r)
            for (int c = 0; c < 9 && left > 1; ++c)
                if (puzzle.GetCellType(r, c) == PuzzleData::CellType::Blank) {
                    parts.board.board->SetCellsSelected(r, c);
                    parts.board.board->SetNumber(puzzle.GetCorrectNumber(r, c));
                    --left;
                }
    }

    // Every view of the game, in the order a player meets them, each checked.
    void CheckEveryView() {
        Settle();
        Check("main screen");
        Run("tap NewGameButton");
        Settle();
        Check("difficulty choice");
        Run("tap EasyButton");
        Settle();
        Run("tap 101");
        Run("tap NotesButton");
        Run("tap 105");
        Run("tap 107");
        Settle();
        Check("game");
        // Shown directly: a television has no F1.
        PopupManager::Instance()->Show(KeyboardHelpPopupId);
        Settle();
        Check("list of keys");
        Run("key Escape");
        Settle();
        // The console is a developer's tool read at a desk: a television's or a phone's larger
        // text would leave room for a handful of its rows, so it is not held to their rules.
        // Nor to large text, which the player asks for the game.
        if (!shape.television && shape.textFloor == 0 && !largeText) {
            parts.console->Open();
            Run("frames 2");
            Check("debug console");
            parts.console->Close();
            Run("frames 2");
        }
        Run("tap GameScreen/TopBar/BackButton");
        Settle();
        Check("main screen with a game in progress");
        Run("tap SettingsButton");
        Settle();
        Check("settings");
        Run("tap GameSettingsButton");
        Settle();
        Check("game settings");
        Run("key Escape");
        Settle();
        Run("key Escape");
        Settle();
        Run("tap ThemeButton");
        Settle();
        Check("theme choice");
        Run("key Escape");
        Settle();
        Run("tap StatsButton");
        Settle();
        Check("statistics");
        Run("key Escape");
        Settle();
        Run("key Escape");
        Settle();
        Check("exit confirmation");
        Run("tap ExitNo");
        Settle();
        PopupManager::Instance()->Show(NotEnoughCurrencyPopupId);
        Settle();
        Check("not enough hints");
        Run("key Escape");
        Settle();
        Run("tap ContinueButton");
        Settle();
        ASSERT_EQ(parts.screens->CurrentScreenId(), "game");
        parts.glue->ShowMistakesPanel();
        Settle();
        Check("mistakes panel");
        parts.glue->CloseMistakesAD();
        parts.glue->MistakeNull();
        SolveAllButOne();
        Settle();
        Check("game nearly solved");
        PuzzleData& puzzle = Puzzle();
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (puzzle.GetCellType(r, c) == PuzzleData::CellType::Blank) {
                    parts.board.board->SetCellsSelected(r, c);
                    parts.board.board->SetNumber(puzzle.GetCorrectNumber(r, c));
                }
        Settle();
        const SceneObject* complete = scene->FindByName("PuzzleCompletePopup");
        ASSERT_TRUE(complete && complete->ActiveInHierarchy());
        Check("puzzle complete");
    }

    void TearDown() override {
        driver.reset();
        if (scene) scene->Shutdown();
    }

    LogCapture log;
    TextRuler ruler;
    Screen shape{};
    bool largeText = false;
    std::shared_ptr<HeadlessPlatform> platform;
    std::unique_ptr<Scene> scene;
    GameScene parts;
    std::unique_ptr<HeadlessDriver> driver;
    float smallestText = 1e9f;
    float leastControl = 0;  // pixels; 0: not looked at
};

TEST_F(ScreenShapes, EveryViewFitsPortraitAndLandscapeScreens) {
    ASSERT_TRUE(ruler.Ready());
    const Screen screens[] = {
        {540, 960},
        {1080, 1920},
        {1080, 2400, false, {0, 100, 1080, 2240}},  // a phone's notch
        {1280, 720},
        {1920, 1080},
        {2560, 1080},
        {1024, 768},
        {2400, 1080, false, {120, 0, 2160, 1040}},  // a phone on its side: notch and home bar
    };
    for (const Screen& screen : screens) {
        Open(screen);
        CheckEveryView();
        const bool landscape = screen.width > screen.height;
        EXPECT_EQ(parts.orientation->Current(),
                  landscape ? Orientation::Landscape : Orientation::Portrait)
            << Name(screen);
        TearDown();
        if (HasFailure()) return;  // one screen's failures are enough to read
    }
}

// Phones in portrait, in CSS pixels at one pixel each: every control of the game screen but
// the board's cells is a finger's size (44 pixels, 40 on the smallest), the keys and actions
// of a group touch their neighbours, the controls reach down to the last tenth of the screen,
// and no text is under 12 pixels.
TEST_F(ScreenShapes, APhoneGameScreenGivesItsHeightToFingerSizedControls) {
    ASSERT_TRUE(ruler.Ready());
    struct Phone {
        Screen screen;
        float least;
        int padColumns;
    };
    const Phone phones[] = {{{360, 640, false, {}, 12}, 40, 9},
                            {{390, 844, false, {}, 12}, 44, 3},
                            {{412, 915, false, {}, 12}, 44, 3},
                            {{360, 780, false, {}, 12}, 40, 3}};
    for (const Phone& phone : phones) {
        const std::string where = Name(phone.screen) + ": ";
        Open(phone.screen);
        Run("tap NewGameButton");
        Settle();
        Run("tap EasyButton");
        Settle();
        smallestText = 1e9f;
        Check("game");
        EXPECT_GE(smallestText, 12.0f) << where;

        float lowest = 0;
        std::vector<Rect> keys, actions;
        ForEachUIElement(
            *scene,
            [&](const UIElement& e) {
                if (!e.button || !Under(e.object, scene->FindByName("GameScreen"))) return;
                if (e.object->GetComponent<PuzzleBoardCell>()) return;
                const Rect r = Enclosing(e.ScreenCorners());
                // A digit the clues already complete hides its key, which keeps its place.
                const bool key =
                    e.object->Parent() && e.object->Parent()->Name() == "NumberButtons";
                if (key) keys.push_back(r);
                if (!e.frame.interactive || !e.button->interactable) return;
                EXPECT_GE(std::min(r.width, r.height), phone.least - 0.5f)
                    << where << e.object->Path() << " is " << r.width << " × " << r.height;
                lowest = std::max(lowest, r.y + r.height);
                if (e.object->Parent() && e.object->Parent()->Name() == "ActionRow")
                    actions.push_back(r);
            },
            UIVisit::Active);
        const auto height = static_cast<float>(phone.screen.height);
        EXPECT_LE(height - lowest, 0.1f * height) << where << "the last control ends at " << lowest;
        ASSERT_EQ(keys.size(), 9u) << where;
        ASSERT_EQ(actions.size(), 4u) << where;
        // Each key's right neighbour in the pad (or row) starts where it ends.
        const auto touching = [&](const std::vector<Rect>& group, size_t columns) {
            for (size_t i = 0; i < group.size(); ++i) {
                if ((i + 1) % columns != 0 && i + 1 < group.size()) {
                    EXPECT_NEAR(group[i + 1].x, group[i].x + group[i].width, 0.5f) << where << i;
                }
                if (i + columns < group.size()) {
                    EXPECT_NEAR(group[i + columns].y, group[i].y + group[i].height, 0.5f)
                        << where << i;
                }
            }
        };
        touching(keys, static_cast<size_t>(phone.padColumns));
        touching(actions, 4);
        TearDown();
        if (HasFailure()) return;
    }
}

// Every view on a phone, as the browser draws it there (no text under 12 CSS pixels): it
// all fits, and in portrait every control a finger taps is at least 44 CSS pixels (40 on
// 360 × 640).
TEST_F(ScreenShapes, EveryViewOnAPhoneFitsWithFingerSizedControls) {
    ASSERT_TRUE(ruler.Ready());
    for (const Screen& screen :
         {Screen{360, 640, false, {}, 12}, Screen{390, 844, false, {}, 12},
          Screen{412, 915, false, {}, 12}, Screen{844, 390, false, {}, 12}}) {
        Open(screen);
        smallestText = 1e9f;
        // A phone on its side keeps the landscape layout's sizes; its texts must still fit.
        const bool portrait = screen.width < screen.height;
        leastControl = !portrait ? 0.0f : screen.width < 390 ? 40.0f : 44.0f;
        CheckEveryView();
        EXPECT_GE(smallestText, 12.0f) << Name(screen);
        TearDown();
        if (HasFailure()) return;
    }
    // The longer words of the other languages on the narrowest phone.
    for (const char* language : {"Russian", "Turkish"}) {
        Open({360, 640, false, {}, 12}, language);
        leastControl = 40;
        CheckEveryView();
        TearDown();
        if (HasFailure()) return;
    }
}

// The player's large text on every shape of screen and in every language: each text drawn
// 1.3 times its size still fits its rectangle, and nothing leaves the screen or overlaps.
TEST_F(ScreenShapes, EveryViewFitsEveryScreenWithLargeText) {
    ASSERT_TRUE(ruler.Ready());
    const Screen screens[] = {
        {540, 960},
        {1080, 2400, false, {0, 100, 1080, 2240}},
        {1920, 1080},
        {1280, 720},
        {2560, 1080},
        {1024, 768},
        {2400, 1080, false, {120, 0, 2160, 1040}},
        {1920, 1080, true},
    };
    for (const Screen& screen : screens)
        for (const char* language : {"English", "Russian", "Turkish"}) {
            Open(screen, language, true, true);
            CheckEveryView();
            TearDown();
        }
}

// The screen rectangle of the active element of that name.
Rect BoundsOf(const Scene& scene, const std::string& name) {
    Rect bounds{};
    ForEachUIElement(scene, [&](const UIElement& e) {
        if (e.object->Name() == name) bounds = Enclosing(e.ScreenCorners());
    });
    return bounds;
}

TEST_F(ScreenShapes, WithoutAGameTheLandscapeMainScreenHasNoGapWhereContinueWas) {
    for (const Screen& screen : {Screen{1920, 1080}, Screen{1080, 1920}}) {
        Open(screen);
        Settle();
        const Rect newGame = BoundsOf(*scene, "NewGameButton");
        const Rect stats = BoundsOf(*scene, "StatsButton");
        const float gapWithout = stats.y - (newGame.y + newGame.height);
        Run("tap NewGameButton");
        Settle();
        Run("tap EasyButton");
        Settle();
        Run("tap GameScreen/TopBar/BackButton");
        Settle();
        const Rect resume = BoundsOf(*scene, "ContinueButton");
        const Rect statsWith = BoundsOf(*scene, "StatsButton");
        const float gapUnderContinue = statsWith.y - (resume.y + resume.height);
        if (screen.width > screen.height) {
            // New game sits over the round buttons as continue does with a game.
            EXPECT_NEAR(gapWithout, gapUnderContinue, 1) << Name(screen);
        } else {
            // Portrait keeps its places either way.
            EXPECT_EQ(stats.y, statsWith.y) << Name(screen);
            EXPECT_EQ(newGame.y, BoundsOf(*scene, "NewGameButton").y) << Name(screen);
        }
        TearDown();
    }
}

TEST_F(ScreenShapes, TheStoresNoticeFitsEveryScreen) {
    ASSERT_TRUE(ruler.Ready());
    const Screen screens[] = {{1080, 1920},       {1280, 720},
                              {1920, 1080},       {2560, 1080},
                              {1920, 1080, true}, {2400, 1080, false, {120, 0, 2160, 1040}}};
    for (const Screen& screen : screens)
        for (const char* language : {"English", "Russian", "Turkish"}) {
            Open(screen, language, false);
            const SceneObject* notice = scene->FindByName("StoreNotice");
            ASSERT_TRUE(notice && notice->ActiveInHierarchy()) << Name(screen);
            Check(std::string("store notice, ") + language);
            TearDown();
            if (HasFailure()) return;
        }
}

TEST_F(ScreenShapes, EveryLanguageFitsTheLandscapeScreen) {
    ASSERT_TRUE(ruler.Ready());
    for (const char* language : {"Russian", "Turkish"}) {
        Open({1920, 1080}, language);
        CheckEveryView();
        TearDown();
        if (HasFailure()) return;
    }
}

TEST_F(ScreenShapes, ATelevisionKeepsEverythingInsideTheOverscanAndNoTextBelowAThirtieth) {
    ASSERT_TRUE(ruler.Ready());
    for (const char* language : {"English", "Russian"}) {
        Open({1920, 1080, true}, language);
        CheckEveryView();
        // Measured on the draw list, as the painter rasterises it.
        EXPECT_GE(smallestText, 1080.0f / 30) << language;
        TearDown();
        if (HasFailure()) return;
    }
    // The same rule at 720p: a thirtieth of that height.
    Open({1280, 720, true});
    smallestText = 1e9f;
    Settle();
    Check("main screen");
    EXPECT_GE(smallestText, 720.0f / 30);
}

TEST_F(ScreenShapes, WithoutATelevisionTextKeepsItsDesignedSize) {
    Open({1920, 1080});
    Run("tap StatsButton");
    Settle();
    bool smallerThanAThirtieth = false;
    for (const DrawCommand& c : BuildDrawList(*scene))
        if (c.shape == DrawShape::Text && c.fontSize * c.transform.Scale() < 1080.0f / 30 - 0.5f)
            smallerThanAThirtieth = true;
    EXPECT_TRUE(smallerThanAThirtieth);  // the statistics' captions, for one
}

// What the player has on the screen, object by object: turning must change none of it.
struct GameState {
    std::vector<int> numbers;  // every cell's, row by row
    std::vector<std::vector<int>> notes;
    std::vector<const SceneObject*> cells;  // the views tagged "1" … "81"
    std::pair<int, int> selection;
    bool notesOn = false;
    const Button* focused = nullptr;
    int32_t area = 0, cell = 0, number = 0;
    float code = 0;
    bool popupShown = false;
    std::string mistakes;

    bool operator==(const GameState&) const = default;
};

TEST_F(ScreenShapes, TurningTheScreenMidGameKeepsTheGameTheSelectionThePopupAndTheFocus) {
    Open({540, 960});
    Run("tap NewGameButton");
    Settle();
    Run("tap EasyButton");
    Settle();
    PuzzleData& puzzle = Puzzle();
    std::vector<std::pair<int, int>> blanks;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (puzzle.GetCellType(r, c) == PuzzleData::CellType::Blank) blanks.push_back({r, c});
    ASSERT_GE(blanks.size(), 3u);
    const auto tag = [](std::pair<int, int> cell) {
        return std::to_string(cell.first * 9 + cell.second + 1);
    };
    Run("tap " + tag(blanks[0]));
    Run("tap " + std::to_string(100 + puzzle.GetCorrectNumber(blanks[0].first, blanks[0].second)));
    Run("tap NotesButton");
    Run("tap " + tag(blanks[1]));
    Run("tap 104");
    Run("tap 106");
    Run("key Joystick1Button15");  // the remote takes over: its focus enters the board
    Run("key Joystick1Button13");
    PopupManager::Instance()->Show(NotEnoughCurrencyPopupId);
    Settle();

    const auto state = [&] {
        GameState s;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                s.numbers.push_back(puzzle.GetNumber(r, c));
                s.notes.push_back(puzzle.GetNotes(r, c));
                s.cells.push_back(scene->FindByTag(std::to_string(r * 9 + c + 1)));
            }
        s.selection = {parts.board.board->SelectedCellRow(), parts.board.board->SelectedCellCol()};
        s.notesOn = parts.board.board->IsNotesOn();
        s.focused = EventSystem::Of(*scene)->Selected();
        s.area = Remote().BottomMenu;
        s.cell = Remote().TagBoard;
        s.number = Remote().BottomButton;
        s.code = Remote().NumButton;
        const SceneObject* popup = scene->FindByName(NotEnoughCurrencyPopupId);
        s.popupShown = popup && popup->ActiveInHierarchy();
        if (const SceneObject* count = scene->FindByName("MistakeInt"))
            s.mistakes = count->GetComponent<Label>()->text;
        return s;
    };
    const GameState before = state();
    ASSERT_NE(before.focused, nullptr);
    ASSERT_EQ(before.area, SmartTV::BoardArea);

    for (const char* size : {"1920x1080", "2560x1080", "1080x1920", "1280x720", "540x960"}) {
        Run(std::string("size ") + size);
        Run("frames 2");
        const bool landscape = std::string(size) == "1920x1080" ||
                               std::string(size) == "2560x1080" || std::string(size) == "1280x720";
        EXPECT_EQ(parts.orientation->Current(),
                  landscape ? Orientation::Landscape : Orientation::Portrait)
            << size;
        EXPECT_TRUE(state() == before) << size;
        EXPECT_EQ(parts.screens->CurrentScreenId(), "game") << size;
        ASSERT_TRUE(ParseScreenSize(size, shape.width, shape.height));
        Check("turned");
    }

    // Play goes on in the new shape: the popup closes, the remote moves as it is shown.
    Run("size 1920x1080");
    Run("key Escape");
    Settle();
    Remote().TagBoard = 40;
    Run("key Joystick1Button15");
    EXPECT_EQ(Remote().BottomMenu, SmartTV::BoardArea);
    EXPECT_EQ(Remote().TagBoard, 41);
    Remote().TagBoard = 9;
    Run("key Joystick1Button15");  // off the board's right edge: the actions beside it
    EXPECT_EQ(Remote().BottomMenu, SmartTV::ActionRow);
    EXPECT_EQ(Remote().NumButton, SmartTV::UndoCode);
}

}  // namespace
}  // namespace Fenwold::Sudoku

#endif

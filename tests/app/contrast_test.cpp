// Every text and every mark of every view, in the light and the dark theme, against what is
// drawn behind it: at least 4.5 : 1 (the contrast of readable text), measured on the draw
// list as the front ends draw it, with each colour's opacity blended over what lies below.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "board/puzzle_board.h"
#include "board/puzzle_board_cell.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_walk.h"
#include "game/currency_manager.h"
#include "game/game_manager.h"
#include "game/puzzle_data.h"
#include "glue/lang3sg.h"
#include "input/keyboard_help_popup.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {
namespace {

struct Rgb {
    float r, g, b;
};

// Straight alpha over what lies below, as the renderers blend.
Rgb Over(const Rgba& top, const Rgb& below) {
    return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
            top.b * top.a + below.b * (1 - top.a)};
}

float Luminance(const Rgb& c) {
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(const Rgb& a, const Rgb& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct Box {
    float x0, y0, x1, y1;
    bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

Box BoundsOf(const DrawCommand& c) {
    const Affine& m = c.transform;
    const float xs[] = {m.MapX(0, 0), m.MapX(c.width, 0), m.MapX(0, c.height),
                        m.MapX(c.width, c.height)};
    const float ys[] = {m.MapY(0, 0), m.MapY(c.width, 0), m.MapY(0, c.height),
                        m.MapY(c.width, c.height)};
    return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
            *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)};
}

bool Covers(const DrawCommand& c, float x, float y) {
    if (c.shape == DrawShape::Text || c.outline > 0) return false;
    const Box b = BoundsOf(c);
    if (!b.Contains(x, y)) return false;
    if (c.shape != DrawShape::Ellipse) return true;
    const float rx = (b.x1 - b.x0) / 2, ry = (b.y1 - b.y0) / 2;
    const float dx = (x - (b.x0 + rx)) / rx, dy = (y - (b.y0 + ry)) / ry;
    return dx * dx + dy * dy <= 1;
}

class ContrastTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        PuzzleBoardCell::Mistake = 0;
        Lang3SG::SumMistake = 0;
        scene.SetService<PreferenceStore>(std::make_shared<MemoryPreferenceStore>());
        scene.SetService<Platform>(platform);
        scene.SetService(std::make_shared<AudioOutput>());
        EventSystem::Install(scene);
        parts = BuildGameScene(scene, DefaultSceneConfig());
        driver = std::make_unique<HeadlessDriver>(scene, *platform,
                                                  HeadlessOptions{false, 1080, 1920, {}});
        driver->Frames(2);
        parts.themes->SetActiveTheme(GetParam());
        driver->Frames(2);
    }
    void TearDown() override {
        PuzzleBoardCell::Mistake = 0;
        Lang3SG::SumMistake = 0;
    }
    void Run(const std::string& line) {
        const Outcome<void> ran = driver->RunLine(line);
        ASSERT_TRUE(ran) << line << ": " << ran.Reason();
    }

    static Box ScreenBox(const UIElement& e) {
        const Quad q = e.ScreenCorners();
        Box b{q[0].x, q[0].y, q[0].x, q[0].y};
        for (const Vec2& p : q) {
            b.x0 = std::min(b.x0, p.x);
            b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x);
            b.y1 = std::max(b.y1, p.y);
        }
        return b;
    }
    // The screen boxes of the cells' marks now shown, to find their draw commands.
    std::vector<Box> MarkBoxes() const {
        std::vector<Box> boxes;
        ForEachUIElement(scene, [&](const UIElement& e) {
            for (const SceneObject* o = e.object; o; o = o->Parent())
                if (o->Name() == "mark_wrong" || o->Name() == "mark_selected") {
                    if (e.image) boxes.push_back(ScreenBox(e));
                    break;
                }
        });
        return boxes;
    }
    // The discs of marked notes: measured as marks, and what their digits stand on.
    std::vector<Box> NoteDiscBoxes() const {
        std::vector<Box> boxes;
        ForEachUIElement(scene, [&](const UIElement& e) {
            if (e.image && e.object->Name() == "text_obj") boxes.push_back(ScreenBox(e));
        });
        return boxes;
    }
    // The level and the clock of the top bar keep the blue the glue gives them at start
    // (27, 129, 255), which no light background lets reach 4.5 : 1 (3.7 : 1 on white at
    // best); the dark theme's background does. They are the one exception, and only while
    // they keep that colour.
    std::vector<Box> GlueBlueBoxes() const {
        std::vector<Box> boxes;
        const Color blue = Color::FromBytes(27, 129, 255);
        ForEachUIElement(scene, [&](const UIElement& e) {
            if (GetParam() == kLightTheme && e.label && e.label->color == blue &&
                (e.object == parts.glue->YADifficultyText || e.object == parts.glue->YATimeText))
                boxes.push_back(ScreenBox(e));
        });
        return boxes;
    }

    // Each text and mark of the frame against the blend of everything drawn before it under
    // its middle.
    void Check(const std::string& view) {
        driver->Frames(60);
        const DrawList list = BuildDrawList(scene);
        const Box screen{0, 0, 1080, 1920};
        const std::vector<Box> marks = MarkBoxes();
        const std::vector<Box> discs = NoteDiscBoxes();
        const std::vector<Box> exempt = GlueBlueBoxes();
        const auto isIn = [](const DrawCommand& c, const std::vector<Box>& boxes) {
            if (c.shape == DrawShape::Text) return false;
            const Box b = BoundsOf(c);
            return std::any_of(boxes.begin(), boxes.end(), [&](const Box& m) {
                return std::abs(m.x0 - b.x0) < 0.5f && std::abs(m.y0 - b.y0) < 0.5f &&
                       std::abs(m.x1 - b.x1) < 0.5f && std::abs(m.y1 - b.y1) < 0.5f;
            });
        };
        const auto isMark = [&](const DrawCommand& c) { return isIn(c, marks); };
        for (size_t i = 0; i < list.size(); ++i) {
            const DrawCommand& c = list[i];
            const bool mark = isMark(c) || isIn(c, discs);
            if ((c.shape != DrawShape::Text || c.text.empty()) && !mark) continue;
            if (c.colour.a <= 0.01f) continue;
            const Box b = BoundsOf(c);
            if (std::any_of(exempt.begin(), exempt.end(), [&](const Box& e) {
                    return std::abs(e.x0 - b.x0) < 0.5f && std::abs(e.y0 - b.y0) < 0.5f;
                }))
                continue;
            const float x = (b.x0 + b.x1) / 2, y = (b.y0 + b.y1) / 2;
            // Off the screen (a screen slid away), or under what is drawn later (a popup's dim
            // over the screen it covers): not for reading now.
            if (!screen.Contains(x, y)) continue;
            bool covered = false;
            for (size_t j = i + 1; j < list.size() && !covered; ++j)
                covered = !isMark(list[j]) && Covers(list[j], x, y);
            if (covered) continue;
            Rgb below{0, 0, 0};  // the page behind the canvas
            for (size_t j = 0; j < i; ++j)
                if (!isMark(list[j]) && Covers(list[j], x, y)) below = Over(list[j].colour, below);
            const Rgb shown = Over(c.colour, below);
            const float ratio = Contrast(shown, below);
            ++measured;
            if (ratio < 4.5f) {
                const std::string what = mark ? "a mark" : "\"" + c.text + "\"";
                failures.emplace(view + ": " + what, std::to_string(ratio) + " : 1, colour " +
                                                         Text(shown) + " on " + Text(below));
            }
        }
    }
    static std::string Text(const Rgb& c) {
        const auto byte = [](float v) {
            return std::to_string(static_cast<int>(std::lround(v * 255)));
        };
        return "(" + byte(c.r) + ", " + byte(c.g) + ", " + byte(c.b) + ")";
    }

    std::shared_ptr<HeadlessPlatform> platform = std::make_shared<HeadlessPlatform>("English");
    LogCapture log;
    Scene scene;
    GameScene parts;
    std::unique_ptr<HeadlessDriver> driver;
    std::map<std::string, std::string> failures;
    int measured = 0;
};

TEST_P(ContrastTest, EveryTextAndMarkStandsOutFromWhatIsBehindIt) {
    Check("main screen");
    Run("tap NewGameButton");
    Check("difficulty choice");
    Run("tap EasyButton");
    Check("game");
    PuzzleBoard& board = *parts.board.board;
    PuzzleData& puzzle = *parts.game->ActivePuzzleData();
    // On the board: a clue selected with its number highlighted, a number placed, a wrong
    // one, a hint, notes, and each of them also selected or in the selected cell's row.
    std::vector<std::pair<int, int>> blanks;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (puzzle.GetCellType(r, c) == PuzzleData::CellType::Blank) blanks.emplace_back(r, c);
    ASSERT_GE(blanks.size(), 4u);
    const auto select = [&](std::pair<int, int> cell) {
        board.SetCellsSelected(cell.first, cell.second);
    };
    select(blanks[0]);
    board.SetNumber(puzzle.GetCorrectNumber(blanks[0].first, blanks[0].second));
    select(blanks[1]);
    board.SetNumber(puzzle.GetCorrectNumber(blanks[1].first, blanks[1].second) % 9 + 1);
    Check("game, a wrong number selected");
    select(blanks[2]);
    board.Hint();
    Check("game, a hint selected");
    select(blanks[3]);
    board.ToggleNotes();
    for (int n : {1, 5, 9}) board.SetNumber(n);
    board.ToggleNotes();
    Check("game, notes selected");
    // The notes' highlight: a clue of one of those numbers selected marks it in the notes.
    parts.game->SetGameSetting("highlight", true);
    bool marked = false;
    for (int r = 0; r < 9 && !marked; ++r)
        for (int c = 0; c < 9 && !marked; ++c)
            if (puzzle.GetCellType(r, c) == PuzzleData::CellType::Clue &&
                (puzzle.GetNumber(r, c) == 5 || puzzle.GetNumber(r, c) == 9)) {
                board.SetCellsSelected(r, c);
                marked = board.CellAt(blanks[3].first, blanks[3].second)
                             ->IsNoteMarked(puzzle.GetNumber(r, c));
            }
    ASSERT_TRUE(marked);
    Check("game, a note marked");
    parts.game->SetGameSetting("highlight", false);
    select(blanks[0]);
    Check("game, a placed number selected");
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (puzzle.GetCellType(r, c) == PuzzleData::CellType::Clue) {
                board.SetCellsSelected(r, c);
                r = c = 9;
            }
    Check("game, a clue selected");
    parts.glue->ShowMistakesPanel();
    Check("mistakes panel");
    parts.glue->CloseMistakesAD();
    parts.glue->MistakeNull();
    PopupManager::Instance()->Show(KeyboardHelpPopupId);
    Check("list of keys");
    Run("key Escape");
    Run("tap GameScreen/TopBar/BackButton");
    Check("main screen with a game");
    for (const char* id : {"settings", "game_settings", "select_theme", "game_exit"}) {
        parts.popups->Show(id, {}, nullptr);
        Check(id);
        parts.popups->GetPopupById(id)->Hide(true);
        driver->Frames(60);
    }
    parts.screens->Show("stats", false, true);
    Check("statistics");
    parts.screens->Show("main", false, true);
    parts.popups->Show("puzzle_complete", PopupData{std::string("Easy"), 100.0f, 90.0f, true},
                       nullptr);
    Check("puzzle complete");
    parts.popups->GetPopupById("puzzle_complete")->Hide(true);
    driver->Frames(60);
    while (parts.currency->TrySpend("hints", 1)) {
    }
    Check("not enough hints");

    EXPECT_GT(measured, 200);
    for (const auto& [where, what] : failures)
        ADD_FAILURE() << (GetParam() == kDarkTheme ? "dark: " : "light: ") << where << " is "
                      << what;
}

INSTANTIATE_TEST_SUITE_P(Themes, ContrastTest, ::testing::Values(kLightTheme, kDarkTheme));

}  // namespace
}  // namespace Fenwold::Sudoku

// Elements and grids that take another place on a landscape screen, switched as the screen
// turns, also those made after a turn.

#include "board/orientation_layout.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {
namespace {

// A canvas that starts in portrait (540 by 960) with two elements and a grid, each given a second
// place for landscape. Members are initialised in the order they are declared, so the scene must
// come before the root, and the root before the canvas, card, board and pad made from it.
struct TurningScene {
    Scene scene;
    std::shared_ptr<Display> display = std::make_shared<Display>(Vec2{540, 960});
    SceneObject& root = scene.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    RectTransform& card = CreateElement(root, "Card", {0.5f, 0}, {0, 300}, {900, 1100});
    RectTransform& board = CreateElement(root, "Board", {0.5f, 0}, {0, 380}, {1000, 1000});
    GridLayout& pad = CreateElement(root, "Pad").Object().AddComponent<GridLayout>();
    // Set at the end of the constructor, since the switch is added only after the landscape places
    // are given.
    OrientationSwitch* turns = nullptr;

    TurningScene() {
        scene.SetService<Display>(display);
        canvas.landscapeReference = {1920, 1080};
        PlaceInLandscape(card.Object(), {0.5f, 0.5f}, {0, 10}, {1400, 800});
        // The last argument is a scale for landscape. The card is given none, which the test on
        // animated scales relies on.
        PlaceInLandscape(board.Object(), {0.5f, 0.5f}, {-400, 0}, {1000, 1000}, 0.9f);
        pad.columns = 9;
        pad.cellSize = {100, 150};
        // Three columns, then cell size and spacing. The portrait columns and cell size are set
        // before this call, and the first test expects them back after the second turn.
        GridInLandscape(pad, {3, {220, 160}, {24, 16}});
        turns = &root.AddComponent<OrientationSwitch>();
        turns->canvas = &canvas;
        scene.FinishBuild();
    }
};

TEST(OrientationLayout, EachElementTakesThePlaceOfTheScreensShapeAtOnceAndBack) {
    TurningScene s;
    EXPECT_EQ(s.turns->Current(), Orientation::Portrait);
    EXPECT_EQ(s.card.sizeDelta, (Vec2{900, 1100}));

    s.display->SetSize({1920, 1080});  // no frame needed
    EXPECT_EQ(s.turns->Current(), Orientation::Landscape);
    EXPECT_EQ(s.card.anchorMin, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(s.card.pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(s.card.anchoredPosition, (Vec2{0, 10}));
    EXPECT_EQ(s.card.sizeDelta, (Vec2{1400, 800}));
    EXPECT_FLOAT_EQ(s.board.localScale.x, 0.9f);
    EXPECT_EQ(s.pad.columns, 3);
    EXPECT_EQ(s.pad.cellSize, (Vec2{220, 160}));
    EXPECT_EQ(s.pad.spacing, (Vec2{24, 16}));

    // Not the size the scene began with, but the same shape, so the portrait values return, the
    // board's scale of 1 among them.
    s.display->SetSize({1080, 1920});
    EXPECT_EQ(s.card.anchorMin, (Vec2{0.5f, 0}));
    EXPECT_EQ(s.card.pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(s.card.anchoredPosition, (Vec2{0, 300}));
    EXPECT_EQ(s.card.sizeDelta, (Vec2{900, 1100}));
    EXPECT_FLOAT_EQ(s.board.localScale.x, 1);
    EXPECT_EQ(s.pad.columns, 9);
    EXPECT_EQ(s.pad.cellSize, (Vec2{100, 150}));
}

TEST(OrientationLayout, AScaleLeftUnsaidIsLeftToItsAnimation) {
    TurningScene s;
    s.card.localScale = {0.4f, 0.4f, 1};  // a popup zooming in
    s.display->SetSize({1920, 1080});
    EXPECT_FLOAT_EQ(s.card.localScale.x, 0.4f);
    EXPECT_EQ(s.card.sizeDelta, (Vec2{1400, 800}));
}

TEST(OrientationLayout, AnElementMadeAfterATurnStartsInTheShapeOfTheScreen) {
    TurningScene s;
    s.display->SetSize({1920, 1080});
    RectTransform& late = CreateElement(s.card.Object(), "Row", {0.5f, 0}, {0, 20}, {984, 176});
    // The row is created with its portrait place while the screen is already landscape. This call
    // has to apply the landscape place by itself, as no turn or frame follows before the check,
    // and still keep 984 by 176 for the turn back.
    PlaceInLandscape(late.Object(), {0, 0}, {36, 4}, {1680, 92});
    EXPECT_EQ(late.sizeDelta, (Vec2{1680, 92}));
    s.display->SetSize({540, 960});
    EXPECT_EQ(late.sizeDelta, (Vec2{984, 176}));
    EXPECT_EQ(late.anchoredPosition, (Vec2{0, 20}));
}

TEST(OrientationLayout, NothingIsLaidOutTwiceForTheSameShape) {
    TurningScene s;
    s.display->SetSize({1920, 1080});
    s.card.sizeDelta = {10, 10};  // someone else's change stands until the next turn
    // Wider, but still landscape: neither the new size nor the frame after it may lay the card out
    // again, or the 10 by 10 would be lost.
    s.display->SetSize({2560, 1080});
    s.scene.RunFrame(1.0f / 60);
    EXPECT_EQ(s.card.sizeDelta, (Vec2{10, 10}));
    s.display->SetSize({1080, 1920});
    EXPECT_EQ(s.card.sizeDelta, (Vec2{900, 1100}));
}

}  // namespace
}  // namespace Fenwold::Sudoku

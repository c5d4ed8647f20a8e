/*
 * Checks where the grid and vertical layouts put their children, measured as bounds on the canvas.
 * LayoutFixture makes a canvas and a container at its top-left corner, so positions inside the
 * container equal canvas positions until a test moves it. A test sets the layout's fields, runs
 * ApplyLayout or a whole frame, and only then reads the bounds. The expected numbers follow from
 * padding, cell or child size, spacing and alignment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout.h"

namespace Fenwold {
namespace {

struct LayoutFixture {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    LayoutFixture() { canvas.AddComponent<Canvas>(); }

    // A container at the canvas's top-left corner with `count` children.
    std::vector<RectTransform*> Container(Vec2 size, int count, SceneObject*& container) {
        // Hands the container back through the reference parameter, since the return value is
        // already taken by the children.
        container = &CreateElement(canvas, "container", {0, 0}, {0, 0}, size).Object();
        std::vector<RectTransform*> children;
        // The children start centred and 10 by 10, unlike any expected result, so a child that the
        // layout skipped would show up.
        for (int i = 0; i < count; ++i)
            children.push_back(
                &CreateElement(*container, "c" + std::to_string(i), {0.5f, 0.5f}, {}, {10, 10}));
        return children;
    }
};

struct GridCase {
    const char* name;
    Vec2 containerSize;
    Vec2 cellSize, spacing;
    // The values run left, right, top, bottom: {7, 0, 3, 0} puts the first cell at (7, 3).
    Padding padding;
    // With 0 the grid works out the number from its width: 250 holds two cells of 100 with a gap
    // of 10 (210), while a third would need 320.
    int columns;
    Alignment alignment;
    int count;
    std::vector<Vec2> topLefts;  // expected canvas top-left corner of each child
};

TEST(GridLayout, PlacesChildrenLeftToRightThenTopToBottom) {
    // With padding and spacing, columns start at 7, 7 + 40 + 5 = 52 and 97, and the second row at
    // 3 + 30 + 10 = 43. The centred case centres the whole 200 by 200 block, giving 50 on each
    // side; its unfinished last row still starts at the block's left edge.
    const GridCase cases[] = {
        {"nine per row like a board",
         {900, 900},
         {100, 100},
         {},
         {},
         9,
         Alignment::TopLeft,
         11,
         {{0, 0},
          {100, 0},
          {200, 0},
          {300, 0},
          {400, 0},
          {500, 0},
          {600, 0},
          {700, 0},
          {800, 0},
          {0, 100},
          {100, 100}}},
        {"padding and spacing",
         {300, 300},
         {40, 30},
         {5, 10},
         {7, 0, 3, 0},
         3,
         Alignment::TopLeft,
         4,
         {{7, 3}, {52, 3}, {97, 3}, {7, 43}}},
        {"as many as fit",
         {250, 300},
         {100, 50},
         {10, 0},
         {},
         0,
         Alignment::TopLeft,
         3,
         {{0, 0}, {110, 0}, {0, 50}}},
        {"centred block",
         {300, 300},
         {100, 100},
         {},
         {},
         2,
         Alignment::Center,
         3,
         {{50, 50}, {150, 50}, {50, 150}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutFixture f;
        SceneObject* container = nullptr;
        auto children = f.Container(c.containerSize, c.count, container);
        auto& grid = container->AddComponent<GridLayout>();
        grid.cellSize = c.cellSize;
        grid.spacing = c.spacing;
        grid.padding = c.padding;
        grid.columns = c.columns;
        grid.childAlignment = c.alignment;
        // Every case therefore needs at least two children.
        children[1]->pivot = {1, 1};  // the pivot must not move the cell
        ApplyLayout(f.scene);
        for (size_t i = 0; i < children.size(); ++i) {
            const Rect r = children[i]->CanvasBounds();
            EXPECT_NEAR(r.x, c.topLefts[i].x, 1e-3) << "child " << i;
            EXPECT_NEAR(r.y, c.topLefts[i].y, 1e-3) << "child " << i;
            EXPECT_NEAR(r.width, c.cellSize.x, 1e-3);
            EXPECT_NEAR(r.height, c.cellSize.y, 1e-3);
        }
    }
}

TEST(GridLayout, InactiveChildrenTakeNoCellAndNestedGridsUseTheirNewSize) {
    LayoutFixture f;
    SceneObject* container = nullptr;
    auto children = f.Container({200, 200}, 3, container);
    auto& grid = container->AddComponent<GridLayout>();
    grid.cellSize = {100, 100};
    grid.columns = 2;
    // The two children left move up one cell each, so the second child gets the cell at (0, 0).
    children[0]->Object().SetActive(false);
    // The second child is itself a grid: its cells follow the size the outer grid gives it.
    auto& inner = children[1]->Object().AddComponent<GridLayout>();
    inner.cellSize = {50, 50};
    inner.columns = 2;
    RectTransform& note = CreateElement(children[1]->Object(), "note");
    RectTransform& note2 = CreateElement(children[1]->Object(), "note2");
    ApplyLayout(*container);
    EXPECT_EQ(children[1]->CanvasBounds(), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(children[2]->CanvasBounds(), (Rect{100, 0, 100, 100}));
    EXPECT_EQ(note.CanvasBounds(), (Rect{0, 0, 50, 50}));
    EXPECT_EQ(note2.CanvasBounds(), (Rect{50, 0, 50, 50}));

    // Both the container and the cell size change, so stale positions would show. The inner grid
    // starts at 300, putting note2 at 300 + 50 = 350, and the next outer cell starts at 300 + 80 =
    // 380.
    container->GetComponent<RectTransform>()->anchoredPosition = {300, 0};
    grid.cellSize = {80, 80};
    f.scene.RunFrame(0.016f);  // the canvas lays itself out after each frame
    EXPECT_EQ(note2.CanvasBounds(), (Rect{350, 0, 50, 50}));
    EXPECT_EQ(children[2]->CanvasBounds(), (Rect{380, 0, 80, 80}));
}

TEST(VerticalLayout, StacksChildrenKeepingTheirHeights) {
    LayoutFixture f;
    SceneObject* container = nullptr;
    auto children = f.Container({400, 1000}, 3, container);
    auto& list = container->AddComponent<VerticalLayout>();
    // The width becomes 400 - 10 - 20 = 370. Tops are 5, then 5 + 100 + 8 = 113, then 113 + 60 + 8
    // = 181.
    list.padding = {10, 20, 5, 0};
    list.spacing = 8;
    children[0]->sizeDelta = {50, 100};
    children[1]->sizeDelta = {50, 60};
    children[2]->sizeDelta = {50, 40};
    // A pivot at the bottom-left must not shift the child; the layout has to allow for it.
    children[2]->pivot = {0, 1};
    ApplyLayout(f.scene);
    EXPECT_EQ(children[0]->CanvasBounds(), (Rect{10, 5, 370, 100}));
    EXPECT_EQ(children[1]->CanvasBounds(), (Rect{10, 113, 370, 60}));
    EXPECT_EQ(children[2]->CanvasBounds(), (Rect{10, 181, 370, 40}));

    list.stretchWidth = false;
    list.childAlignment = Alignment::Right;
    // The stretched pass made the children 370 wide, so they get a width of their own again. Right
    // alignment then puts the left edge at 400 - 20 - 50 = 330 and leaves the tops where they
    // were.
    for (RectTransform* rt : children) rt->sizeDelta.x = 50;
    ApplyLayout(f.scene);
    EXPECT_EQ(children[1]->CanvasBounds(), (Rect{330, 113, 50, 60}));
    // This matters because the canvas lays itself out after each frame, so even a small shift per
    // pass would add up.
    ApplyLayout(f.scene);  // laying out again changes nothing
    EXPECT_EQ(children[1]->CanvasBounds(), (Rect{330, 113, 50, 60}));
}

}  // namespace
}  // namespace Fenwold

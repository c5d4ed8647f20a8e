// What the window adds to the game's picture and how it redraws it: the full-screen exit
// button a mouse finds, and the part of the picture a new draw list changes.

#include <gtest/gtest.h>

#include "platform/sdl/draw_damage.h"
#include "platform/sdl/full_screen_exit.h"

namespace Fenwold {
namespace {

TEST(FullScreenExit, AMovingMouseFindsItInFullScreenAndAClickOnItLeaves) {
    FullScreenExit exit;
    exit.SetWindow(1920, 1);
    const float x = 1920 - FullScreenExit::MarginPoints - FullScreenExit::SizePoints / 2;
    const float y = FullScreenExit::MarginPoints + FullScreenExit::SizePoints / 2;
    exit.MouseMoved(x, y, 100);
    EXPECT_FALSE(exit.Visible(100));  // not in a window
    EXPECT_FALSE(exit.TakesClick(true, x, y, 100));

    exit.SetFullScreen(true);
    EXPECT_FALSE(exit.Visible(200));  // until the mouse moves
    exit.MouseMoved(900, 500, 1000);
    EXPECT_TRUE(exit.Visible(1000));
    EXPECT_FALSE(exit.Hovered(1000));
    EXPECT_FALSE(exit.Visible(1000 + FullScreenExit::ShownForMs));  // the mouse rested
    DrawList list;
    exit.AppendTo(list, 1000 + FullScreenExit::ShownForMs);
    EXPECT_TRUE(list.empty());

    // A click elsewhere is the game's; on the button it is the window's and leaves.
    exit.MouseMoved(900, 500, 5000);
    EXPECT_FALSE(exit.TakesClick(true, 900, 500, 5000));
    EXPECT_FALSE(exit.TakesClick(false, 900, 500, 5000));
    exit.MouseMoved(x, y, 6000);
    EXPECT_TRUE(exit.Hovered(6000));
    EXPECT_TRUE(exit.Visible(60000));  // shown while the mouse rests on it
    exit.AppendTo(list, 6000);
    ASSERT_FALSE(list.empty());
    EXPECT_FLOAT_EQ(list.front().transform.tx,
                    1920 - FullScreenExit::MarginPoints - FullScreenExit::SizePoints);
    EXPECT_TRUE(exit.TakesClick(true, x, y, 6000));
    EXPECT_FALSE(exit.LeaveRequested());  // the press alone does not leave
    EXPECT_TRUE(exit.TakesClick(false, x, y, 6100));
    EXPECT_TRUE(exit.LeaveRequested());
    EXPECT_FALSE(exit.LeaveRequested());  // once

    // Pressed on it and let go elsewhere: taken, but no leave.
    EXPECT_TRUE(exit.TakesClick(true, x, y, 6200));
    EXPECT_TRUE(exit.TakesClick(false, 900, 500, 6300));
    EXPECT_FALSE(exit.LeaveRequested());

    exit.SetFullScreen(false);
    EXPECT_FALSE(exit.Visible(6300));
}

TEST(FullScreenExit, ItIsDrawnInDrawablePixels) {
    FullScreenExit exit;
    exit.SetWindow(1000, 2);  // a 2000-pixel-wide drawable
    exit.SetFullScreen(true);
    exit.MouseMoved(10, 10, 0);
    DrawList list;
    exit.AppendTo(list, 0);
    ASSERT_FALSE(list.empty());
    EXPECT_FLOAT_EQ(list.front().width, 2 * FullScreenExit::SizePoints);
    EXPECT_FLOAT_EQ(list.front().transform.tx,
                    2 * (1000 - FullScreenExit::MarginPoints - FullScreenExit::SizePoints));
}

DrawCommand Box(float x, float y, float w, float h) {
    DrawCommand c;
    c.transform.tx = x;
    c.transform.ty = y;
    c.width = w;
    c.height = h;
    return c;
}

TEST(DrawDamage, OnlyWhatChangedIsRedrawn) {
    DrawCommand clock = Box(100, 50, 200, 60);
    clock.shape = DrawShape::Text;
    clock.text = "00:15";
    clock.fontSize = 40;
    const DrawList before{Box(0, 0, 1000, 1000), clock, Box(500, 500, 100, 100)};
    DrawList after = before;
    const auto same = DamagedArea(before, after);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->w * same->h, 0);

    after[1].text = "00:16";
    const auto tick = DamagedArea(before, after);
    ASSERT_TRUE(tick);
    // The label's rectangle with a line's height round it for glyphs, and the edge margin.
    EXPECT_EQ(tick->x, 100 - 40 - 2);
    EXPECT_EQ(tick->y, 50 - 40 - 2);
    EXPECT_EQ(tick->w, 200 + 2 * 42);
    EXPECT_EQ(tick->h, 60 + 2 * 42);

    // A shape that moved: where it was and where it is.
    after = before;
    after[2].transform.tx = 800;
    const auto moved = DamagedArea(before, after);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->x, 498);
    EXPECT_EQ(moved->w, 800 + 100 + 2 - 498);

    // Another number or order of commands: everything is drawn.
    after = before;
    after.push_back(Box(0, 0, 10, 10));
    EXPECT_FALSE(DamagedArea(before, after));
    after = before;
    after[2].shape = DrawShape::Ellipse;
    EXPECT_FALSE(DamagedArea(before, after));
}

TEST(DrawDamage, ARotatedCommandCoversItsTurnedCorners) {
    DrawCommand c = Box(0, 0, 100, 20);
    c.transform = {0, 1, -1, 0, 50, 10};  // a quarter turn about the origin, moved
    const SDL_Rect r = CommandBounds(c);
    EXPECT_EQ(r.x, 50 - 20 - 2);
    EXPECT_EQ(r.y, 10 - 2);
    EXPECT_EQ(r.w, 20 + 4);
    EXPECT_EQ(r.h, 100 + 4);
}

}  // namespace
}  // namespace Fenwold

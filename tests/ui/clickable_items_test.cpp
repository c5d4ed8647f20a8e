/*
 * Drives list items and link buttons with taps in a small real scene. The fixture builds a canvas
 * with an event system and a fake platform; a tap goes in as pointer input, reaches a Button
 * during the frame and from there the component under test. Results are read from handlers,
 * captured log lines and the addresses the fake platform recorded. Items have to run one frame
 * first, because they look for their buttons when they start.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "ui/clickable_list_item.h"
#include "ui/open_link_button.h"

namespace Fenwold {
namespace {

struct ItemFixture {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    ItemFixture() {
        canvas.AddComponent<Canvas>();
        scene.SetService<Platform>(platform);
        EventSystem::Install(scene);
    }
    // The Image gives the element something to be hit by a tap; the size is 100 by 100, so an
    // element placed at {200, 0} is tapped at {250, 50}.
    SceneObject& Element(const std::string& name, Vec2 at, bool withButton) {
        SceneObject& o = CreateElement(canvas, name, {0, 0}, at, {100, 100}).Object();
        o.AddComponent<Image>();
        if (withButton) o.AddComponent<Button>();
        return o;
    }
    // Both events are queued before the frame runs, so press and release are handled within a
    // single frame.
    void Tap(Vec2 at) {
        scene.GetInput().PushPointer({PointerEvent::Kind::Down, at.x, at.y, 0});
        scene.GetInput().PushPointer({PointerEvent::Kind::Up, at.x, at.y, 0});
        scene.RunFrame(0.016f);
    }
};

TEST(ClickableListItem, ATapReportsTheItemsIndexAndData) {
    ItemFixture f;
    auto& cell = f.Element("cell", {0, 0}, true).AddComponent<ClickableListItem>();
    cell.Index = 7;
    cell.Data = std::pair<int, int>{2, 3};
    std::vector<std::string> seen;
    cell.OnListItemClicked = [&](int index, const std::any& data) {
        // any_cast needs the exact stored type and throws std::bad_any_cast otherwise, so Data is
        // filled with a std::pair<int, int> above.
        const auto [row, col] = std::any_cast<std::pair<int, int>>(data);
        seen.push_back(std::to_string(index) + ":" + std::to_string(row) + "," +
                       std::to_string(col));
    };
    // Its button may live elsewhere; that one is listened to.
    SceneObject& other = f.Element("other", {200, 0}, true);
    auto& remote = f.Element("remote", {400, 0}, false).AddComponent<ClickableListItem>();
    remote.uiButton = other.GetComponent<Button>();
    remote.Index = 1;
    remote.OnListItemClicked = [&](int index, const std::any&) {
        seen.push_back("remote " + std::to_string(index));
    };
    f.scene.RunFrame(0.016f);  // items start and find their buttons
    f.Tap({50, 50});
    f.Tap({250, 50});
    f.Tap({450, 50});  // the remote item's own element has no button
    EXPECT_EQ(seen, (std::vector<std::string>{"7:2,3", "remote 1"}));
    EXPECT_EQ(cell.UIButton(), cell.GetComponent<Button>());
}

TEST(ClickableListItem, WithoutHandlerOrButtonItSaysSoAndReportsNothing) {
    ItemFixture f;
    f.Element("quiet", {0, 0}, true).AddComponent<ClickableListItem>();
    auto& bare = f.Element("bare", {200, 0}, false).AddComponent<ClickableListItem>();
    int reported = 0;
    bare.OnListItemClicked = [&](int, const std::any&) { ++reported; };
    // Capturing starts before the first frame, as the missing button is reported when the item
    // starts.
    LogCapture log;
    f.scene.RunFrame(0.016f);
    EXPECT_TRUE(log.Contains("[ClickableListItem] bare has no button."));
    f.Tap({50, 50});
    f.Tap({250, 50});
    EXPECT_TRUE(
        log.Contains("[ClickableListItem] OnListItemClicked has not been set on object quiet"));
    EXPECT_EQ(reported, 0);
}

TEST(OpenLinkButton, OpensOnlyTheAddressSetWithTheScene) {
    ItemFixture f;
    auto& link = f.Element("privacy", {0, 0}, true).AddComponent<OpenLinkButton>();
    link.url = "https://example.org/privacy";
    auto& unset = f.Element("unset", {200, 0}, true).AddComponent<OpenLinkButton>();
    f.scene.RunFrame(0.016f);
    f.Tap({50, 50});
    LogCapture log;
    // The press itself is accepted, although it leads only to a log line and opens nothing.
    EXPECT_TRUE(unset.GetComponent<Button>()->Press());
    EXPECT_EQ(f.platform->openedUrls, (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_TRUE(log.Contains("[OpenLinkButton] No web address is set on unset"));
}

}  // namespace
}  // namespace Fenwold

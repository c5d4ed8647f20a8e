/*
 * Checks that SafeAreaAdsRefresh puts the offsets of a SafeAreaView right again when
 * advertisements are initialised or removed. The objects are created after Start but before the
 * first frames, so that the refresh is already there when OnInitialized is raised.
 */
#include "ads/safe_area_ads_refresh.h"

#include <gtest/gtest.h>

#include "ads/ads_test_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/rect_transform.h"
#include "ui/safe_area_view.h"

namespace Fenwold {
namespace {

TEST(SafeAreaAdsRefresh, SafeAreaViewsAreSetRightWhenAdsInitialiseOrAreRemoved) {
    testing::AdsScene s;
    s.Start();
    auto display = std::make_shared<Display>(Vec2{540, 960});  // canvas scale 0.5
    display->SetSafeArea({0, 40, 540, 900});                   // 40 px on top, 20 px below
    s.scene->SetService(display);
    SceneObject& canvas = s.scene->CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    auto& view = CreateFilling(canvas, "screen").Object().AddComponent<SafeAreaView>();
    s.scene->CreateObject("refresh").AddComponent<SafeAreaAdsRefresh>();
    // Clears the inset, so that finding it again later can be credited to the refresh.
    const auto disturb = [&] { view.RectT().SetOffsetMin({0, 0}); };

    disturb();
    s.Frames(3);  // the start-up ends with OnInitialized
    ASSERT_TRUE(MobileAdsManager::IsInitialized());
    // Pixels are divided by the canvas scale: 40 / 0.5 gives 80 at the top, and 20 / 0.5 gives 40
    // at the bottom, negative because it points inwards.
    EXPECT_FLOAT_EQ(view.RectT().OffsetMin().y, 80);
    EXPECT_FLOAT_EQ(view.RectT().OffsetMax().y, -40);

    disturb();
    // No frame follows, so the refresh has to happen within the call.
    s.ads->RemoveAds();
    EXPECT_FLOAT_EQ(view.RectT().OffsetMin().y, 80);
}

}  // namespace
}  // namespace Fenwold

// The store notice in the game scene during play: a store that stops saving is said once
// for each kind of trouble, in the device's language, and the strip goes after its time.

#include "app/store_notice.h"

#include <gtest/gtest.h>

#include "app/game_scene.h"
#include "app/headless_driver.h"
#include "app/headless_platform.h"
#include "engine/audio.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "texts/store_notice_texts.h"

namespace Fenwold::Sudoku {
namespace {

class StoreNoticeInPlay : public ::testing::Test {
protected:
    StoreNoticeInPlay() {
        scene.SetService<PreferenceStore>(store);
        scene.SetService<Platform>(platform);
        scene.SetService(std::make_shared<AudioOutput>());
        EventSystem::Install(scene);
        BuildGameScene(scene, DefaultSceneConfig());
        driver = std::make_unique<HeadlessDriver>(scene, *platform, HeadlessOptions{});
        driver->Frames(2);
        notice = scene.FindByName("StoreNotice")->GetComponent<StoreNotice>();
    }
    std::string Shown() const { return notice->IsShown() ? notice->message->text : ""; }
    void Seconds(float seconds) { driver->Frames(static_cast<int>(seconds * 60) + 1); }

    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<HeadlessPlatform> platform = std::make_shared<HeadlessPlatform>("Russian");
    Scene scene;
    std::unique_ptr<HeadlessDriver> driver;
    StoreNotice* notice = nullptr;
};

TEST_F(StoreNoticeInPlay, EachTroubleIsSaidOnceAndTheStripGoesAfterItsTime) {
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsShown());
    // A refusal between two saves that went through is still said.
    store->troubles.Set(StoreTrouble::Full);
    store->troubles.Set(StoreTrouble::None);
    driver->Frames(1);
    EXPECT_EQ(Shown(), StoreTroubleText(TextSet::Russian, StoreTrouble::Full));
    Seconds(StoreNotice::ShowSeconds);
    EXPECT_FALSE(notice->IsShown());
    store->troubles.Set(StoreTrouble::Full);  // the same trouble again: not said again
    driver->Frames(1);
    EXPECT_FALSE(notice->IsShown());

    store->troubles.Set(StoreTrouble::Stopped);
    driver->Frames(1);
    EXPECT_EQ(Shown(), StoreTroubleText(TextSet::Russian, StoreTrouble::Stopped));
    notice->button->onClick.Invoke();  // a tap puts it away
    EXPECT_FALSE(notice->IsShown());
}

}  // namespace
}  // namespace Fenwold::Sudoku

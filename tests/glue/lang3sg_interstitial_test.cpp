/*
 * Runs Lang3SG together with YaInterstitial, so a request travels from the game through the
 * placement to the ad service, and the closing of the ad travels back. The recording service
 * stands at the far end: its call list shows what was asked, and the tests fire its callbacks by
 * hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ads/recording_ad_services.h"
#include "ads/ya_interstitial.h"
#include "board/puzzle_board_cell.h"
#include "lang_test_scene.h"

namespace Fenwold::Sudoku {
namespace {

using testing::LangScene;

// Lang3SG with the real interstitial placement on "YaADS" and a recording ad service.
struct InterstitialScene {
    LangScene s{"English", false};
    std::shared_ptr<RecordingAdvertisingService> service =
        std::make_shared<RecordingAdvertisingService>();
    YaInterstitial& placement = s.scene.CreateObject("YaADS").AddComponent<YaInterstitial>();
    PuzzleBoardCell& cell = s.AddCell();
    std::shared_ptr<RecordingInterstitial> ad;

    InterstitialScene() {
        s.scene.SetService<AdvertisingService>(service);
        // The way back: closing the ad reaches Lang3SG through this object.
        placement.Lang3S = &s.root;
        s.Start();
        s.Frames(1);  // the placement asks for its first advertisement
        ad = service->MakeInterstitial();
        // Hands the placement a loaded ad, so that a later request has something to show.
        service->loaders.at(0)->OnAdLoaded.Invoke(ad);
    }
    int Shows() const {
        return static_cast<int>(
            std::count(service->calls->begin(), service->calls->end(), "interstitial.Show"));
    }
};

TEST(Lang3SGInterstitial, TheContinueAfterTheLimitEndsWhenTheAdvertisementCloses) {
    InterstitialScene t;
    // Three wrong drawings take the counter to 3/3 and open the panel.
    for (int i = 0; i < 3; ++i) t.cell.SetTextIncorrect();
    ASSERT_TRUE(t.s.lang.MistakesAD->ActiveSelf());
    t.s.lang.OnRewardedCrazyMistake();
    EXPECT_EQ(t.Shows(), 1);
    // Showing the ad alone changes nothing; the count is cleared only on dismissal.
    EXPECT_EQ(t.s.CounterText(), "3/3");
    t.ad->OnAdDismissed.Invoke();
    EXPECT_EQ(Lang3SG::ReAD, "");
    EXPECT_EQ(PuzzleBoardCell::Mistake, 0);
    EXPECT_EQ(t.s.CounterText(), "0/3");
    EXPECT_FALSE(t.s.lang.MistakesAD->ActiveSelf());
    EXPECT_TRUE(t.s.lang.Mistake->ActiveSelf());
    EXPECT_TRUE(t.s.lang.ContinueButton->ActiveSelf());
}

TEST(Lang3SGInterstitial, TheHintAndPacedRequestsReachThePlacement) {
    InterstitialScene t;
    t.s.lang.OnRewardedCrazy();  // no cell selected yet: blank
    EXPECT_EQ(t.Shows(), 1);
    t.s.scene.RunFrame(61);
    t.s.lang.ShowInterstitialCrazy();
    EXPECT_EQ(t.Shows(), 2);
}

}  // namespace
}  // namespace Fenwold::Sudoku

/*
 * Drives the interstitial placement through load, show and close against a recording service, with
 * the test playing the advertising network. A loaded advertisement is kept until it is shown. Its
 * closing either completes a continue pending on the glue object or places a hint in the selected
 * cell, after which the advertisement is destroyed and another requested. The scene starts with
 * one hint and a blank selected cell, so the cell type, the hint count and the continue count
 * together tell which reward was given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ya_test_scene.h"

namespace Fenwold {
namespace {

using Calls = std::vector<std::string>;
using CellType = Sudoku::PuzzleData::CellType;
using testing::YaScene;

// A started scene whose placement holds a delivered advertisement.
struct LoadedScene : YaScene {
    std::shared_ptr<RecordingInterstitial> ad;

    // Clears the calls made by creation and start, so that a test sees only what its own steps
    // cause.
    LoadedScene() {
        Start();
        ad = Deliver();
        recording->calls->clear();
    }
    // Also used for later advertisements: the placement makes a single loader and reuses it, so
    // index 0 stays right for each delivery.
    std::shared_ptr<RecordingInterstitial> Deliver() {
        auto made = recording->MakeInterstitial();
        recording->loaders.at(0)->OnAdLoaded.Invoke(made);
        return made;
    }
    Calls TakeCalls() { return std::exchange(*recording->calls, {}); }
};

TEST(YaInterstitial, OneLoaderIsMadeOnCreationAndTheStartLoadsTheAdUnit) {
    YaScene s;
    s.Start();
    // The extra frames would reveal a request repeated per frame. The recording loader does not
    // answer by itself, so the placement stays empty.
    for (int i = 0; i < 5; ++i) s.Frame();
    EXPECT_EQ(*s.recording->calls,
              (Calls{"CreateInterstitialAdLoader", "SetAgeRestrictedUser(true)",
                     "loader.LoadAd(R-M-000001-2)"}));
    EXPECT_EQ(s.placement->interstitial, nullptr);
}

TEST(YaInterstitial, ShowWithNothingLoadedDoesNothingAndKeepsAPendingContinue) {
    YaScene s;
    s.Start();
    // This exact text marks a continue as pending. A show without an advertisement must leave it
    // for a later one to complete.
    s.glue->ReAD = "mistake";
    s.recording->calls->clear();
    s.placement->ShowInterstitial();
    EXPECT_TRUE(s.recording->calls->empty());
    EXPECT_EQ(s.glue->ReAD, "mistake");
    EXPECT_EQ(s.Hints(), 1);
}

TEST(YaInterstitial, AFailedLoadIsNotRetriedAndLeavesEveryShowWithoutEffect) {
    YaScene s;
    s.Start();
    s.recording->calls->clear();
    s.recording->loaders.at(0)->OnAdFailedToLoad.Invoke({3, "no fill"});
    for (int i = 0; i < 5; ++i) s.Frame(10);
    s.placement->ShowInterstitial();
    EXPECT_TRUE(s.recording->calls->empty());
    EXPECT_EQ(s.SelectedCellType(), CellType::Blank);
}

TEST(YaInterstitial, AClosedAdvertisementEarnsTheContinueWhenPendingElseAHint) {
    struct Case {
        const char* reAD;
        int continues;
        CellType cell;
        int hintsLeft;
    };
    // Only the exact mark leads to a continue, which leaves the cell blank and the hint unspent
    // (1). Any other text, empty or not, falls through to the hint: the cell changes and the count
    // goes from 1 to 0.
    const Case cases[] = {
        {"mistake", 1, CellType::Blank, 1},
        {"", 0, CellType::Hint, 0},
        {"other", 0, CellType::Hint, 0},
    };
    for (const Case& c : cases) {
        LoadedScene s;
        s.glue->ReAD = c.reAD;
        s.placement->ShowInterstitial();
        EXPECT_EQ(s.TakeCalls(), (Calls{"interstitial.Show"})) << c.reAD;
        s.ad->OnAdShown.Invoke();
        s.ad->OnAdImpression.Invoke({"seen"});
        s.ad->OnAdClicked.Invoke();
        EXPECT_EQ(s.SelectedCellType(), CellType::Blank) << "nothing is earned before the close";
        s.ad->OnAdDismissed.Invoke();
        EXPECT_EQ(s.glue->continues, c.continues) << c.reAD;
        EXPECT_EQ(s.SelectedCellType(), c.cell) << c.reAD;
        EXPECT_EQ(s.Hints(), c.hintsLeft) << c.reAD;
        // The closed one is released and the next one requested.
        EXPECT_EQ(s.TakeCalls(), (Calls{"interstitial.Destroy", "SetAgeRestrictedUser(true)",
                                        "loader.LoadAd(R-M-000001-2)"}))
            << c.reAD;
        // Empty until the loader delivers again, so a show in between does nothing.
        EXPECT_EQ(s.placement->interstitial, nullptr);
    }
}

TEST(YaInterstitial, AfterTheContinueTheNextClosureEarnsAHintAgain) {
    LoadedScene s;
    s.glue->ReAD = "mistake";
    s.placement->ShowInterstitial();
    s.ad->OnAdDismissed.Invoke();
    ASSERT_EQ(s.glue->continues, 1);
    ASSERT_EQ(s.SelectedCellType(), CellType::Blank);
    // The continue cleared the mark, so closing this second advertisement has to give the hint
    // instead.
    auto next = s.Deliver();
    EXPECT_EQ(s.placement->interstitial, next);
    // Asked the way the glue component asks: by the placement interface on "YaADS".
    auto* asked = s.scene.FindByName("YaADS")->GetComponent<Sudoku::InterstitialPlacement>();
    ASSERT_NE(asked, nullptr);
    asked->ShowInterstitial();
    next->OnAdDismissed.Invoke();
    EXPECT_EQ(s.glue->continues, 1);
    EXPECT_EQ(s.SelectedCellType(), CellType::Hint);
}

TEST(YaInterstitial, AFailedShowEarnsTheSameButKeepsTheAdvertisement) {
    for (const char* reAD : {"mistake", ""}) {
        LoadedScene s;
        s.glue->ReAD = reAD;
        s.placement->ShowInterstitial();
        s.TakeCalls();
        s.ad->OnAdFailedToShow.Invoke({1, "cannot show"});
        EXPECT_EQ(s.glue->continues, std::string(reAD) == "mistake" ? 1 : 0);
        EXPECT_EQ(s.SelectedCellType(),
                  std::string(reAD) == "mistake" ? CellType::Blank : CellType::Hint);
        EXPECT_TRUE(s.TakeCalls().empty()) << "nothing destroyed, nothing requested";
        // The advertisement was not consumed, so it stays in place and can be shown again without
        // a new load.
        EXPECT_EQ(s.placement->interstitial, s.ad);
    }
}

TEST(YaInterstitial, ASecondShowAfterAFailureRunsEveryHandlerTwice) {
    LoadedScene s;
    s.glue->ReAD = "mistake";
    s.placement->ShowInterstitial();
    s.ad->OnAdFailedToShow.Invoke({1, "cannot show"});
    ASSERT_EQ(s.glue->continues, 1);
    s.glue->ReAD = "mistake";  // the player hit the limit again
    s.placement->ShowInterstitial();
    s.TakeCalls();
    s.ad->OnAdDismissed.Invoke();
    // The first handler completes the continue, the second finds none pending and hints.
    EXPECT_EQ(s.glue->continues, 2);
    EXPECT_EQ(s.SelectedCellType(), CellType::Hint);
    EXPECT_EQ(s.Hints(), 0);
    // One destroy but two loads: the first handler has already let the advertisement go when the
    // second runs, and each handler sends its own request.
    EXPECT_EQ(s.TakeCalls(), (Calls{"interstitial.Destroy", "SetAgeRestrictedUser(true)",
                                    "loader.LoadAd(R-M-000001-2)", "SetAgeRestrictedUser(true)",
                                    "loader.LoadAd(R-M-000001-2)"}));
}

TEST(YaInterstitial, WithNoHintLeftTheClosurePlacesNothing) {
    LoadedScene s;
    // Takes the starting balance from 1 to 0, so the hint path is reached with nothing to spend.
    s.currency->Give("hints", -1);
    s.placement->ShowInterstitial();
    s.ad->OnAdDismissed.Invoke();
    EXPECT_EQ(s.SelectedCellType(), CellType::Blank);
    EXPECT_EQ(s.Hints(), 0);
}

TEST(YaInterstitial, MissingObjectsMakeTheRewardDoNothingButTheNextAdIsStillRequested) {
    LoadedScene s;
    // Removes both reward targets, the glue by its pointer and the board by the name it is looked
    // up under. Requesting the next advertisement must not depend on either.
    s.placement->Lang3S = nullptr;
    s.glue->ReAD = "mistake";
    s.board->Object().SetName("Board");  // no longer found as "PuzzleBoard"
    s.placement->ShowInterstitial();
    s.TakeCalls();
    s.ad->OnAdDismissed.Invoke();
    EXPECT_EQ(s.glue->continues, 0);
    EXPECT_EQ(s.SelectedCellType(), CellType::Blank);
    EXPECT_EQ(s.TakeCalls(), (Calls{"interstitial.Destroy", "SetAgeRestrictedUser(true)",
                                    "loader.LoadAd(R-M-000001-2)"}));
}

TEST(YaInterstitial, EventsOfAnAdvertisementThatOutlivesThePlacementDoNothing) {
    LoadedScene s;
    s.placement->ShowInterstitial();
    s.scene.Destroy(s.placement->Object());
    // Destruction takes effect at the end of a frame, so the late events are fired after one. The
    // test's own pointer keeps the advertisement alive beyond the placement.
    s.Frame();
    s.ad->OnAdDismissed.Invoke();
    s.ad->OnAdFailedToShow.Invoke({1, "late"});
    EXPECT_EQ(s.SelectedCellType(), CellType::Blank);
}

TEST(YaInterstitial, WithoutAnAdvertisingServiceNothingHappens) {
    YaScene s;
    // Taken away after the components were added but before the build is finished. The null loader
    // below shows that it is made during the build and not when the component is added.
    s.scene.SetService<AdvertisingService>(nullptr);
    s.Start();
    s.placement->RequestInterstitial();
    s.placement->ShowInterstitial();
    EXPECT_EQ(s.placement->interstitialAdLoader, nullptr);
    EXPECT_TRUE(s.recording->calls->empty());
}

}  // namespace
}  // namespace Fenwold

/*
 * Sends requests to the advertisement manager inside a whole scene, in three situations: before it
 * is initialised, with the game's handlers, which never initialise, and with a scripted handler
 * that can. The first two share a table of requests with their expected log lines. In the third,
 * the fixture installs the handler before the start-up frames; the tests then play the network's
 * part by raising events on it and compare what the manager passes on. Settings, stored values and
 * configure must be set before Start, which builds the scene from them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ads_test_scene.h"
#include "engine/log.h"

namespace Fenwold {
namespace {

using testing::AdsScene;
using testing::ScriptedHandler;

// Every request of the manager, named for the tables below.
struct RequestCase {
    const char* name;
    std::function<bool(MobileAdsManager&)> run;  // false for requests without an answer
    std::vector<std::string> messages;           // once initialised, with the game's handlers
};

// A show request logs its attempt before the refusal and so lists two lines, where load and hide
// list one. The tag in brackets is the network id that the scene's settings give to all three
// kinds.
std::vector<RequestCase> AllRequests() {
    const std::string notInit = "network handler has not been initialized";
    return {
        {"LoadBannerAd",
         [](MobileAdsManager& m) {
             m.LoadBannerAd();
             return false;
         },
         {"[AppUnit] Cannot pre-load banner ad, " + notInit}},
        {"ShowBannerAd",
         [](MobileAdsManager& m) {
             m.ShowBannerAd();
             return false;
         },
         {"[AppUnit] Showing banner ad", "[AppUnit] Cannot show banner ad, " + notInit}},
        {"HideBannerAd",
         [](MobileAdsManager& m) {
             m.HideBannerAd();
             return false;
         },
         {"[AppUnit] Cannot hide banner ad, " + notInit}},
        {"LoadInterstitialAd",
         [](MobileAdsManager& m) { return m.LoadInterstitialAd(); },
         {"[AppUnit] Cannot pre-load interstitial ad, " + notInit}},
        {"ShowInterstitialAd",
         [](MobileAdsManager& m) { return m.ShowInterstitialAd(); },
         {"[AppUnit] Showing interstitial ad",
          "[AppUnit] Cannot show interstitial ad, " + notInit}},
        {"LoadRewardAd",
         [](MobileAdsManager& m) { return m.LoadRewardAd(); },
         {"[AppUnit] Cannot pre-load reward ad, " + notInit}},
        {"ShowRewardAd",
         [](MobileAdsManager& m) { return m.ShowRewardAd(); },
         {"[AppUnit] Showing reward ad", "[AppUnit] Cannot show reward ad, " + notInit}},
    };
}

// Leaves out the levels so that a whole log can be compared with a plain list, which also catches
// extra or reordered lines.
std::vector<std::string> Texts(const LogCapture& log) {
    std::vector<std::string> texts;
    for (const LogMessage& m : log.Messages()) texts.push_back(m.text);
    return texts;
}

TEST(MobileAdsRequests, BeforeInitialisationEveryRequestIsRefusedSilently) {
    AdsScene s;
    s.web->hold = true;  // the probe never answers
    s.StartAndSettle();
    for (const RequestCase& c : AllRequests()) {
        // Opened anew for each request and after the start-up, so it holds nothing but what this
        // request logged.
        LogCapture log;
        EXPECT_FALSE(c.run(*s.ads)) << c.name;
        EXPECT_TRUE(Texts(log).empty()) << c.name;
    }
    // A refused request must leave its closed callback uncalled; if it ran, FAIL would mark the
    // test as failed.
    EXPECT_FALSE(s.ads->ShowInterstitialAd([] { FAIL() << "no advertisement was shown"; }));
}

TEST(MobileAdsRequests, TheGamesHandlersNeverInitialiseSoEveryRequestEndsThere) {
    AdsScene s;
    s.StartAndSettle();
    // The manager itself is initialised here although its handler is not, so the refusals below
    // come from a later check than in the test above.
    ASSERT_TRUE(MobileAdsManager::IsInitialized());
    for (const RequestCase& c : AllRequests()) {
        LogCapture log;
        EXPECT_FALSE(c.run(*s.ads)) << c.name;
        EXPECT_EQ(Texts(log), c.messages) << c.name;
        const auto messages = log.Messages();
        ASSERT_FALSE(messages.empty());
        // The refusal comes last and must be an Error; for show requests a line announcing the
        // attempt stands before it.
        EXPECT_EQ(messages.back().level, LogLevel::Error) << c.name;
    }
    EXPECT_EQ(s.ads->InterstitialAdState(), AdState::None);
    EXPECT_EQ(s.ads->GetBannerHeightInPixels(), 0);
    EXPECT_EQ(s.ads->GetBannerPosition(),
              BannerPosition::Top);  // from the first network's settings
}

TEST(MobileAdsRequests, TheGameManagerFindsItsInterstitialCallAndIsRefused) {
    AdsScene s;
    s.StartAndSettle();
    auto* api = s.scene->FindComponent<Sudoku::InterstitialAdApi>();
    // The component is looked up by its interface, so the manager's pointer is cast to that
    // interface before the two are compared.
    ASSERT_EQ(api, static_cast<Sudoku::InterstitialAdApi*>(s.ads));
    LogCapture log;
    EXPECT_FALSE(api->ShowInterstitialAd());
    EXPECT_TRUE(log.Contains(
        "[AppUnit] Cannot show interstitial ad, network handler has not been initialized"));
}

TEST(MobileAdsRequests, UnknownNetworkIdsGetNoHandlerAndNoneDisablesAKind) {
    // Opened before the scene starts, because the messages about handlers are written during the
    // start-up.
    LogCapture log;
    AdsScene s;
    // The ids are for banner, interstitial and reward, in that order. None and Mystery yield no
    // handler, which leaves GamePlacement's as the only one.
    s.settings.androidSettings = {"None", "Mystery", "GamePlacement"};
    s.StartAndSettle();
    EXPECT_TRUE(
        log.Contains("[MobileAdsManager] Could not create interstitial AdNetworkHandler: Unknown "
                     "ad network id: Mystery"));
    EXPECT_TRUE(log.Contains("[GamePlacement] Initializing GamePlacement"));
    EXPECT_EQ(s.ads->NetworkHandlers().size(), 1u);

    log.Clear();
    EXPECT_FALSE(s.ads->ShowInterstitialAd());
    EXPECT_EQ(Texts(log),
              std::vector<std::string>{"[MobileAdsManager] Interstitial ads are not enabled"});
    // A Warning, where a handler that is not initialised gives an Error: this kind has no handler
    // at all.
    EXPECT_EQ(log.Messages()[0].level, LogLevel::Warning);

    log.Clear();
    s.ads->ShowBannerAd();  // a kind set to None is disabled: refused without a word
    EXPECT_TRUE(Texts(log).empty());
    EXPECT_FALSE(s.ads->AreBannerAdsEnabled());
    EXPECT_EQ(s.ads->GetBannerPosition(), BannerPosition::Bottom);
    EXPECT_EQ(s.ads->BannerAdState(), AdState::None);
}

TEST(MobileAdsRequests, RemovingAdsTwiceRaisesTheEventOnceAndIsRemembered) {
    AdsScene s;
    s.StartAndSettle();
    int removed = 0;
    s.ads->OnAdsRemoved.AddListener([&] { ++removed; });
    LogCapture log;
    s.ads->RemoveAds();
    s.ads->RemoveAds();
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"[MobileAdsManager] Removing ads",
                                        "[MobileAdsManager] RemoveAds: Ads already removed"}));
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(s.ads->AreInterstitialAdsEnabled());
    EXPECT_FALSE(s.ads->AreRewardAdsEnabled());
    log.Clear();
    EXPECT_FALSE(s.ads->ShowInterstitialAd());
    // After the removal a refused show is silent, without even the warning for a kind that is not
    // enabled.
    EXPECT_TRUE(Texts(log).empty());

    // The store outlives the scene. Start builds a new scene and manager on it, so the flag found
    // afterwards can only come from the saved record, in which a consent_status of 0 stands for
    // Unknown.
    s.SaveAll();
    EXPECT_EQ(s.store->values["mobile_ads_manager"], "{\"ads_removed\":true,\"consent_status\":0}");
    s.Start();
    EXPECT_TRUE(s.ads->AdsRemoved());
}

TEST(MobileAdsRequests, TheSaveRecordIsReadLeniently) {
    // Missing fields take their defaults without a message. A consent number outside 0 to 2, such
    // as 7 or -1, becomes Unknown and is reported, but must not cost the player the ads_removed
    // value beside it.
    const struct {
        const char* text;
        bool adsRemoved;
        ConsentType consent;
        bool error;
    } cases[] = {
        {"{\"ads_removed\":true,\"consent_status\":1}", true, ConsentType::Personalized, false},
        {"{\"consent_status\":2}", false, ConsentType::NonPersonalized, false},
        {"{}", false, ConsentType::Unknown, false},
        {"{\"ads_removed\":true,\"consent_status\":7}", true, ConsentType::Unknown, true},
        {"{\"ads_removed\":true,\"consent_status\":-1}", true, ConsentType::Unknown, true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        AdsScene s;
        s.store->values["mobile_ads_manager"] = c.text;
        // No frame is run here: the record has been read by the time Start returns.
        s.Start();
        EXPECT_EQ(s.ads->AdsRemoved(), c.adsRemoved) << c.text;
        EXPECT_EQ(s.ads->ConsentStatus(), c.consent) << c.text;
        // Comparing with c.error checks both directions, so a complaint about a valid record fails
        // as well.
        EXPECT_EQ(log.ContainsPart("[MobileAdsManager] The saved consent status"), c.error)
            << c.text;
    }
}

// With a handler that does initialise: what the manager adds to the handler's answers.
class MobileAdsRelays : public ::testing::Test {
protected:
    AdsScene s;
    // Borrowed pointers: the factory gives each handler to the manager, so they are valid only as
    // long as the scene that holds it.
    std::vector<ScriptedHandler*> made;
    LogCapture log;

    // UseScriptedHandlers wraps the configure function that is already set, so a test with scene
    // values of its own must assign configure before calling this. All three kinds name the same
    // network id and share one handler, hence the size of 1.
    void Start(bool initializes = true) {
        s.UseScriptedHandlers(made, initializes);
        s.StartAndSettle();
        ASSERT_EQ(made.size(), 1u);
    }
    ScriptedHandler& H() { return *made[0]; }
};

TEST_F(MobileAdsRelays, TheHandlerIsGivenItsKindsAndTheConsentBeforeItInitialises) {
    s.store->values["mobile_ads_manager"] = "{\"ads_removed\":false,\"consent_status\":1}";
    Start();
    EXPECT_TRUE(H().bannerAdsEnabled && H().interstitialAdsEnabled && H().rewardAdsEnabled);
    EXPECT_EQ(H().consentStatus, ConsentType::Personalized);
    EXPECT_EQ(H().calls,
              std::vector<std::string>{"DoInitialize"});  // no update before it is initialised
    // Both answers now come from the handler; one that is not initialised leaves the height at 0
    // and the position to the settings.
    EXPECT_EQ(s.ads->GetBannerHeightInPixels(), 50);
    EXPECT_EQ(s.ads->GetBannerPosition(), BannerPosition::TopRight);

    s.ads->SetConsentStatus(ConsentType::NonPersonalized);
    s.ads->SetConsentStatus(ConsentType::NonPersonalized);  // no change: no update
    EXPECT_EQ(H().calls, (std::vector<std::string>{"DoInitialize", "ConsentStatusUpdated"}));
}

TEST_F(MobileAdsRelays, EachHandlerEventIsRaisedOnceAndTheClosedCallbackComesFirst) {
    Start();
    std::vector<std::string> order;
    s.ads->OnInterstitialAdLoaded.AddListener([&] { order.push_back("loaded"); });
    s.ads->OnInterstitialAdShown.AddListener([&] { order.push_back("shown"); });
    s.ads->OnInterstitialAdClosed.AddListener([&] { order.push_back("closed event"); });

    H().NotifyLoaded(AdKind::Interstitial);
    EXPECT_EQ(s.ads->InterstitialAdState(), AdState::Loaded);
    // The scripted handler merely records the show request, so the shown and closed events have to
    // be raised by hand below.
    EXPECT_TRUE(s.ads->ShowInterstitialAd([&] { order.push_back("callback"); }));
    H().NotifyShown(AdKind::Interstitial);
    H().NotifyClosed(AdKind::Interstitial);
    EXPECT_EQ(order, (std::vector<std::string>{"loaded", "shown", "callback", "closed event"}));
    EXPECT_EQ(s.ads->InterstitialAdState(), AdState::None);
    EXPECT_TRUE(log.Contains("[Scripted] Interstitial Ad closed"));

    H().NotifyClosed(AdKind::Interstitial);  // the callback stays until the next show request
    EXPECT_EQ(std::count(order.begin(), order.end(), "callback"), 2);
}

TEST_F(MobileAdsRelays, ARewardGrantReachesTheCallbackWithItsIdAndAmount) {
    Start();
    std::string granted;
    int closed = 0;
    H().NotifyLoaded(AdKind::Reward);
    EXPECT_TRUE(s.ads->ShowRewardAd(
        [&] { ++closed; },
        [&](std::string id, double amount) { granted = id + "=" + std::to_string(amount); }));
    double eventAmount = 0;
    s.ads->OnRewardAdGranted.AddListener([&](std::string, double amount) { eventAmount = amount; });
    H().NotifyRewardGranted("coins", 2.5);
    H().NotifyClosed(AdKind::Reward);
    // std::to_string writes six decimals, so 2.5 becomes 2.500000 here, while the log line below
    // has plain 2.5.
    EXPECT_EQ(granted, "coins=2.500000");
    EXPECT_EQ(eventAmount, 2.5);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(
        log.Contains("[Scripted] Reward Ad reward granted, rewardId: coins, rewardAmount: 2.5"));
}

TEST_F(MobileAdsRelays, AFailedLoadIsRetriedAfterTheWaitUnlessALoadCameFirst) {
    s.configure = [](MobileAdsManager& m) {
        m.retryLoadIfFailed = true;
        m.retryWaitTime = 5;
    };
    Start();
    const auto loads = [&] {
        return std::count(H().calls.begin(), H().calls.end(), "DoLoadInterstitialAd");
    };
    H().NotifyFailedToLoad(AdKind::Interstitial, "no fill");
    EXPECT_TRUE(log.Contains("[Scripted] Interstitial Ad failed to load, error: no fill"));
    // Run(4.8) makes 48 frames of a tenth of a second, short of the 5 second wait. The 4 frames of
    // Run(0.4) bring the total to 5.2 seconds, just past it.
    s.Run(4.8);
    EXPECT_EQ(loads(), 0);
    s.Run(0.4);
    EXPECT_EQ(loads(), 1);

    H().NotifyFailedToLoad(AdKind::Interstitial);
    EXPECT_TRUE(log.Contains("[Scripted] Interstitial Ad failed to load"));
    // This request is itself the second load. Had the pending retry survived, the 6 seconds that
    // follow would have added a third.
    EXPECT_TRUE(s.ads->LoadInterstitialAd());  // cancels the pending retry
    s.Run(6);
    EXPECT_EQ(loads(), 2);

    // Here the retry is not cancelled but comes due after 5 seconds, finds the kind loading and
    // does nothing. The state is set through NotifyLoading because a load request would have
    // cancelled the retry, as above.
    H().NotifyFailedToLoad(AdKind::Interstitial);
    H().NotifyLoading(AdKind::Interstitial);  // loading again by the time the retry is due
    s.Run(6);
    EXPECT_EQ(loads(), 2);
}

TEST_F(MobileAdsRelays, RemovingAdsKeepsRewardAdsWhenAskedTo) {
    s.configure = [](MobileAdsManager& m) { m.dontRemoveRewardAds = true; };
    Start();
    int bannerLoaded = 0;
    s.ads->OnBannerAdLoaded.AddListener([&] { ++bannerLoaded; });
    s.ads->RemoveAds();
    // The flag handed to the handler follows dontRemoveRewardAds, so true tells it to keep its
    // reward advertisements.
    EXPECT_EQ(H().calls.back(), "DoAdsRemoved(true)");
    EXPECT_TRUE(H().adsRemoved);

    H().NotifyLoaded(AdKind::Banner);  // ignored once removed
    EXPECT_EQ(bannerLoaded, 0);
    EXPECT_EQ(s.ads->BannerAdState(), AdState::None);
    // Reward events still pass after the removal, unlike the banner event above, and the show
    // request reaches the handler.
    H().NotifyLoaded(AdKind::Reward);
    EXPECT_EQ(s.ads->RewardAdState(), AdState::Loaded);
    EXPECT_TRUE(s.ads->ShowRewardAd());
    EXPECT_EQ(H().calls.back(), "DoShowRewardAd");
    EXPECT_FALSE(s.ads->ShowInterstitialAd());
}

TEST_F(MobileAdsRelays, AHandlerThatDoesNotInitialiseIsNotToldOfRemoval) {
    Start(false);
    s.ads->RemoveAds();
    // DoInitialize ran but left isInitialized false, so the removal stays with the manager:
    // neither the handler's flag nor its list of calls changes.
    EXPECT_FALSE(H().adsRemoved);
    EXPECT_EQ(H().calls, std::vector<std::string>{"DoInitialize"});
}

}  // namespace
}  // namespace Fenwold

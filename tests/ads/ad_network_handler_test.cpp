/*
 * Tests the ad network handler through ScriptedHandler, which records the network calls it is
 * asked to make in a list of names. The tests put a handler into a chosen state, capture the log,
 * call one public method and compare the answer, the messages and, in most tests, the recorded
 * calls. The show and load tests write the state directly, while the notification test walks one
 * handler through its states in sequence. Message texts are compared exactly, so rewording one in
 * the handler means changing it here too.
 */
#include <gtest/gtest.h>

#include "ads/ads_test_scene.h"
#include "engine/log.h"

namespace Fenwold {
namespace {

using testing::ScriptedHandler;

// Keeps the texts only; the severity is lost here, so a test that cares about it has to read the
// captured messages themselves.
std::vector<std::string> Texts(const LogCapture& log) {
    std::vector<std::string> texts;
    for (const LogMessage& m : log.Messages()) texts.push_back(m.text);
    return texts;
}

// The defaults describe a handler that can show its ad: initialised, selected, with its own ad
// loaded and the other kind idle. A case names just the fields that differ, so a refusal can be
// traced to them.
struct HandlerSetup {
    bool initialized = true;
    bool selected = true;
    bool removed = false;
    bool disabled = false;
    AdState own = AdState::Loaded;
    AdState other = AdState::None;  // the other full-screen kind
};

// Sets the states as plain fields instead of through notifications, so no listener or transition
// is involved. For AdKind::Reward, own goes to RewardAdState and other to InterstitialAdState; for
// an interstitial it is the reverse.
void Apply(ScriptedHandler& h, AdKind kind, const HandlerSetup& s) {
    h.isInitialized = s.initialized;
    h.SetKindEnabled(kind, s.selected);
    h.adsRemoved = s.removed;
    h.disabled = s.disabled;
    h.InterstitialAdState = kind == AdKind::Interstitial ? s.own : s.other;
    h.RewardAdState = kind == AdKind::Reward ? s.own : s.other;
}

TEST(AdNetworkHandler, AnInterstitialShowGoesThroughTheChecksInOrder) {
    const std::string show = "[Scripted] Showing interstitial ad";
    // Ends at the comma because the handler completes the sentence according to the state: a load
    // started now, or one already on its way.
    const std::string none =
        "[Scripted] Interstitial ad will not show because there is no loaded interstitial ad "
        "to show, ";
    // Removed ads and a disabled handler are refused without a single message; the later refusals
    // first log the attempt. The case with own None and the other ad Loaded shows that a loaded
    // reward ad doesn't block, and that the refused show starts a load instead.
    const struct {
        HandlerSetup setup;
        bool answer;
        std::vector<std::string> messages;
        std::vector<std::string> calls;
    } cases[] = {
        {{.removed = true}, false, {}, {}},
        {{.disabled = true}, false, {}, {}},
        {{.initialized = false},
         false,
         {show, "[Scripted] Cannot show interstitial ad, network handler has not been initialized"},
         {}},
        {{.selected = false},
         false,
         {show,
          "[Scripted] Cannot show interstitial ad, interstitial ads have not been selected for "
          "this ad network"},
         {}},
        {{.other = AdState::Showing},
         false,
         {show, "[Scripted] Interstitial ad will not show because the reward ad is showing"},
         {}},
        {{.other = AdState::Shown},
         false,
         {show, "[Scripted] Interstitial ad will not show because the reward ad is showing"},
         {}},
        {{.own = AdState::None, .other = AdState::Loaded},
         false,
         {show, none + "loading one now"},
         {"DoLoadInterstitialAd"}},
        {{.own = AdState::Loading},
         false,
         {show, none + "the interstitial ad is currently being loaded"},
         {}},
        {{.own = AdState::Loaded}, true, {show}, {"DoShowInterstitialAd"}},
        {{.own = AdState::Showing},
         false,
         {show, "[Scripted] Interstitial ad is about to show"},
         {}},
        {{.own = AdState::Shown},
         false,
         {show, "[Scripted] Interstitial ad is already showing"},
         {}},
        {{.own = AdState::Wait},
         false,
         {show, "[Scripted] Interstitial ad will not show because the AdState is set to Wait"},
         {}},
    };
    for (const auto& c : cases) {
        // A new handler for each case, so neither states nor recorded calls carry over to the
        // next.
        ScriptedHandler h;
        Apply(h, AdKind::Interstitial, c.setup);
        // Opened after the setup, so that only messages from the show itself are compared.
        LogCapture log;
        // All cases share this line, so the expected messages are printed to tell which one
        // failed.
        EXPECT_EQ(h.ShowInterstitialAd(), c.answer) << ::testing::PrintToString(c.messages);
        EXPECT_EQ(Texts(log), c.messages);
        EXPECT_EQ(h.calls, c.calls);
    }
}

TEST(AdNetworkHandler, RewardShowsMirrorTheInterstitialTable) {
    // The first two checks, on removed or disabled handlers, and those on initialisation and
    // selection aren't repeated here. For a loaded ad the first and last message are the same
    // text, since the show adds no refusal after it.
    const struct {
        HandlerSetup setup;
        bool answer;
        std::string last;  // the last message; the first is always "Showing reward ad"
    } cases[] = {
        {{.other = AdState::Shown},
         false,
         "[Scripted] Reward ad will not show because the interstitial ad is showing"},
        {{.own = AdState::None},
         false,
         "[Scripted] Reward ad will not show because there is no loaded reward ad to show, loading "
         "one now"},
        {{.own = AdState::Loading},
         false,
         "[Scripted] Reward ad will not show because there is no loaded reward ad to show, the "
         "reward ad is currently "
         "being loaded"},
        {{.own = AdState::Showing}, false, "[Scripted] Reward ad is about to show"},
        {{.own = AdState::Shown}, false, "[Scripted] Reward ad is already showing"},
        {{.own = AdState::Wait},
         false,
         "[Scripted] Reward ad will not show because the AdState is set to Wait"},
        {{.own = AdState::Loaded}, true, "[Scripted] Showing reward ad"},
    };
    for (const auto& c : cases) {
        ScriptedHandler h;
        Apply(h, AdKind::Reward, c.setup);
        LogCapture log;
        EXPECT_EQ(h.ShowRewardAd(), c.answer) << c.last;
        const auto texts = Texts(log);
        // An ASSERT because front() and back() on an empty vector are undefined; it ends the test
        // here rather than going on.
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), "[Scripted] Showing reward ad");
        EXPECT_EQ(texts.back(), c.last);
    }
}

TEST(AdNetworkHandler, ALoadOnlyStartsFromNone) {
    for (AdKind kind : {AdKind::Interstitial, AdKind::Reward}) {
        // Both kinds go through the same five states, each pair on its own handler, which makes
        // ten runs.
        for (AdState state :
             {AdState::None, AdState::Loading, AdState::Loaded, AdState::Shown, AdState::Wait}) {
            ScriptedHandler h;
            Apply(h, kind, {.own = state});
            LogCapture log;
            const bool answer = kind == AdKind::Reward ? h.LoadRewardAd() : h.LoadInterstitialAd();
            EXPECT_EQ(answer, state == AdState::None);
            if (state == AdState::None) {
                // Counts the calls instead of naming them, as the name depends on the kind. The
                // log stays empty because asking for a load isn't yet the loading notification,
                // which logs a message of its own.
                EXPECT_EQ(h.calls.size(), 1u);
                EXPECT_TRUE(Texts(log).empty());
            } else {
                // Comparing with a list of one text also proves that the refusal is logged once
                // and nothing else is.
                EXPECT_EQ(Texts(log), std::vector<std::string>{
                                          "[Scripted] " + KindTitle(kind) +
                                          " ad will not be pre-loaded because the AdState is "
                                          "not None, AdState: " +
                                          ToString(state)});
            }
        }
    }
}

TEST(AdNetworkHandler, NotificationsSetTheStateLogAndRaise) {
    ScriptedHandler h;
    // One counter serves all six events, so the steps prove that each notification raises exactly
    // one event, but not which one.
    int raised = 0;
    for (Event<>* e :
         {&h.OnInterstitialAdLoading, &h.OnInterstitialAdLoaded, &h.OnInterstitialAdShowing,
          &h.OnInterstitialAdShown, &h.OnInterstitialAdClosed, &h.OnInterstitialAdFailedToLoad})
        e->AddListener([&] { ++raised; });
    LogCapture log;
    // The steps build on each other: a full round from loading to closed, then a second load, so
    // that the failure has a Loaded state to reset. Without that load the state would already be
    // None and the last step would prove less.
    const struct {
        std::function<void()> notify;
        AdState state;
        const char* message;
    } steps[] = {
        {[&] { h.NotifyLoading(AdKind::Interstitial); }, AdState::Loading,
         "[Scripted] Interstitial Ad loading"},
        {[&] { h.NotifyLoaded(AdKind::Interstitial); }, AdState::Loaded,
         "[Scripted] Interstitial Ad loaded"},
        {[&] { h.NotifyShowing(AdKind::Interstitial); }, AdState::Showing,
         "[Scripted] Interstitial Ad showing"},
        {[&] { h.NotifyShown(AdKind::Interstitial); }, AdState::Shown,
         "[Scripted] Interstitial Ad shown"},
        {[&] { h.NotifyClosed(AdKind::Interstitial); }, AdState::None,
         "[Scripted] Interstitial Ad closed"},
        {[&] { h.NotifyLoaded(AdKind::Interstitial); }, AdState::Loaded,
         "[Scripted] Interstitial Ad loaded"},
        {[&] { h.NotifyFailedToLoad(AdKind::Interstitial, "timeout"); }, AdState::None,
         "[Scripted] Interstitial Ad failed to load, error: timeout"},
    };
    int count = 0;
    for (const auto& step : steps) {
        step.notify();
        EXPECT_EQ(h.InterstitialAdState, step.state) << step.message;
        EXPECT_EQ(log.Messages().back().text, step.message);
        // The count rises with each step, so a notification that raised no event, or two, fails at
        // its own step. After the seven steps both numbers are 7.
        EXPECT_EQ(raised, ++count);
    }
    // The last step was the failed load, so this checks that failures are logged as errors.
    EXPECT_EQ(log.Messages().back().level, LogLevel::Error);

    // Once removed, only closings and grants still count.
    h.adsRemoved = true;
    // The state is None after the failure, so finding it still None shows that the loaded
    // notification was ignored.
    h.NotifyLoaded(AdKind::Interstitial);
    EXPECT_EQ(h.InterstitialAdState, AdState::None);
    h.NotifyClosed(AdKind::Interstitial);
    // One more than after the steps, 8 against 7: the closing raised its event and the ignored
    // load raised none.
    EXPECT_EQ(raised, count + 1);
}

TEST(AdNetworkHandler, InitialisationAndConsentUpdatesFollowTheHandlersState) {
    ScriptedHandler h;
    h.Initialize();
    h.Initialize();  // initialised now: not again
    // Comparing the whole list, not just its last entry, is what shows that the second Initialize
    // made no call.
    EXPECT_EQ(h.calls, std::vector<std::string>{"DoInitialize"});
    h.disabled = true;
    h.SetConsentStatus(ConsentType::Personalized);  // stored, but a disabled handler is not told
    EXPECT_EQ(h.consentStatus, ConsentType::Personalized);
    h.disabled = false;
    // Differs from the stored status, so the check doesn't depend on how an unchanged one is
    // treated.
    h.SetConsentStatus(ConsentType::NonPersonalized);
    EXPECT_EQ(h.calls.back(), "ConsentStatusUpdated");

    // A new handler is needed because the first is already initialised and would make no call in
    // any case.
    ScriptedHandler removed;
    removed.adsRemoved = true;
    removed.Initialize();
    EXPECT_TRUE(removed.calls.empty());
}

}  // namespace
}  // namespace Fenwold

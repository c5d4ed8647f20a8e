/*
 * Follows the start-up of MobileAdsManager from the stored record and the settings, through the
 * consent decision and the internet probe, to the single OnInitialized. AdsScene supplies a store,
 * a web client with scripted answers and simulated time; settings, stored values and the configure
 * hook are filled in before the start so that the manager sees them. The tests then count
 * requests, log messages and initialisation events. The last two replace the scripted client with
 * the real one and talk to local ports in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/ads_test_scene.h"
#include "ads/local_http_server.h"
#include "engine/log.h"
#include "platform/desktop/curl_web_client.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"

namespace Fenwold {
namespace {

using testing::AdsScene;
using testing::LocationUrl;
using testing::ProbeUrl;

// A start that stops early must send no probe, so request count, initialisation and reward state
// are checked together. The second row is the exception: advertisements are removed, but
// dontRemoveRewardAds keeps rewards alive, so the start goes on.
TEST(MobileAdsStartup, RemovedOrDisabledAdsStopBeforeAnyRequest) {
    const struct {
        bool adsEnabled;
        const char* record;  // stored before the start; null: none
        bool dontRemoveRewardAds;
        const char* message;
        bool probes;
        bool rewardEnabled;
    } cases[] = {
        {true, "{\"ads_removed\":true,\"consent_status\":0}", false,
         "[MobileAdsManager] Ads have been removed, ads will not be initialized or requested",
         false, false},
        {true, "{\"ads_removed\":true,\"consent_status\":0}", true,
         "[MobileAdsManager] Waiting for internet connection...", true, true},
        {false, nullptr, false,
         "[MobileAdsManager] Ads are not enabled in settings, ads will not be initialized or "
         "requested",
         false, false},
        {true, nullptr, false, "[MobileAdsManager] Waiting for internet connection...", true, true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        AdsScene s;
        s.settings.adsEnabled = c.adsEnabled;
        // The record has to be in the store before StartAndSettle, since the start itself decides
        // by it.
        if (c.record) s.store->values["mobile_ads_manager"] = c.record;
        s.configure = [&c](MobileAdsManager& m) { m.dontRemoveRewardAds = c.dontRemoveRewardAds; };
        s.StartAndSettle();
        SCOPED_TRACE(c.message);
        EXPECT_EQ(log.Count(c.message), 1);
        EXPECT_EQ(s.web->Count(ProbeUrl), c.probes ? 1 : 0);
        EXPECT_EQ(MobileAdsManager::IsInitialized(), c.probes);
        EXPECT_EQ(s.ads->AreRewardAdsEnabled(), c.rewardEnabled);
        // Interstitials need a start that went through and no removal. Of the four rows just the
        // last has both; the second one probes, but its record says ads_removed.
        EXPECT_EQ(s.ads->AreInterstitialAdsEnabled(), c.probes && !c.record);
    }
}

// The probe asks whether anything answers at all, so a redirect, a 404 or a 503 counts as being
// online just as a 200 does. Only a network error means offline.
TEST(MobileAdsStartup, AnyAnswerOfTheProbeInitialisesOnceWithOneHandlerPerNetwork) {
    for (long status : {200L, 302L, 404L, 503L}) {
        LogCapture log;
        AdsScene s;
        s.web->responses[ProbeUrl] = WebResponse::Ok("", status);
        s.StartAndSettle();
        SCOPED_TRACE(status);
        EXPECT_TRUE(MobileAdsManager::IsInitialized());
        EXPECT_EQ(s.initializedEvents, 1);
        EXPECT_EQ(s.ads->NetworkHandlers().size(), 1u);  // all three kinds on the first network
        EXPECT_TRUE(log.Contains("[AppUnit] Initializing AppUnit, app id: app-test-0001"));
        EXPECT_TRUE(
            log.Contains("[AppUnit] AppUnit has not been set up in the advertisement settings"));
        EXPECT_FALSE(log.ContainsPart("Network error"));
        EXPECT_EQ(s.web->Count(LocationUrl), 0);  // consent is not required
        // Thirty seconds are three retry intervals. A probe loop that kept going after the answer
        // would raise the count above 1 here.
        s.Run(30);
        EXPECT_EQ(s.initializedEvents, 1);
        EXPECT_EQ(s.web->Count(ProbeUrl), 1);
    }
}

// The scene time is traced against the retry interval of ten seconds. The first probe goes out
// during the start; after 9.5 s there is still one, after 10.5 s two, and after 30.5 s four. Each
// failure logs its own network error.
TEST(MobileAdsStartup, WithoutInternetTheProbeIsRepeatedEveryTenSecondsUntilAnAnswer) {
    LogCapture log;
    AdsScene s;
    s.web->responses[ProbeUrl] = WebResponse::NetworkError("Could not connect to server");
    s.StartAndSettle();
    s.Run(9.5);
    EXPECT_EQ(s.web->Count(ProbeUrl), 1);
    s.Run(1);
    EXPECT_EQ(s.web->Count(ProbeUrl), 2);
    s.Run(20);
    EXPECT_EQ(s.web->Count(ProbeUrl), 4);
    EXPECT_EQ(log.Count("[MobileAdsManager] Network error: Could not connect to server"), 4);
    EXPECT_FALSE(MobileAdsManager::IsInitialized());

    // The new answer is picked up by the next retry, at about 40 s, which makes the fifth probe.
    // The further 30 s must add none.
    s.web->responses[ProbeUrl] = WebResponse::Ok("up");
    s.Run(10);
    EXPECT_TRUE(MobileAdsManager::IsInitialized());
    // The waiting message belongs to the wait as a whole, not to each attempt: five probes, one
    // message.
    EXPECT_EQ(log.Count("[MobileAdsManager] Waiting for internet connection..."), 1);
    s.Run(30);
    EXPECT_EQ(s.web->Count(ProbeUrl), 5);
}

// The location answer counts only if it is a JSON object with a real boolean under the expected
// key. The text "false" in quotes, an array and HTML all end as Unknown. Unlike the probe, this
// request does care about the status: a 500 is an error even though its body reads as a valid "not
// in EEA".
TEST(MobileAdsStartup, TheLocationDecidesWhetherConsentIsNeededUnderRequireOnlyInEea) {
    const std::string unparsed =
        "[MobileAdsManager] Could not parse response, invalid or unexpected format";
    const struct {
        WebResponse answer;
        UserLocation location;
        std::string error;  // logged as an error; empty: none
    } cases[] = {
        {WebResponse::Ok("{\"is_request_in_eea_or_unknown\":false}"), UserLocation::NotInEEA, ""},
        {WebResponse::Ok("{\"is_request_in_eea_or_unknown\":true,\"x\":1}"), UserLocation::InEEA,
         ""},
        {WebResponse::Ok("{\"is_request_in_eea_or_unknown\":\"false\"}"), UserLocation::Unknown,
         unparsed},
        {WebResponse::Ok("[false]"), UserLocation::Unknown, unparsed},
        {WebResponse::Ok("<html>"), UserLocation::Unknown, unparsed},
        {WebResponse::Ok("{\"is_request_in_eea_or_unknown\":false}", 500), UserLocation::Unknown,
         "[MobileAdsManager] Error when checking users location, error: HTTP status 500"},
        {WebResponse::NetworkError("Timeout was reached"), UserLocation::Unknown,
         "[MobileAdsManager] Error when checking users location, error: Timeout was reached"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        AdsScene s;
        s.settings.consentSetting = ConsentSetting::RequireOnlyInEEA;
        s.web->responses[LocationUrl] = c.answer;
        s.StartAndSettle();
        SCOPED_TRACE(ToString(c.location) + " " + c.answer.body);
        EXPECT_TRUE(log.Contains(
            "[MobileAdsManager] User consent is unknown and the consent setting is \"require "
            "only in EEA\", checking is user is in EEA now..."));
        EXPECT_EQ(s.web->Count(LocationUrl), 1);
        EXPECT_EQ(s.ads->GetUserLocation(), c.location);
        EXPECT_TRUE(log.Contains("[MobileAdsManager] User location: " + ToString(c.location)));
        // Rows with an empty error are not checked for the absence of errors; they are judged by
        // the location alone.
        if (!c.error.empty()) {
            EXPECT_TRUE(log.Contains(c.error));
        }
        // Only a user known to be outside the EEA goes on without consent.
        const bool outside = c.location == UserLocation::NotInEEA;
        EXPECT_EQ(MobileAdsManager::IsInitialized(), outside);
        EXPECT_EQ(
            log.Contains(
                "[MobileAdsManager] Consent is required and has not been given, ads will not be "
                "initialized or requested"),
            !outside);
    }
}

// A stored consent makes the location irrelevant, so no location request may go out under either
// setting. In the stored record 2 stands for NonPersonalized.
TEST(MobileAdsStartup, AKnownConsentSkipsTheLocationCheck) {
    for (ConsentSetting setting : {ConsentSetting::RequireOnlyInEEA, ConsentSetting::RequireAll}) {
        LogCapture log;
        AdsScene s;
        s.settings.consentSetting = setting;
        s.store->values["mobile_ads_manager"] = "{\"ads_removed\":false,\"consent_status\":2}";
        s.StartAndSettle();
        EXPECT_EQ(s.web->Count(LocationUrl), 0);
        EXPECT_TRUE(log.Contains("[MobileAdsManager] Consent type is set to: NonPersonalized"));
        EXPECT_TRUE(MobileAdsManager::IsInitialized());
    }
}

// A popup that only notes that it was asked to open.
class ConsentPopup : public Popup {
public:
    int shown = 0;

protected:
    // Counting the calls, rather than setting a flag, lets the test notice a popup that is opened
    // twice.
    void OnShowing(const PopupData&) override { ++shown; }
};

// Runs the consent path from the popup to the saved record. SetConsentStatus has to finish the
// start that was held back, and it does so within the call, as no frame is run before
// IsInitialized is checked.
TEST(MobileAdsStartup, MissingConsentOpensTheConsentPopupAndGivingItInitialisesAndIsSaved) {
    LogCapture log;
    AdsScene s;
    s.settings.consentSetting = ConsentSetting::RequireAll;
    s.configure = [](MobileAdsManager& m) {
        m.showConsentPopup = true;
        m.consentPopupId = "consent";
    };
    // Start is used instead of StartAndSettle so that the popup manager and the popup exist before
    // the frames in which the manager asks for the consent popup.
    s.Start();
    auto& popups = s.scene->CreateObject("popups").AddComponent<PopupManager>();
    auto& popup = s.scene->CreateObject("consent").AddComponent<ConsentPopup>();
    // The id here must equal the consentPopupId set above, as that is how the popup is found.
    popups.popupInfos.push_back({"consent", &popup});
    s.Frames(3);
    EXPECT_EQ(popup.shown, 1);
    EXPECT_FALSE(MobileAdsManager::IsInitialized());

    s.ads->SetConsentStatus(1);
    EXPECT_TRUE(log.Contains("[MobileAdsManager] Setting consent status to: Personalized"));
    EXPECT_TRUE(MobileAdsManager::IsInitialized());
    EXPECT_EQ(s.initializedEvents, 1);
    s.ads->SetConsentStatus(0);  // later changes reach the handlers, without a second start
    EXPECT_EQ(s.initializedEvents, 1);
    s.SaveAll();
    // The numbers passed in and the numbers stored differ. SetConsentStatus(0) means
    // NonPersonalized, which is written to the record as 2, so the two must not be mixed up.
    EXPECT_EQ(s.store->values["mobile_ads_manager"],
              "{\"ads_removed\":false,\"consent_status\":2}");
}

// Giving consent initialises at once, without an answer from the probe. The wait must then end
// too: with the probe still failing, 30 s would otherwise bring about three more requests and the
// count would not stay at 1.
TEST(MobileAdsStartup, ConsentGivenWhileOfflineInitialisesAndEndsTheWaitForTheInternet) {
    AdsScene s;
    s.web->responses[ProbeUrl] = WebResponse::NetworkError("offline");
    s.StartAndSettle();
    s.ads->SetConsentStatus(ConsentType::Personalized);
    EXPECT_TRUE(MobileAdsManager::IsInitialized());
    s.Run(30);
    EXPECT_EQ(s.web->Count(ProbeUrl), 1);
    EXPECT_EQ(s.initializedEvents, 1);
}

// Only 0 and 1 are accepted as arguments. The 2 that the stored record uses for NonPersonalized is
// refused here like 5 or -1. A refused number leaves the status at Unknown, and under RequireAll
// that keeps the manager uninitialised.
TEST(MobileAdsStartup, InvalidConsentNumbersAreRefused) {
    const struct {
        int number;
        ConsentType expected;
    } cases[] = {{0, ConsentType::NonPersonalized},
                 {1, ConsentType::Personalized},
                 {2, ConsentType::Unknown},
                 {5, ConsentType::Unknown},
                 {-1, ConsentType::Unknown}};
    for (const auto& c : cases) {
        LogCapture log;
        AdsScene s;
        s.settings.consentSetting = ConsentSetting::RequireAll;
        s.StartAndSettle();
        s.ads->SetConsentStatus(c.number);
        EXPECT_EQ(s.ads->ConsentStatus(), c.expected) << c.number;
        EXPECT_EQ(MobileAdsManager::IsInitialized(), c.expected != ConsentType::Unknown);
        const bool valid = c.number == 0 || c.number == 1;
        EXPECT_EQ(
            log.Contains("[MobileAdsManager] Invalid constent status: " + std::to_string(c.number) +
                         ". Must be either 0 (non-personalized) or 1 (personalized)"),
            !valid)
            << c.number;
    }
}

// Frames of a millisecond, in real time, until `done` or a generous bound: the real client's
// answer takes real time to come in.
void FramesUntil(AdsScene& s, const std::function<bool()>& done) {
    // Running into the ten-second bound is not reported, so callers must check their condition
    // again afterwards. The steady clock keeps the bound independent of changes to the system
    // time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        s.Frames(1, 0.001f);
        // The sleep lasts at least as long as the millisecond of scene time just played, so scene
        // time does not run ahead of real time. Within the bound the ten-second retry of the probe
        // therefore does not come due.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(MobileAdsStartup, TheProbeThroughTheRealClientReachesALocalServer) {
    testing::LocalHttpServer server(200, "ok");
    AdsScene s;
    // The scripted client is dropped and the real one is registered after Start but before the
    // first frame below, so the probe goes out through the real client.
    s.web.reset();
    s.settings.internetProbeUrl = server.Url("/generate_204");
    s.Start();
    s.scene->SetService<WebClient>(std::make_shared<CurlWebClient>());
    FramesUntil(s, [] { return MobileAdsManager::IsInitialized(); });
    EXPECT_TRUE(MobileAdsManager::IsInitialized());
    // One request served shows both that the probe arrived at the server and that its answer ended
    // the probing.
    EXPECT_EQ(server.Served(), 1);
}

// A refused connection has to come out of the real client as a network error, not as an answer
// with a status, because the manager would take any status for being online.
TEST(MobileAdsStartup, AnUnreachableServerThroughTheRealClientIsANetworkError) {
    LogCapture log;
    AdsScene s;
    testing::RefusingPort refusing;
    s.settings.internetProbeUrl = refusing.Url();
    s.Start();
    s.scene->SetService<WebClient>(std::make_shared<CurlWebClient>());
    FramesUntil(s, [&] { return log.ContainsPart("Network error"); });
    // The text after the prefix comes from the client, so it is left out of the comparison.
    EXPECT_TRUE(log.ContainsPart("[MobileAdsManager] Network error: "));
    EXPECT_FALSE(MobileAdsManager::IsInitialized());
}

}  // namespace
}  // namespace Fenwold

/*
 * Drives the popup that opens when a spend fails, from CurrencyManager::TrySpend through
 * PopupManager to the reward advertisement and back to the balance. PopupScene builds the user
 * interface and both managers during the start; a ScriptedHandler then plays the advertisement
 * network, and its Notify calls are the events the popup reacts to. The popup's listeners on
 * MobileAdsManager are part of what is tested: they must be added once, dropped when no offer is
 * made and gone when the popup is destroyed. The last tests check the built layout by its
 * rectangles and the entrance and closing of the card.
 */
#include "ads/not_enough_currency_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ads/ads_test_scene.h"
#include "ads/not_enough_currency_layout.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/currency_manager.h"
#include "ui/popup_manager.h"

namespace Fenwold::Sudoku {
namespace {

using Fenwold::testing::AdsScene;
using Fenwold::testing::ScriptedHandler;
using State = Popup::State;

// Kept as one constant because two tests expect it: a click after the advertisement was taken, and
// a click with the game's own handlers.
const std::string NoAdMessage =
    "[NotEnoughCurrencyPopup] The reward button was clicked but there is no ad loaded to show.";

// No hints to start with, so the first spend fails and opens the popup.
CurrencyManager::CurrencyInfo Hints() {
    // rewardAmount 3 is the figure the reward tests rely on: the balance starts at 0 and must be 3
    // after one grant. showNotEnoughPopup is what ties a failed spend to the popup.
    CurrencyManager::CurrencyInfo hints;
    hints.id = "hints";
    hints.showNotEnoughPopup = true;
    hints.popupTitleText = "NOT ENOUGH HINTS";
    hints.popupMessageText = "Watch a short video to get more.";
    hints.popupHasRewardAdButton = true;
    hints.rewardButtonText = "GET 3 HINTS";
    hints.rewardAmount = 3;
    return hints;
}

// The advertisement scene with the popup on a canvas, a popup manager and the currency
// manager that opens it. Reward advertisements come from a scripted handler unless the
// game's own handlers are asked for.
struct PopupScene {
    AdsScene s;
    // Filled when the scripted handlers are created, and left empty when the game's own handlers
    // are used.
    std::vector<ScriptedHandler*> made;
    NotEnoughCurrencyLayout ui;
    CurrencyManager* currency = nullptr;
    PopupManager* popups = nullptr;
    size_t loadedListeners = 0;  // of the manager before the popup is first shown
    size_t removedListeners = 0;

    explicit PopupScene(bool scripted = true,
                        const std::function<void(AdsScene&)>& setUp = nullptr) {
        // setUp comes first because it may assign s.configure outright, as the removal test does.
        // The wrapper below is put on afterwards and keeps that function as `previous`; in the
        // other order the assignment would wipe out the building of the popup.
        if (setUp) setUp(s);
        if (scripted) s.UseScriptedHandlers(made);
        auto previous = s.configure;
        s.configure = [this, previous](MobileAdsManager& ads) {
            if (previous) previous(ads);
            SceneObject& canvas = s.scene->CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            // The popup has to be built before the managers are filled, since popupInfos takes its
            // pointer from ui.
            ui = BuildNotEnoughCurrencyPopup(CreateFilling(canvas, "Popups").Object());
            SceneObject& managers = s.scene->CreateObject("Managers");
            popups = &managers.AddComponent<PopupManager>();
            popups->popupInfos = {{NotEnoughCurrencyPopupId, ui.popup}};
            currency = &managers.AddComponent<CurrencyManager>();
            currency->notEnoughPopupId = NotEnoughCurrencyPopupId;
            currency->currencyInfos = {Hints()};
        };
        s.StartAndSettle();
        // The counts are taken after the start, so listeners that exist by then are part of the
        // baseline, and before the first showing, so whatever is added later is due to the popup.
        loadedListeners = s.ads->OnRewardAdLoaded.ListenerCount();
        removedListeners = s.ads->OnAdsRemoved.ListenerCount();
    }

    NotEnoughCurrencyPopup& P() const { return *ui.popup; }
    // at(0) throws when no scripted handler was made, so H() must not be used in a scene built
    // with `scripted` false.
    ScriptedHandler& H() const { return *made.at(0); }
    bool RowShown() const { return P().buttonsContainer->ActiveSelf(); }
    bool ButtonShown() const { return P().rewardAdButton->ActiveSelf(); }
    int Balance() const { return currency->GetAmount("hints"); }
    // True if either event has gained a listener over its baseline; the tests that need to tell
    // the two apart ask the popup itself.
    bool Listening() const {
        return s.ads->OnRewardAdLoaded.ListenerCount() > loadedListeners ||
               s.ads->OnAdsRemoved.ListenerCount() > removedListeners;
    }

    // A spend the balance cannot cover, then the entrance played to its end.
    void FailSpend() {
        // The balance must be below 1 here. After a granted reward the spend would succeed and no
        // popup would open.
        EXPECT_FALSE(currency->TrySpend("hints", 1));
        s.Frames(5);
    }
    void Close() {
        P().Hide(true);
        s.Frames(5);
        // An ASSERT inside a helper leaves just the helper, not the test that called it, so a
        // failure here is reported while the test runs on. The same holds for ClickReward.
        ASSERT_EQ(P().GetState(), State::Hidden);
    }
    void ClickReward() { ASSERT_TRUE(ui.rewardAdButton->Press()); }
};

TEST(NotEnoughCurrencyPopup, AFailedSpendShowsTheCurrencysTextsAndKeepsItsReward) {
    PopupScene p;
    p.FailSpend();
    const CurrencyManager::CurrencyInfo& hints = p.currency->currencyInfos[0];
    EXPECT_EQ(p.P().GetState(), State::Shown);
    EXPECT_EQ(p.popups->ActivePopups(), std::vector<Popup*>{&p.P()});
    EXPECT_EQ(p.P().titleText->text, hints.popupTitleText);
    EXPECT_EQ(p.P().messageText->text, hints.popupMessageText);
    EXPECT_EQ(p.P().rewardAdButtonText->text, hints.rewardButtonText);
    EXPECT_EQ(p.P().currencyId, "hints");
    EXPECT_EQ(p.P().rewardAmount, 3);
    EXPECT_EQ(p.Balance(), 0);
}

// Three separate reasons to make no offer lead to the same result: row and button hidden and no
// listener added. `setUp` changes the settings before the start, `before` acts on the running
// scene. In the first two cases an advertisement is reported as loaded as well, so a loaded state
// alone must not bring the button out.
TEST(NotEnoughCurrencyPopup, WithoutTheOfferTheRowAndButtonStayHiddenWhateverTheAdState) {
    struct Case {
        const char* name;
        std::function<void(AdsScene&)> setUp;
        std::function<void(PopupScene&)> before;  // after start-up, before the spend
    };
    const auto loaded = [](PopupScene& p) { p.H().NotifyLoaded(AdKind::Reward); };
    const std::vector<Case> cases = {
        {"the currency offers no reward", nullptr,
         [&](PopupScene& p) {
             p.currency->currencyInfos[0].popupHasRewardAdButton = false;
             loaded(p);
         }},
        {"reward advertisements have no network",
         [](AdsScene& s) { s.settings.androidSettings.rewardNetworkId = "None"; }, loaded},
        {"advertisements were removed", nullptr, [](PopupScene& p) { p.s.ads->RemoveAds(); }},
    };
    for (const Case& c : cases) {
        // The case with reward network "None" still calls H() through `loaded`, so it depends on
        // another kind of advertisement having created a handler.
        PopupScene p(true, c.setUp);
        c.before(p);
        p.FailSpend();
        EXPECT_EQ(p.P().GetState(), State::Shown) << c.name;
        EXPECT_FALSE(p.RowShown()) << c.name;
        EXPECT_FALSE(p.ButtonShown()) << c.name;
        EXPECT_FALSE(p.Listening()) << c.name;
    }
}

// The row follows the offer and the button follows the advertisement. The row is therefore there
// at once, while the button appears within the NotifyLoaded call, without a frame in between.
TEST(NotEnoughCurrencyPopup, WithTheOfferOnTheButtonWaitsForALoadedAdvertisement) {
    PopupScene p;
    p.FailSpend();
    EXPECT_TRUE(p.RowShown());
    EXPECT_FALSE(p.ButtonShown());
    EXPECT_TRUE(p.P().IsListeningForRewardAdLoaded());
    EXPECT_TRUE(p.P().IsListeningForAdsRemoved());
    p.H().NotifyLoaded(AdKind::Reward);
    EXPECT_TRUE(p.ButtonShown());

    p.Close();  // shown again while one is loaded: the button is there at once
    // Switches the button off by hand, so that finding it active afterwards proves the new showing
    // turned it on and it is not left over from the first.
    p.P().rewardAdButton->SetActive(false);
    p.FailSpend();
    EXPECT_TRUE(p.RowShown());
    EXPECT_TRUE(p.ButtonShown());
}

// Closing does not end the listening, so each new showing must avoid adding a second listener.
// Three rounds have to leave exactly one more than the baseline on each event.
TEST(NotEnoughCurrencyPopup, ItListensOnceHoweverOftenShownAndStopsOnAShowingWithoutTheOffer) {
    PopupScene p;
    for (int i = 0; i < 3; ++i) {
        p.FailSpend();
        p.Close();
    }
    // Still listening after the close, but once.
    EXPECT_EQ(p.s.ads->OnRewardAdLoaded.ListenerCount(), p.loadedListeners + 1);
    EXPECT_EQ(p.s.ads->OnAdsRemoved.ListenerCount(), p.removedListeners + 1);

    // The next showing carries no offer and must take the old listeners away. Otherwise the load
    // reported below would switch on the button of a popup that offers nothing.
    p.currency->currencyInfos[0].popupHasRewardAdButton = false;
    p.FailSpend();
    EXPECT_FALSE(p.Listening());
    p.H().NotifyLoaded(AdKind::Reward);
    EXPECT_FALSE(p.ButtonShown());
}

TEST(NotEnoughCurrencyPopup, RemovedAdvertisementsHideTheButtonForTheRestOfTheShowing) {
    // Reward advertisements stay loadable after the removal, so only the popup keeps the
    // button hidden.
    PopupScene p(true, [](AdsScene& s) {
        s.configure = [](MobileAdsManager& m) { m.dontRemoveRewardAds = true; };
    });
    p.H().NotifyLoaded(AdKind::Reward);
    p.FailSpend();
    ASSERT_TRUE(p.ButtonShown());
    // The popup reacts within this call: it hides the button and stops listening for loads, but
    // goes on listening for removals.
    p.s.ads->RemoveAds();
    EXPECT_FALSE(p.ButtonShown());
    EXPECT_FALSE(p.P().IsListeningForRewardAdLoaded());
    EXPECT_TRUE(p.P().IsListeningForAdsRemoved());
    // Closing and loading again takes the advertisement through a full cycle back to Loaded. The
    // event that would normally show the button has thus happened, and it stays hidden because the
    // popup no longer listens for it.
    p.H().NotifyClosed(AdKind::Reward);
    p.H().NotifyLoaded(AdKind::Reward);
    EXPECT_EQ(p.s.ads->RewardAdState(), AdState::Loaded);
    EXPECT_FALSE(p.ButtonShown());
}

// The network reports 50 "coins", but the popup pays out what the currency promised, 3 "hints", so
// the balance goes from 0 to 3 and one change is announced. The popup already begins to hide on
// the click, so the grant has to work while it is closing.
TEST(NotEnoughCurrencyPopup, AGrantedRewardGivesThePopupsAmountNotTheReportedOne) {
    PopupScene p;
    p.H().NotifyLoaded(AdKind::Reward);
    p.FailSpend();
    p.ClickReward();
    EXPECT_EQ(p.H().calls.back(), "DoShowRewardAd");
    EXPECT_EQ(p.P().GetState(), State::Hidding);
    EXPECT_TRUE(p.popups->ActivePopups().empty());

    std::vector<std::string> changes;
    p.currency->OnCurrencyChanged.AddListener(
        [&](const std::string& id) { changes.push_back(id); });
    p.H().NotifyShowing(AdKind::Reward);
    p.H().NotifyShown(AdKind::Reward);
    p.H().NotifyRewardGranted("coins", 50);
    EXPECT_EQ(p.Balance(), 3);
    EXPECT_EQ(changes, std::vector<std::string>{"hints"});
    p.H().NotifyClosed(AdKind::Reward);
    EXPECT_FALSE(p.ButtonShown());
    EXPECT_EQ(p.Balance(), 3);
}

// The payment hangs on the grant, not on the advertisement having been shown or closed. Shown and
// closed without a grant leaves the balance at 0 and announces no change.
TEST(NotEnoughCurrencyPopup, AnAdvertisementClosedWithoutAGrantGivesNothing) {
    PopupScene p;
    p.H().NotifyLoaded(AdKind::Reward);
    p.FailSpend();
    p.ClickReward();
    int changes = 0;
    p.currency->OnCurrencyChanged.AddListener([&](const std::string&) { ++changes; });
    p.H().NotifyShown(AdKind::Reward);
    p.H().NotifyClosed(AdKind::Reward);
    EXPECT_FALSE(p.ButtonShown());
    EXPECT_EQ(p.Balance(), 0);
    EXPECT_EQ(changes, 0);
}

TEST(NotEnoughCurrencyPopup, AClickWithNoAdvertisementLoadedHidesTheButtonAndShowsNothing) {
    PopupScene p;
    p.H().NotifyLoaded(AdKind::Reward);
    p.FailSpend();
    ASSERT_TRUE(p.ButtonShown());
    // Moves the advertisement out of the loaded state while the button is still visible, which is
    // the gap between showing the button and clicking it.
    p.H().NotifyShowing(AdKind::Reward);  // taken by someone else before the click
    // Counted after the notification above, so that any new entry can only stem from the click.
    const size_t calls = p.H().calls.size();
    LogCapture log;
    p.ClickReward();
    EXPECT_TRUE(log.Contains(NoAdMessage));
    EXPECT_FALSE(p.ButtonShown());
    EXPECT_EQ(p.H().calls.size(), calls);  // no show request
    EXPECT_EQ(p.P().GetState(), State::Shown);
    // The refused click must not have left a reward callback behind, so a grant meant for someone
    // else pays nothing here.
    p.H().NotifyRewardGranted("coins", 1);
    EXPECT_EQ(p.Balance(), 0);
}

// With these handlers no reward advertisement is ready even after 30 s, although rewards count as
// enabled. The row is therefore shown without its button.
TEST(NotEnoughCurrencyPopup, WithTheGamesOwnHandlersTheButtonNeverAppears) {
    PopupScene p(false);
    ASSERT_TRUE(p.s.ads->AreRewardAdsEnabled());
    p.FailSpend();
    p.s.Run(30);
    EXPECT_TRUE(p.RowShown());
    EXPECT_FALSE(p.ButtonShown());
    LogCapture log;
    // Called directly because the button is hidden. The handler has to check the advertisement
    // itself and not rely on the button having been visible.
    p.P().OnRewardAdButtonClick();
    EXPECT_TRUE(log.Contains(NoAdMessage));
    EXPECT_EQ(p.Balance(), 0);
}

// The inputs go by position: currency id, title, message, offer flag, button text, reward amount.
// Input 3 is the number 1 instead of a bool, so it is logged and counts as no offer. Input 5 is
// absent and becomes 0 without a message, hence the single log entry. The title may be a plain
// literal as well as a std::string.
TEST(NotEnoughCurrencyPopup, InputsThatAreMissingOrOfAnotherTypeCountAsEmpty) {
    PopupScene p;
    p.H().NotifyLoaded(AdKind::Reward);
    LogCapture log;
    // The offer flag as a number, and no reward amount.
    p.popups->Show(
        NotEnoughCurrencyPopupId,
        PopupData{std::string("hints"), "TITLE", std::string("MESSAGE"), 1, std::string("WATCH")});
    EXPECT_TRUE(log.Contains("[NotEnoughCurrencyPopup] Input 3 has the wrong type"));
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(p.P().titleText->text, "TITLE");
    EXPECT_EQ(p.P().rewardAmount, 0);
    EXPECT_FALSE(p.RowShown());
    EXPECT_FALSE(p.ButtonShown());
}

// The popup is destroyed between the click and the end of the advertisement. Its listeners must be
// gone, and the callbacks handed over with the click must notice that the popup no longer exists;
// the late grant then changes no balance.
TEST(NotEnoughCurrencyPopup, RewardCallbacksThatOutliveThePopupDoNothing) {
    PopupScene p;
    p.H().NotifyLoaded(AdKind::Reward);
    p.FailSpend();
    p.ClickReward();
    p.s.scene->Destroy(p.P().Object());
    p.s.Frames(1);
    EXPECT_EQ(p.s.ads->OnRewardAdLoaded.ListenerCount(), p.loadedListeners);
    EXPECT_EQ(p.s.ads->OnAdsRemoved.ListenerCount(), p.removedListeners);
    p.H().NotifyRewardGranted("coins", 1);
    p.H().NotifyClosed(AdKind::Reward);
    EXPECT_EQ(p.Balance(), 0);
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// The comparisons are strict, so parts that merely touch do not overlap: one from 0 to 10 and one
// starting at 10 give 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(NotEnoughCurrencyLayout, EveryPartLiesOnTheCardApartFromTheOthersAndTheRowUnderIt) {
    PopupScene p;
    p.FailSpend();
    // The layout must be applied before any bounds are read, or the rectangles would not reflect
    // it.
    ApplyLayout(*p.s.scene);
    NotEnoughCurrencyPopup& popup = p.P();
    ASSERT_NE(popup.animContainer, nullptr);
    const Rect screen{0, 0, 1080, 1920};
    const Rect card = popup.animContainer->CanvasBounds();
    EXPECT_TRUE(Inside(card, screen));
    const std::vector<SceneObject*> parts = {
        &popup.titleText->Object(), &popup.messageText->Object(), &p.ui.closeButton->Object(),
        p.s.scene->FindByName("Badge")};
    for (size_t i = 0; i < parts.size(); ++i) {
        ASSERT_NE(parts[i], nullptr) << i;
        const Rect bounds = RectOf(*parts[i]).CanvasBounds();
        EXPECT_TRUE(Inside(bounds, card)) << parts[i]->Path();
        // Compares with the earlier parts alone, so each pair is checked once: four parts make six
        // pairs.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(bounds, RectOf(*parts[j]).CanvasBounds()))
                << parts[i]->Path() << " on " << parts[j]->Path();
    }
    // The row zooms with the card but sits under it, the button and its label filling it.
    EXPECT_EQ(popup.buttonsContainer->Parent(), &popup.animContainer->Object());
    const Rect row = RectOf(*popup.buttonsContainer).CanvasBounds();
    EXPECT_TRUE(Inside(row, screen));
    // y grows downwards in these bounds, so lying under the card means starting beyond its y plus
    // its height.
    EXPECT_GT(row.y, card.y + card.height);
    EXPECT_EQ(&p.ui.rewardAdButton->Object(), popup.rewardAdButton);
    EXPECT_EQ(popup.rewardAdButton->Parent(), popup.buttonsContainer);
    EXPECT_TRUE(Inside(RectOf(popup.rewardAdButtonText->Object()).CanvasBounds(),
                       RectOf(*popup.rewardAdButton).CanvasBounds()));
}

TEST(NotEnoughCurrencyLayout, TheCloseButtonCancelsAndTheCardZoomsIn) {
    PopupScene p;
    std::vector<bool> closes;
    p.popups->Show(NotEnoughCurrencyPopupId, PopupData{},
                   [&](bool cancelled, const PopupData&) { closes.push_back(cancelled); });
    EXPECT_EQ(p.P().animType, Popup::AnimType::Zoom);
    p.s.scene->RunFrame(0.05f);  // early in the entrance, before the curve's overshoot
    EXPECT_GT(p.P().animContainer->localScale.y, 0);
    EXPECT_LT(p.P().animContainer->localScale.y, 1);
    p.s.Frames(5);
    EXPECT_EQ(p.P().GetState(), State::Shown);
    // The closing callback and the removal from the active popups are both expected right after
    // the press, without waiting for the exit to be played. The button reports the closing as
    // cancelled.
    ASSERT_TRUE(p.ui.closeButton->Press());
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_TRUE(p.popups->ActivePopups().empty());
}

}  // namespace
}  // namespace Fenwold::Sudoku

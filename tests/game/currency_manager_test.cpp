/*
 * Exercises the currency balances from first start to restart: giving, spending, refusals, the
 * text form of a gift, and the saved record. The tests act on the currency manager of a whole game
 * scene and watch four outlets: the balance itself, the change notifications, the hint label and
 * the log. Several rules meet in the notifications, because the label redraws on them; a refused
 * spend sends none. Values that shape the start, such as starting amounts or a stored record, have
 * to be set before the scene starts.
 */
#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game_test_scene.h"
#include "save/json_writer.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::GameTestScene;

// The wording names TrySpend, yet GetAmount and Give log the same text for an unknown id.
const std::string kNoCurrency =
    "[CurrencyManager] TrySpend : The given currencyId \"gems\" does not exist";

class CurrencyTest : public ::testing::Test {
protected:
    GameTestScene s;
    LogCapture log;
    std::vector<std::string> changes;
    // Declared last and so destroyed first, before the list its callback writes to.
    Subscription listening;

    // Subscribes after the scene has started, so changes holds what the test itself causes and
    // nothing from start-up.
    void Start() {
        s.Start();
        listening = s.currency->OnCurrencyChanged.Subscribe(
            [this](const std::string& id) { changes.push_back(id); });
    }
    void StartWith(const std::string& text) {
        s.Stop();  // its shutdown save would replace the text
        s.store->values = {{"currency_manager", text}};
        Start();
    }
    int Hints() const { return s.currency->GetAmount("hints"); }
    // Goes through Give with the difference, for example -3 to get from 3 to 0. It therefore
    // notifies like any other gift, and tests that count notifications clear the list afterwards.
    void SetHints(int amount) { s.currency->Give("hints", amount - Hints()); }
};

TEST_F(CurrencyTest, FirstStartGivesTheStartingAmountsAndTheLabelShowsThem) {
    Start();
    EXPECT_EQ(s.currency->SaveId(), "currency_manager");
    EXPECT_EQ(Hints(), 3);
    EXPECT_EQ(s.currency->GetAmount("coins"), 10);
    EXPECT_EQ(s.hintLabel->text, "3");
    EXPECT_EQ(ConvertToJsonString(s.currency->Save()), "{\"amounts\":{\"hints\":3,\"coins\":10}}");
}

TEST_F(CurrencyTest, ASpendSucceedsOnlyWhenTheBalanceCoversIt) {
    Start();
    // A spend may empty the balance but not pass it. Spending 0 from an empty balance counts as
    // covered and notifies.
    const struct {
        int balance;
        int amount;
        bool spent;
        int after;
    } cases[] = {
        {1, 1, true, 0}, {5, 2, true, 3}, {0, 1, false, 0}, {2, 3, false, 2}, {0, 0, true, 0}};
    for (const auto& c : cases) {
        SetHints(c.balance);
        changes.clear();
        EXPECT_EQ(s.currency->TrySpend("hints", c.amount), c.spent) << c.balance << "-" << c.amount;
        EXPECT_EQ(Hints(), c.after);
        EXPECT_EQ(changes,
                  c.spent ? std::vector<std::string>{"hints"} : std::vector<std::string>{});
        EXPECT_EQ(s.hintLabel->text, std::to_string(c.after));
    }
}

TEST_F(CurrencyTest, AFailedSpendOpensTheNotEnoughPopupWhenTheCurrencyAsksForIt) {
    Start();
    SetHints(0);
    EXPECT_FALSE(s.currency->TrySpend("hints", 1));
    const PopupData& shown = s.notEnoughPopup->shownWith;
    // Stops here if the size is wrong, since the lines below index up to 5. any_cast needs the
    // exact stored type and throws on another, so the types are part of what is checked.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(std::any_cast<std::string>(shown[0]), "hints");
    EXPECT_EQ(std::any_cast<std::string>(shown[1]), "No hints");
    EXPECT_EQ(std::any_cast<std::string>(shown[2]), "Watch an ad?");
    EXPECT_TRUE(std::any_cast<bool>(shown[3]));
    EXPECT_EQ(std::any_cast<std::string>(shown[4]), "WATCH");
    EXPECT_EQ(std::any_cast<std::int32_t>(shown[5]), 2);

    EXPECT_FALSE(s.currency->TrySpend("coins", 11));  // configured without the popup
    EXPECT_EQ(s.notEnoughPopup->showings, 1);
    EXPECT_EQ(s.currency->GetAmount("coins"), 10);
}

TEST_F(CurrencyTest, GiveAddsAnyAmountAndStopsAtTheLimits) {
    Start();
    s.currency->Give("hints", 4);
    s.currency->Give("hints", -10);
    EXPECT_EQ(Hints(), -3);
    // From -3 this reaches INT_MAX - 3; the second gift would overflow and has to stop at INT_MAX.
    // It still notifies, which makes four notifications for four gifts.
    s.currency->Give("hints", INT_MAX);
    s.currency->Give("hints", INT_MAX);
    EXPECT_EQ(Hints(), INT_MAX);
    EXPECT_EQ(changes, std::vector<std::string>(4, "hints"));
    // INT_MIN has no positive counterpart in an int, so a plain negation or subtraction here would
    // overflow.
    EXPECT_TRUE(s.currency->TrySpend("hints", INT_MIN));  // a negative spend gives
    EXPECT_EQ(Hints(), INT_MAX);
}

TEST_F(CurrencyTest, GiveFromTextNeedsAnIdAndAnInteger) {
    Start();
    const std::string format = "[CurrencyManager] Give(string data) : Data format incorrect: ";
    const std::string integer =
        "[CurrencyManager] Give(string data) : Amount must be an integer, given data: ";
    // White space around the whole text and around the amount is accepted, and so is a plus sign.
    // The id keeps a space before the semicolon and is then unknown. There must be exactly two
    // parts, and 99999999999 is refused because it does not fit an int.
    const struct {
        std::string data;
        int added;
        std::string error;
    } cases[] = {
        {"hints;5", 5, ""},
        {"  hints;-2\n", -2, ""},
        {"hints; +7 ", 7, ""},
        {"hints", 0, format + "\"hints\", should be \"id;amount\""},
        {"hints;5;1", 0, format + "\"hints;5;1\", should be \"id;amount\""},
        {"hints;five", 0, integer + "\"hints;five\""},
        {"hints;", 0, integer + "\"hints;\""},
        {"hints;2.5", 0, integer + "\"hints;2.5\""},
        {"hints;99999999999", 0, integer + "\"hints;99999999999\""},
        {"gems;5", 0, kNoCurrency},
        {"hints ;5", 0,
         "[CurrencyManager] TrySpend : The given currencyId \"hints \" does not exist"},
    };
    for (const auto& c : cases) {
        log.Clear();
        // The balance carries over from case to case (3, 8, 6, 13), so each one is measured
        // against its own start.
        const int before = Hints();
        s.currency->Give(c.data);
        EXPECT_EQ(Hints(), before + c.added) << c.data;
        if (c.error.empty())
            EXPECT_TRUE(log.Messages().empty()) << c.data;
        else
            EXPECT_TRUE(log.Contains(c.error)) << c.data;
    }
}

TEST_F(CurrencyTest, AnUnknownCurrencyIsRefusedByEveryOperation) {
    Start();
    changes.clear();
    EXPECT_EQ(s.currency->GetAmount("gems"), 0);
    // Even a spend of 0, which succeeds for a known currency, is refused here.
    EXPECT_FALSE(s.currency->TrySpend("gems", 0));
    s.currency->Give("gems", 5);
    EXPECT_EQ(log.Count(kNoCurrency), 3);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(s.notEnoughPopup->showings, 0);
}

TEST_F(CurrencyTest, TheLabelShowsItsZeroTextAndFollowsOnlyItsOwnCurrency) {
    s.startingHints = 0;
    s.Start();
    EXPECT_EQ(s.hintLabel->text, "0");
    s.hintText->displayZeroString = true;
    s.hintText->zeroString = "+";
    s.currency->Give("hints", 2);
    EXPECT_EQ(s.hintLabel->text, "2");
    s.currency->TrySpend("hints", 2);
    EXPECT_EQ(s.hintLabel->text, "+");
    s.hintText->zeroString = "FREE";
    s.currency->Give("coins", 1);
    EXPECT_EQ(s.hintLabel->text, "+");  // another currency: not redrawn
    // A gift of 0 leaves the balance at 0 but still notifies, and that redraws the label with the
    // new text.
    s.currency->Give("hints", 0);
    EXPECT_EQ(s.hintLabel->text, "FREE");
}

TEST_F(CurrencyTest, BalancesSurviveARestart) {
    Start();
    s.currency->Give("hints", 1);
    s.currency->TrySpend("coins", 4);
    // Starting again shuts the running scene down first, and that writes the record the new one
    // reads: 3 + 1 hints and 10 - 4 coins.
    s.Start();
    EXPECT_EQ(s.store->values.at("currency_manager"), "{\"amounts\":{\"hints\":4,\"coins\":6}}");
    EXPECT_EQ(Hints(), 4);
    EXPECT_EQ(s.currency->GetAmount("coins"), 6);
}

TEST_F(CurrencyTest, ARecordRestoresOnlyConfiguredCurrencies) {
    StartWith("{\"amounts\":{\"gems\":50,\"hints\":7}}");
    EXPECT_EQ(Hints(), 7);
    EXPECT_EQ(s.hintLabel->text, "7");
    // Not in the record: the currency does not exist while that record is loaded.
    EXPECT_EQ(s.currency->GetAmount("coins"), 0);
    EXPECT_TRUE(
        log.Contains("[CurrencyManager] TrySpend : The given currencyId \"coins\" does not exist"));
    // Saving writes the currencies that were loaded, so coins does not come back with its starting
    // amount.
    EXPECT_EQ(ConvertToJsonString(s.currency->Save()), "{\"amounts\":{\"hints\":7}}");
}

TEST_F(CurrencyTest, ACompletedPuzzleGivesItsHintsAndTheLabelFollows) {
    // Has to be set before Start, which builds the manager. 3 starting hints and 2 for the puzzle
    // make the 5 below.
    s.configureGame = [](GameManager& game) { game.hintsPerCompletedPuzzle = 2; };
    Start();
    s.game->PlayNewGame(0);
    s.game->ActivePuzzleCompleted();
    EXPECT_EQ(Hints(), 5);
    EXPECT_EQ(s.hintLabel->text, "5");
    EXPECT_EQ(changes, std::vector<std::string>{"hints"});
}

}  // namespace
}  // namespace Fenwold::Sudoku

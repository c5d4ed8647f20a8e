#include "engine/outcome.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Fenwold {
namespace {

Outcome<int> Half(int n) {
    if (n % 2 != 0) return Failure{std::to_string(n) + " is odd"};
    return n / 2;
}

Outcome<void> Even(int n) {
    if (Outcome<int> half = Half(n); !half) return Failure{half.Reason()};
    return Done();
}

TEST(Outcome, HoldsAValueOrTheReasonThereIsNone) {
    const Outcome<int> half = Half(8);
    ASSERT_TRUE(half);
    EXPECT_EQ(*half, 4);
    EXPECT_EQ(half.Reason(), "");

    const Outcome<int> odd = Half(7);
    EXPECT_FALSE(odd);
    EXPECT_EQ(odd.Reason(), "7 is odd");

    EXPECT_TRUE(Even(2));
    EXPECT_EQ(Even(2).Reason(), "");
    EXPECT_FALSE(Even(3));
    EXPECT_EQ(Even(3).Reason(), "3 is odd");

    // A value that only moves, and a string value, which is never taken for a reason.
    Outcome<std::unique_ptr<int>> owned = std::make_unique<int>(5);
    ASSERT_TRUE(owned);
    std::unique_ptr<int> taken = std::move(*owned);
    EXPECT_EQ(*taken, 5);
    const Outcome<std::string> text = std::string("a reason-like text");
    EXPECT_TRUE(text);
    EXPECT_EQ(*text, "a reason-like text");
    EXPECT_EQ(text->size(), 18u);
}

// As std::expected: equal to a value only when it holds an equal one, so a failure never
// equals whatever a value-initialised result would be.
TEST(Outcome, EqualsAValueOnlyWhenItHoldsAnEqualOne) {
    EXPECT_EQ(Half(8), 4);
    EXPECT_NE(Half(8), 5);
    EXPECT_NE(Half(7), 0);
    EXPECT_NE(Half(7), 3);
    const Outcome<std::optional<std::string>> absent = std::optional<std::string>();
    EXPECT_EQ(absent, std::nullopt);
    const Outcome<std::optional<std::string>> failed = Failure{"unreadable"};
    EXPECT_NE(failed, std::nullopt);
    EXPECT_NE(failed, "unreadable");
}

}  // namespace
}  // namespace Fenwold

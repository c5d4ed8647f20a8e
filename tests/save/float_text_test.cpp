/*
 * Checks the portable float writer and double reader against std::to_chars and std::from_chars,
 * which serve as the reference. Small wrappers give both sides the same shape, a string for
 * writing and an optional double for reading, so results compare directly. Hand-picked edge cases
 * come first, then large seeded random runs. The last test calls the unqualified functions, whose
 * implementation the build selects, and compares them with fixed results.
 */
#include "save/float_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace Fenwold {
namespace {

std::string LibraryScientific(float v, int precision) {
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision);
    // to_chars writes no terminating zero, so the string is built from the returned end pointer.
    return std::string(buf, r.ptr);
}

std::string PortableScientific(float v, int precision) {
    char buf[64];
    char* end = PortableFloatText::FloatToScientificText(buf, buf + sizeof buf, v, precision);
    return std::string(buf, end);
}

std::optional<double> LibraryRead(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only a text consumed to its last character counts: "12abc" parses as 12 but stops early, so
    // it is refused. An out-of-range number such as "1e400" sets ec and is refused too.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Same presence, and the same bits (any NaN matches any NaN of the same sign).
void ExpectSameReading(std::string_view text) {
    const auto library = LibraryRead(text);
    const auto portable = PortableFloatText::DoubleFromText(text);
    ASSERT_EQ(library.has_value(), portable.has_value()) << '"' << text << '"';
    // Presence is already known to be equal, so here both readers refused the text and there is no
    // value to compare.
    if (!library) return;
    if (std::isnan(*library)) {
        EXPECT_TRUE(std::isnan(*portable)) << text;
        EXPECT_EQ(std::signbit(*library), std::signbit(*portable)) << text;
    } else {
        // Comparing bits tells 0 from -0, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*library), std::bit_cast<std::uint64_t>(*portable))
            << '"' << text << '"';
    }
}

TEST(PortableFloatText, EdgeFloatsWriteAsTheLibraryDoes) {
    // 1234567.5f and 1234568.5f are exact floats, so precision 6 puts each halfway between two
    // seven-digit results; rounding to even gives 1.234568e+06 for both. 9999999.5f has no float
    // of its own and is already 10000000 before it is written.
    const float cases[] = {
        1.0f,
        -1.0f,
        0.1f,
        201.5f,
        1234.5678f,
        1234567.5f,
        1234568.5f,
        9999999.5f,
        99999995.0f,
        0.5f,
        1.0e-5f,
        3.4e38f,
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::lowest(),
        16777216.0f,
        8388608.5f,
        0.0f,
        -0.0f,
    };
    for (float v : cases)
        for (int precision = 0; precision <= 12; ++precision)
            EXPECT_EQ(PortableScientific(v, precision), LibraryScientific(v, precision))
                << v << " at " << precision;
}

TEST(PortableFloatText, RandomFloatsWriteAsTheLibraryDoes) {
    std::mt19937 random(20261224);
    std::uniform_int_distribution<std::uint32_t> bits;
    int compared = 0;
    while (compared < 300000) {
        const float v = std::bit_cast<float>(bits(random));
        // Random bits also form infinities and NaNs; these are skipped without being counted, so
        // 300000 finite values are still compared.
        if (!std::isfinite(v)) continue;
        ++compared;
        // The writer's precision; other precisions on a share of the values.
        ASSERT_EQ(PortableScientific(v, 6), LibraryScientific(v, 6))
            << std::bit_cast<std::uint32_t>(v);
        if (compared % 16 == 0) {
            // Precision cycles through 0 to 9: value 16 uses 1, value 144 uses 9 and value 160
            // uses 0 again.
            const int precision = compared / 16 % 10;
            ASSERT_EQ(PortableScientific(v, precision), LibraryScientific(v, precision));
        }
    }
    // Play times: whole and half seconds and odd fractions in the range a save holds.
    for (int i = 0; i < 200000; ++i) {
        // For example, i = 3 gives 1.11 + 1.5 = 2.61; the largest values are about 74000.
        const float v = static_cast<float>(i) * 0.37f + static_cast<float>(i % 7) * 0.5f;
        ASSERT_EQ(PortableScientific(v, 6), LibraryScientific(v, 6)) << v;
    }
}

TEST(PortableFloatText, TextsReadAsTheLibraryReadsThem) {
    // The two 2.47...e-324 texts lie just above and just below half of the smallest positive
    // double, so one digit decides between that double and zero. Texts such as "infin", "0x10" and
    // "1e" begin with a readable value and must still be refused for what follows it.
    const char* cases[] = {
        "0",
        "-0",
        "1",
        "-1",
        "12",
        "00012",
        "1.",
        ".5",
        "-.5e-3",
        "1E5",
        "1e+5",
        "1e-5",
        "201.5",
        "1234.568",
        "1.234568E+07",
        "3.4E+38",
        "1e400",
        "-1e400",
        "1e-400",
        "4e-320",
        "2.2250738585072011e-308",
        "1e-324",
        "2.5e-324",
        "2.4703282292062328e-324",
        "2.4703282292062327e-324",
        "179769313486231570000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
        "0.1000000000000000055511151231257827021181583404541015625",
        "inf",
        "-inf",
        "Infinity",
        "INF",
        "infin",
        "nan",
        "-nan",
        "NaN",
        "nan()",
        "nan(abc_1)",
        "nan(a-b)",
        "nan(",
        "0x10",
        "0x1p3",
        "1e",
        "1e+",
        "1e-",
        "e5",
        ".",
        "-",
        "",
        "+1",
        " 1",
        "1 ",
        "1,5",
        "1.5.5",
        "--1",
        "1e5.5",
        "١",
        "12abc",
    };
    for (const char* text : cases) ExpectSameReading(text);
}

TEST(PortableFloatText, RandomNumbersReadAsTheLibraryReadsThem) {
    std::mt19937_64 random(1224);
    std::uniform_int_distribution<std::uint64_t> bits;
    const char* formats[] = {"%.17g", "%.6e", "%.3f", "%.20g", "%g"};
    // The longest text comes from "%.3f" on a huge double: a sign, 309 digits, a point and three
    // decimals, which fits in 512 bytes.
    char buf[512];
    for (int i = 0; i < 100000; ++i) {
        const double v = std::bit_cast<double>(bits(random));
        if (!std::isfinite(v)) continue;
        std::snprintf(buf, sizeof buf, formats[i % 5], v);
        ExpectSameReading(buf);
        // An ASSERT inside ExpectSameReading leaves only that helper, so the loop has to look for
        // a failure itself or it would report thousands more.
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(PortableFloatText, TheWriterAndTheReaderAgreeWithTheChosenPath) {
    // Whichever path this build chose gives the library's results.
    char buf[64];
    char* end = FloatToScientificText(buf, buf + sizeof buf, 1234.5678f, 6);
    EXPECT_EQ(std::string(buf, end), "1.234568e+03");
    // The reader returns the double nearest to the written text, 1234.568, and not the float
    // 1234.5678f that was rounded to make it.
    EXPECT_EQ(DoubleFromText("1.234568e+03"), 1234.568);
    EXPECT_EQ(DoubleFromText("1,5"), std::nullopt);
    EXPECT_EQ(DoubleFromText(""), std::nullopt);
}

}  // namespace
}  // namespace Fenwold

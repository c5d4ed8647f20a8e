/*
 * Checks the text form of saves in both directions: number formatting, SaveRecord to JSON through
 * ConvertToJsonString, and JSON to SaveNode through ParseSaveText. The writer is strict and throws
 * SaveTextError for a value it cannot express. The reader is lenient with single values, giving
 * defaults for missing or mistyped ones, but refuses a text that is malformed or nested too deep
 * and gives a reason. The last test sends one record through both under another locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "engine/log.h"
#include "save/json_writer.h"
#include "save/save_node.h"
#include "save/save_text_error.h"

namespace Fenwold {
namespace {

TEST(SaveFloatText, SevenSignificantDigitsAndExponentForm) {
    // Seven digits are kept and trailing zeros dropped, so 1234.5678 becomes 1234.568. The
    // neighbouring rows mark where the form changes: 0.0001 and 9999999 stay plain, while 0.00001
    // and 10000000 take an exponent of at least two digits.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},
        {120.0f, "120"},
        {201.5f, "201.5"},
        {1234.5678f, "1234.568"},
        {12345678.0f, "1.234568E+07"},
        {0.00001f, "1E-05"},
        {612.25f, "612.25"},
        {-3.5f, "-3.5"},
        {0.1f, "0.1"},
        {0.0001f, "0.0001"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {1.5e-20f, "1.5E-20"},
        {3.4e38f, "3.4E+38"},
        {0.25f, "0.25"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatSaveFloat(value), text) << value;
}

TEST(SaveJsonWriter, WritesRecordsInInsertionOrderWithoutWhiteSpace) {
    SaveRecord group;
    group.Set("played", ToSaveList({3, 0}))
        .Set("shift_amount", 1)
        .Set("puzzles_completed", 5)
        .Set("min_time", 201.5f)
        .Set("total_time", 612.25f);
    EXPECT_EQ(
        ConvertToJsonString(group),
        R"({"played":[3,0],"shift_amount":1,"puzzles_completed":5,"min_time":201.5,"total_time":612.25})");

    SaveRecord amounts;
    amounts.Set("hints", 4);
    SaveRecord currency;
    currency.Set("amounts", amounts);
    EXPECT_EQ(ConvertToJsonString(currency), R"({"amounts":{"hints":4}})");

    EXPECT_EQ(ConvertToJsonString(SaveRecord{}), "{}");
    SaveRecord empty;
    empty.Set("played", SaveList{});
    EXPECT_EQ(ConvertToJsonString(empty), R"({"played":[]})");

    SaveRecord mixed;
    // Setting "z" a second time replaces its value but keeps its first place, so it is still
    // written before "a".
    mixed.Set("z", true).Set("a", "easy").Set("m", -7).Set("z", false);
    EXPECT_EQ(ConvertToJsonString(mixed), R"({"z":false,"a":"easy","m":-7})");
}

TEST(SaveJsonWriter, EscapesQuotesBackslashesAndControlCharacters) {
    SaveRecord r;
    r.Set("k\"ey", std::string("a\"b\\c\n\x01"));
    const std::string text = ConvertToJsonString(r);
    EXPECT_EQ(text, R"({"k\"ey":"a\"b\\c\n\u0001"})");
    auto parsed = ParseSaveText(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["k\"ey"].AsString(), "a\"b\\c\n\x01");
}

TEST(SaveJsonWriter, MissingOrNonFiniteValuesFailTheWholeRecord) {
    SaveRecord r;
    // One empty value is enough: the call throws although "ok" could be written, so the caller
    // never gets a partial text.
    r.Set("ok", 1).Set("gone", SaveValue{});
    EXPECT_THROW(ConvertToJsonString(r), SaveTextError);
    SaveRecord list;
    list.Set("l", SaveList{SaveValue(1), SaveValue{}});
    EXPECT_THROW(ConvertToJsonString(list), SaveTextError);
    SaveRecord nan;
    nan.Set("t", std::nanf(""));
    EXPECT_THROW(ConvertToJsonString(nan), SaveTextError);
}

TEST(SaveNodeReader, DefaultsForMissingAndMistypedValues) {
    auto parsed = ParseSaveText(
        R"({"i":7.9,"neg":-2.7,"s":"12","word":"abc","b":"TRUE","f":false,"list":[1,2],"map":{"x":1,"a":2},"nul":null})");
    ASSERT_TRUE(parsed);
    const SaveNode& root = *parsed;
    // Fractions are cut toward zero, so 7.9 gives 7 and -2.7 gives -2 rather than -3.
    EXPECT_EQ(root["i"].AsInt(), 7);
    EXPECT_EQ(root["neg"].AsInt(), -2);
    EXPECT_EQ(root["s"].AsInt(), 12);
    EXPECT_EQ(root["word"].AsInt(), 0);
    EXPECT_EQ(root["missing"].AsInt(), 0);
    EXPECT_FLOAT_EQ(root["missing"].AsFloat(), 0.0f);
    EXPECT_FALSE(root["missing"].AsBool());
    EXPECT_TRUE(root["b"].AsBool());
    EXPECT_FALSE(root["f"].AsBool());
    EXPECT_EQ(root["missing"].AsString(), "");
    EXPECT_EQ(root["list"].Count(), 2u);
    EXPECT_EQ(root["list"][1].AsInt(), 2);
    EXPECT_TRUE(root["list"][5].IsNone());
    // A missing list reads as an empty one, but a number where a list is expected throws. AsMap
    // differs: on a value of the wrong kind it gives none.
    EXPECT_EQ(root["missing"].AsList().Count(), 0u);
    EXPECT_THROW(root["i"].AsList(), SaveTextError);
    EXPECT_TRUE(root["list"].AsMap().IsNone());
    EXPECT_TRUE(root["nul"].IsNone());
    // Has asks whether the key is there, so a stored null counts even though its node is none.
    EXPECT_TRUE(root.Has("nul"));
    EXPECT_FALSE(root.Has("zzz"));
    auto entries = root["map"].Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "x");  // text order, not sorted
    EXPECT_EQ(entries[1].second.AsInt(), 2);
}

TEST(SaveNodeReader, EmptyTextIsNoneAndBrokenTextFails) {
    // Empty text parses successfully to a none node; a caller that regards it as damage, as the
    // save manager does, has to tell the two apart itself.
    auto none = ParseSaveText("");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->IsNone());
    const auto broken = ParseSaveText("{\"a\":");
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.Reason(), "the text is not well-formed JSON");
}

TEST(SaveNodeReader, AFloatThatIsNotFiniteOrOutOfRangeReadsAsZeroWithAWarning) {
    LogCapture log;
    // 1e39 is above the largest float, about 3.4e38, and "1e300" is finite only as a double. The
    // second argument is the name the warnings give for the text.
    const auto parsed = ParseSaveText(
        R"({"big":1e39,"small":-1e39,"huge":"1e300","nan":"nan","inf":"inf","ninf":"-Infinity",)"
        R"("g":{"l":[1,"1e300"]},"max":3.402823E+38,"ok":"2.5"})",
        "game_manager");
    ASSERT_TRUE(parsed);
    const SaveNode& root = *parsed;
    for (const char* key : {"big", "small", "huge", "nan", "inf", "ninf"}) {
        // Clearing before each read means the warning found must come from this key and not from
        // an earlier one.
        log.Clear();
        EXPECT_EQ(root[key].AsFloat(), 0.0f) << key;
        EXPECT_TRUE(log.Contains(std::string("[SaveNode] The value of \"") + key +
                                 "\" in game_manager is not a finite float; it reads as 0"))
            << key;
    }
    log.Clear();
    EXPECT_EQ(root["g"]["l"][1].AsFloat(), 0.0f);
    // The warning gives the whole path from the root, with list positions in brackets.
    EXPECT_TRUE(log.Contains(
        "[SaveNode] The value of \"g.l[1]\" in game_manager is not a finite float; it reads as 0"));
    log.Clear();
    // 3.402823E+38 lies just under the largest float, so it must be read without a warning.
    EXPECT_FLOAT_EQ(root["max"].AsFloat(), 3.402823e38f);
    EXPECT_FLOAT_EQ(root["ok"].AsFloat(), 2.5f);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(SaveNodeReader, TextNestedDeeperThanTheLimitIsRefusedBeforeParsing) {
    auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '[') +
               std::string(static_cast<size_t>(depth), ']');
    };
    // The limit itself is allowed: 32 brackets parse and 33 do not.
    EXPECT_TRUE(ParseSaveText(nested(kMaxSaveTextDepth)));
    const auto deeper = ParseSaveText(nested(kMaxSaveTextDepth + 1));
    EXPECT_FALSE(deeper);
    EXPECT_EQ(deeper.Reason(), "the text nests deeper than 32 levels");
    EXPECT_FALSE(ParseSaveText(nested(100000)));
    // Brackets inside strings, escaped quotes included, are text.
    const std::string inString = "{\"k\":\"\\\"" + std::string(100, '[') + "\"}";
    // The string holds an escaped quote and then 100 opening brackets. A depth count that took the
    // escaped quote for the end of the string would see 100 levels and refuse the text.
    const auto parsed = ParseSaveText(inString);
    ASSERT_TRUE(parsed) << parsed.Reason();
    EXPECT_EQ((*parsed)["k"].AsString(), "\"" + std::string(100, '['));
}

TEST(SaveJsonRoundTrip, ValuesComeBackRoundedToSevenDigitsWhateverTheLocale) {
    // A decimal-comma locale must change neither the text nor the reading.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The pointer from setlocale may be overwritten by the next call, so the name is copied first.
    const std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    SaveRecord r;
    r.Set("t", 1234.5678f).Set("zero", 0.0f).Set("n", -5).Set("flag", true).Set("s", "hints");
    const std::string text = ConvertToJsonString(r);
    auto parsed = ParseSaveText(text);
    // The locale belongs to the whole process, so it is restored before the first ASSERT that
    // could leave the test early.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(text, R"({"t":1234.568,"zero":0,"n":-5,"flag":true,"s":"hints"})");
    EXPECT_FLOAT_EQ((*parsed)["t"].AsFloat(), 1234.568f);
    EXPECT_EQ((*parsed)["zero"].AsFloat(), 0.0f);
    EXPECT_EQ((*parsed)["n"].AsInt(), -5);
}

}  // namespace
}  // namespace Fenwold

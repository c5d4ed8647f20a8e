/*
 * Checks the texts in three languages for completeness and the choice of tips by device. Tips and
 * their devices are parallel lists: entry i of one belongs to entry i of the other, and the filter
 * keeps the tips that are general or meant for the given device.
 */
#include "texts/house_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace Fenwold::Sudoku {
namespace {

// Compares unsigned bytes, since a plain char may be signed and 0xD0 would then read as -48.
// Turkish letters such as "ş" start with other lead bytes, so they do not count.
bool HasCyrillic(const std::string& text) {
    // UTF-8 lead bytes 0xD0 and 0xD1 start the Cyrillic letters.
    for (unsigned char c : text)
        if (c == 0xD0 || c == 0xD1) return true;
    return false;
}

TEST(HouseTexts, EachSetHasItsOwnWordsForTheBannerTheTitleAndEveryTip) {
    const HouseTexts english = HouseTextsFor(TextSet::English);
    const HouseTexts russian = HouseTextsFor(TextSet::Russian);
    const HouseTexts turkish = HouseTextsFor(TextSet::Turkish);
    for (const HouseTexts* texts : {&english, &russian, &turkish}) {
        EXPECT_FALSE(texts->title.empty());
        EXPECT_FALSE(texts->banner.empty());
        EXPECT_EQ(texts->tips.size(), english.tips.size());
        // A set drops repeats, so equal sizes mean that no tip occurs twice. The next test counts
        // tips by their text and depends on that.
        EXPECT_EQ(std::set<std::string>(texts->tips.begin(), texts->tips.end()).size(),
                  texts->tips.size());
    }
    EXPECT_TRUE(HasCyrillic(russian.title));
    EXPECT_TRUE(HasCyrillic(russian.banner));
    for (size_t i = 0; i < english.tips.size(); ++i) {
        EXPECT_TRUE(HasCyrillic(russian.tips[i])) << i;
        EXPECT_TRUE(turkish.tips[i].starts_with("İpucu: ")) << i;
        EXPECT_TRUE(english.tips[i].starts_with("Tip: ")) << i;
    }
    EXPECT_NE(turkish.banner, english.banner);
}

// A phone's player is not told about a remote or a keyboard, nor a television's about taps.
TEST(HouseTexts, EachDeviceGetsTheGeneralTipsAndOnlyItsOwn) {
    for (TextSet set : {TextSet::English, TextSet::Russian, TextSet::Turkish}) {
        const HouseTexts texts = HouseTextsFor(set);
        ASSERT_EQ(texts.tipDevices.size(), texts.tips.size());
        // Gives the first tip listed for the device, or an empty string when there is none, which
        // the assertion below turns into a failure.
        const auto tipFor = [&](DeviceType device) {
            for (size_t i = 0; i < texts.tips.size(); ++i)
                if (texts.tipDevices[i] == device) return texts.tips[i];
            return std::string();
        };
        const std::string remote = tipFor(DeviceType::Console);
        const std::string keyboard = tipFor(DeviceType::Desktop);
        const std::string touch = tipFor(DeviceType::Handheld);
        ASSERT_FALSE(remote.empty() || keyboard.empty() || touch.empty());
        // Console, Desktop and Handheld have one tip of their own each; a second one for any of
        // them would need this 3 and the expected counts below changed.
        const size_t general = texts.tips.size() - 3;
        const struct {
            DeviceType device;
            std::string own;
        } cases[] = {{DeviceType::Console, remote},
                     {DeviceType::Desktop, keyboard},
                     {DeviceType::Handheld, touch}};
        for (const auto& c : cases) {
            const std::vector<std::string> shown =
                TipsForDevice(texts.tips, texts.tipDevices, c.device);
            EXPECT_EQ(shown.size(), general + 1);
            for (const std::string& own : {remote, keyboard, touch})
                EXPECT_EQ(std::count(shown.begin(), shown.end(), own), own == c.own ? 1 : 0);
        }
        // A device of unknown type gets the general tips alone.
        EXPECT_EQ(TipsForDevice(texts.tips, texts.tipDevices, DeviceType::Unknown).size(), general);
    }
    // Tips without a device listed are for every device.
    EXPECT_EQ(TipsForDevice({"a", "b"}, {}, DeviceType::Handheld).size(), 2u);
}

}  // namespace
}  // namespace Fenwold::Sudoku

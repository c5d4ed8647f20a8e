#pragma once
// The enumerations of the advertisement manager, with the numeric values it saves, and
// their names as its log messages spell them.

#include <string>

namespace Fenwold {

enum class ConsentType { Unknown = 0, Personalized = 1, NonPersonalized = 2 };
enum class UserLocation { Unknown = 0, InEEA = 1, NotInEEA = 2 };
enum class ConsentSetting { NotRequired = 0, RequireOnlyInEEA = 1, RequireAll = 2 };
enum class AdState { None = 0, Loading = 1, Loaded = 2, Showing = 3, Shown = 4, Wait = 5 };
enum class BannerPosition {
    Top = 0,
    TopLeft = 1,
    TopRight = 2,
    Bottom = 3,
    BottomLeft = 4,
    BottomRight = 5
};
enum class BannerSize {
    Banner = 0,
    MediumRectangle = 1,
    IABBanner = 2,
    Leaderboard = 3,
    SmartBanner = 4
};

// The three kinds of advertisement, in the order handlers are made for them.
enum class AdKind { Banner = 0, Interstitial = 1, Reward = 2 };

std::string ToString(ConsentType value);
std::string ToString(UserLocation value);
std::string ToString(AdState value);

// "banner", "interstitial", "reward" for messages in sentences; "Banner", ... at their start.
std::string KindWord(AdKind kind);
std::string KindTitle(AdKind kind);

}  // namespace Fenwold

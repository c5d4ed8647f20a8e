/*
 * Turns the advertisement enumerations into the words used in log messages.
 */
#include "ads/ad_types.h"

namespace Fenwold {

std::string ToString(ConsentType value) {
    switch (value) {
        case ConsentType::Unknown:
            return "Unknown";
        case ConsentType::Personalized:
            return "Personalized";
        case ConsentType::NonPersonalized:
            return "NonPersonalized";
    }
    // A number outside the enumeration, such as 7 cast from a saved value, comes out as "7"
    // instead of being lost.
    return std::to_string(static_cast<int>(value));
}

std::string ToString(UserLocation value) {
    switch (value) {
        case UserLocation::Unknown:
            return "Unknown";
        case UserLocation::InEEA:
            return "InEEA";
        case UserLocation::NotInEEA:
            return "NotInEEA";
    }
    return std::to_string(static_cast<int>(value));
}

std::string ToString(AdState value) {
    switch (value) {
        case AdState::None:
            return "None";
        case AdState::Loading:
            return "Loading";
        case AdState::Loaded:
            return "Loaded";
        case AdState::Showing:
            return "Showing";
        case AdState::Shown:
            return "Shown";
        case AdState::Wait:
            return "Wait";
    }
    return std::to_string(static_cast<int>(value));
}

std::string KindWord(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Reward:
            return "reward";
    }
    // An unknown kind gives an empty word, which KindTitle must test before it touches the first
    // character.
    return {};
}

std::string KindTitle(AdKind kind) {
    std::string word = KindWord(kind);
    // Shifts a lower-case ASCII letter to upper case: 'b' is 98, and 98 - 97 + 65 is 66, 'B'. This
    // relies on KindWord starting with a lower-case letter.
    if (!word.empty()) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

}  // namespace Fenwold

/*
 * Checks the form of a key and masks secrets for logging.
 */
#include "ads/analytics_service.h"

#include <cctype>

namespace Fenwold {

bool IsUuidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters: std::isxdigit is undefined for a negative char.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

std::string MaskedSecret(const std::string& secret) {
    if (secret.empty()) return "(none)";
    // With eight characters or fewer, the last four would reveal at least half.
    if (secret.size() <= 8) return "****";
    return "****" + secret.substr(secret.size() - 4);
}

}  // namespace Fenwold

/*
 * Fills reward patterns and turns float amounts into whole coins or plain text. The helpers share
 * no state, and both conversions give a defined result for nan and infinity.
 */
#include "economy/RewardText.h"

#include <charconv>
#include <cmath>
#include <limits>

std::string RewardText::Format(const std::string& pattern, const std::string& value) {
    static const std::string marker = "{0}";
    std::string text;
    size_t from = 0;
    for (size_t at = pattern.find(marker); at != std::string::npos;
         at = pattern.find(marker, from)) {
        // For "Get {0} coins" this adds "Get ", then the value, and the rest follows after the
        // loop. The inserted value is not searched, so a "{0}" inside it stays as it is.
        text.append(pattern, from, at - from);
        text += value;
        from = at + marker.size();
    }
    text.append(pattern, from);
    return text;
}

std::int64_t RewardText::WholeCoins(float amount) {
    if (std::isnan(amount))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr float kLimit = 9223372036854775808.0f;
    // Both limits are tested before the cast, because converting a float outside the integer's
    // range is undefined behaviour.
    if (amount >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (amount <= -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    // The fraction is dropped towards zero: 12.9 gives 12 and -12.9 gives -12.
    return static_cast<std::int64_t>(std::trunc(amount));
}

std::string RewardText::PlainNumber(float value) {
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

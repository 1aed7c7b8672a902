#pragma once

#include <cstdint>
#include <string>

// Texts and amounts the reward dialogs and the shop show.
class RewardText {
  public:
    // Every "{0}" in pattern replaced by value.
    static std::string Format(const std::string& pattern, const std::string& value);
    // A table's coin amount as whole coins: truncated, nan as 0, saturated at the ends
    // of the 64-bit range.
    static std::int64_t WholeCoins(float amount);
    // The number in its shortest plain decimal form: 20 -> "20", 12.5 -> "12.5".
    static std::string PlainNumber(float value);
};

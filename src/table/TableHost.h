#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the card tables need from the application frame above them: sound cues and
// the grouped money text. The frame installs both at start-up; the layering keeps
// this folder from reaching up for them. Without an installed hook a cue is silent
// and money shows as plain digits.
class TableHost {
  public:
    using PlaySound = std::function<void(const std::string& key)>;
    using FormatMoney = std::function<std::string(std::int64_t money)>;

    static void Install(PlaySound playSound, FormatMoney formatMoneyDot);

    static void OnPlaySound(const std::string& key);
    // Digits grouped by three with "." (1.234.567).
    static std::string FormatMoneyDot(std::int64_t money);

  private:
    static inline PlaySound playSound_;
    static inline FormatMoney formatMoneyDot_;
};

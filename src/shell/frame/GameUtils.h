#pragma once

#include <array>
#include <cstdint>
#include <string>

// Money and time texts shown by every table, dialog and label.
class GameUtils {
  public:
    static constexpr std::int64_t QUADRILLION = 1000000000000000;
    static constexpr std::int64_t QUADRILLION_DIVIDE_10 = 100000000000000;
    static constexpr std::int64_t TRILLION = 1000000000000;
    static constexpr std::int64_t TRILLION_DIVIDE_10 = 100000000000;
    static constexpr std::int64_t BILLION = 1000000000;
    static constexpr std::int64_t BILLION_DIVIDE_10 = 100000000;
    static constexpr std::int64_t MILLION = 1000000;
    static constexpr std::int64_t MILLION_DIVIDE_10 = 100000;
    static constexpr std::int64_t THOUSAND = 1000;
    static constexpr std::int64_t THOUSAND_DIVIDE_10 = 100;
    static constexpr std::array<const char*, 5> DIGIT_LETTERS = {"K", "M", "B", "T", "P"};

    // Short form: 1500 -> "1.5K", 1234567 -> "1.2M" (truncated, never rounded).
    // Negative amounts and amounts below 1000 are plain digits.
    static std::string FormatMoney(std::int64_t num);
    // All digits grouped by three from the right with the separator: 1234567 with "."
    // -> "1.234.567". Without a separator the digits run together.
    static std::string FormatMoneyDot(std::int64_t money, const std::string& separator = "");
    // Whole seconds since 1970-01-01 UTC (the engine's clock), truncated to 32 bits.
    static int GetCurrentTimeSeconds();
    // A duration in seconds through a duration pattern: "mm':'ss" gives "02:05" for
    // 125. Understood: h/hh, m/mm, s/ss (the duration's hour, minute and second
    // components), d (whole days), 'quoted' literals and \-escaped characters; other
    // characters are copied.
    static std::string ConvertFloatToTime(float second, const std::string& format);
};

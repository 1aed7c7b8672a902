/*
 * Turns amounts, clock readings and durations into the texts and numbers the interface shows. The
 * functions keep no state between calls and work in integers wherever digits are produced, so
 * amounts are cut off rather than rounded. Only the clock reading depends on the engine, and it
 * falls back to the system clock when none exists.
 */
#include "shell/frame/GameUtils.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/services/Clock.h"

namespace {

struct Unit {
    std::int64_t size;
    // A tenth of size: dividing the remainder by it gives the single decimal digit without
    // floating point.
    std::int64_t tenth;
    const char* letter;
};

// Largest first: the first unit the amount reaches is the one shown.
constexpr Unit kUnits[] = {
    {GameUtils::QUADRILLION, GameUtils::QUADRILLION_DIVIDE_10, GameUtils::DIGIT_LETTERS[4]},
    {GameUtils::TRILLION, GameUtils::TRILLION_DIVIDE_10, GameUtils::DIGIT_LETTERS[3]},
    {GameUtils::BILLION, GameUtils::BILLION_DIVIDE_10, GameUtils::DIGIT_LETTERS[2]},
    {GameUtils::MILLION, GameUtils::MILLION_DIVIDE_10, GameUtils::DIGIT_LETTERS[1]},
    {GameUtils::THOUSAND, GameUtils::THOUSAND_DIVIDE_10, GameUtils::DIGIT_LETTERS[0]},
};

// Pads to at least two characters, 5 becoming "05"; longer numbers pass unchanged.
std::string twoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2)
        text.insert(text.begin(), '0');
    return text;
}

}  // namespace

std::string GameUtils::FormatMoney(std::int64_t num) {
    for (const Unit& unit : kUnits) {
        // Negative amounts are below every unit, so they fall through to the plain digits at the
        // end.
        if (num < unit.size)
            continue;
        std::string text = std::to_string(num / unit.size);
        // For 1234567 the unit is a million: the remainder 234567 / 100000 gives 2, hence "1.2M".
        // For 1050 the remainder 50 / 100 gives 0 and the text is just "1K".
        std::int64_t tenth = (num % unit.size) / unit.tenth;
        if (tenth != 0) {
            text += '.';
            text += static_cast<char>('0' + tenth);
        }
        text += unit.letter;
        return text;
    }
    return std::to_string(num);
}

std::string GameUtils::FormatMoneyDot(std::int64_t money, const std::string& separator) {
    // The magnitude as unsigned, so the most negative amount has one too.
    std::uint64_t magnitude = money < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(money)
                                        : static_cast<std::uint64_t>(money);
    std::string digits = std::to_string(magnitude);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 * separator.size() + 1);
    if (money < 0)
        text += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the count of digits left is a multiple of three: with 7
        // digits, before indexes 1 and 4. The i > 0 test keeps a 6-digit amount from starting with
        // one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

int GameUtils::GetCurrentTimeSeconds() {
    std::int64_t seconds = Engine::hasCurrent()
                               ? Engine::current().clock().nowUnixSeconds()
                               : std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    // Keeps the low 32 bits, so from 2147483648 seconds (January 2038) on the result turns
    // negative.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds)));
}

std::string GameUtils::ConvertFloatToTime(float second, const std::string& format) {
    // A duration shows its components without a sign; nonsense shows as nothing.
    double total = std::isfinite(second) ? std::fabs(static_cast<double>(second)) : 0.0;
    // Far beyond any timer of the game; keeps the integer conversion defined.
    constexpr double kMaxSeconds = 1e15;
    std::int64_t whole = static_cast<std::int64_t>(std::floor(std::fmin(total, kMaxSeconds)));
    // Each component is what remains after the larger ones: 93784 seconds give 1 day, 2 hours, 3
    // minutes and 4 seconds. Hours therefore wrap at 24, and a pattern without d does not show the
    // days.
    std::int64_t days = whole / 86400;
    std::int64_t hours = whole / 3600 % 24;
    std::int64_t minutes = whole / 60 % 60;
    std::int64_t seconds = whole % 60;

    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Counts equal letters in a row: one gives the bare number, two or more the padded one, so
        // "mmm" reads like "mm".
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        switch (c) {
            case 'd':
                text += std::to_string(days);
                break;
            case 'h':
                text += run >= 2 ? twoDigits(hours) : std::to_string(hours);
                break;
            case 'm':
                text += run >= 2 ? twoDigits(minutes) : std::to_string(minutes);
                break;
            case 's':
                text += run >= 2 ? twoDigits(seconds) : std::to_string(seconds);
                break;
            case '\'': {
                size_t close = format.find('\'', i + 1);
                // An unclosed quote takes the rest of the pattern as literal text.
                size_t stop = close == std::string::npos ? format.size() : close;
                text += format.substr(i + 1, stop - i - 1);
                // Stops on the closing quote, which the loop's own increment then steps over;
                // continue skips the run advance below.
                i = stop;
                continue;
            }
            case '\\':
                // A lone backslash at the end of the pattern adds nothing.
                if (i + 1 < format.size())
                    text += format[++i];
                continue;
            default:
                text += c;
                continue;
        }
        i += run - 1;
    }
    return text;
}

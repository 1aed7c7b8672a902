/*
 * Measures the time between a stored instant and now, and formats times as text. Both gates,
 * CanMomment and CheckDailyReward, go through elapsedTicksSince, which reads the clock once, logs
 * both instants and subtracts with clamping. The clock is a provider shared by the whole process,
 * with the system clock behind it when none is set. Arithmetic stays in 64-bit ticks until a
 * result is turned into seconds or hours.
 */
#include "time/MomentManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "base/RuleLog.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// Rounds down where plain division rounds toward zero: -1 / 86400 gives 0, but this gives -1, the
// day before. The divisor must be positive.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// A local static is built on first use, so a provider can be set even while other static objects
// are still being initialised.
MomentManager::NowProvider& nowProvider() {
    static MomentManager::NowProvider provider;
    return provider;
}

std::int64_t unitTicks(TypeDate type) {
    switch (type) {
        case TypeDate::SECOND:
            return MomentManager::kTicksPerSecond;
        case TypeDate::MINUTES:
            return 60 * MomentManager::kTicksPerSecond;
        case TypeDate::HOURS:
            return 3'600 * MomentManager::kTicksPerSecond;
        case TypeDate::DAY:
            return kSecondsPerDay * MomentManager::kTicksPerSecond;
    }
    // Reached only by a value outside the enum, which then counts in seconds.
    return MomentManager::kTicksPerSecond;
}

// now - old without overflow: a stored instant can be any 64-bit value.
std::int64_t saturatingDifference(std::int64_t now, std::int64_t old) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(now, old, &difference))
        return difference;
    // Subtracting a negative instant can only overflow upwards, any other only downwards, so the
    // sign of old picks the limit.
    return old < 0 ? std::numeric_limits<std::int64_t>::max()
                   : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

std::int64_t MomentManager::systemNowFileTime() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochFileTime + std::chrono::floor<Ticks>(sinceEpoch).count();
}

std::int64_t MomentManager::nowFileTime() {
    const NowProvider& provider = nowProvider();
    return provider ? provider() : systemNowFileTime();
}

void MomentManager::setNowProvider(NowProvider provider) {
    nowProvider() = std::move(provider);
}

std::string MomentManager::formatFileTime(std::int64_t fileTime) {
    // Dividing before subtracting keeps the lowest 64-bit inputs from overflowing. File time 0
    // gives -11644473600 seconds, which is day -134774, second 0.
    const std::int64_t seconds =
        floorDiv(fileTime, kTicksPerSecond) - kUnixEpochFileTime / kTicksPerSecond;
    const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    // Civil date from a day count since 1970-01-01 (proleptic Gregorian calendar).
    const std::int64_t shifted = days + 719'468;
    // An era is 400 years or 146097 days, counted from 1 March of year 0. Day -134774 shifts to
    // 584694: era 4, day 306 of it.
    const std::int64_t era = floorDiv(shifted, 146'097);
    const std::int64_t dayOfEra = shifted - era * 146'097;
    // Takes out the leap days before dividing by 365. Years start in March here, which puts a leap
    // day at the very end of its year.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0. Day 306 gives index 10, which becomes January, day 1; January
    // and February belong to the next calendar year, hence 1601-01-01 for file time 0.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[160];  // room for any 64-bit field, so nothing is ever cut
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(secondOfDay / 3'600),
                  static_cast<long long>(secondOfDay / 60 % 60),
                  static_cast<long long>(secondOfDay % 60));
    return text;
}

std::int64_t MomentManager::elapsedTicksSince(std::int64_t old) {
    const std::int64_t now = nowFileTime();
    RuleLog::debug("LastDay: " + formatFileTime(old));
    RuleLog::debug("CurrDay: " + formatFileTime(now));
    return saturatingDifference(now, old);
}

bool MomentManager::CanMomment(std::int64_t old, float value, TypeDate type, double& second) {
    const std::int64_t elapsed = elapsedTicksSince(old);
    second = static_cast<double>(elapsed) / static_cast<double>(kTicksPerSecond);
    // Integer division truncates toward zero, as whole units are counted.
    const std::int64_t wholeUnits = elapsed / unitTicks(type);
    return static_cast<double>(wholeUnits) >= static_cast<double>(value);
}

int MomentManager::CheckDailyReward(std::int64_t old) {
    const std::int64_t elapsed = elapsedTicksSince(old);
    const double hours =
        static_cast<double>(elapsed) / static_cast<double>(unitTicks(TypeDate::HOURS));
    // The longer gap is tested first, since 50 h would also satisfy the 24 h test.
    if (hours >= 48)
        return 2;
    if (hours >= 24)
        return 1;
    return 0;
}

std::string MomentManager::ConvertTimeToString(double time) {
    // The whole wait, without a sign: a wait of more than a day (the clock was set back)
    // shows its hours past 24 rather than losing whole days.
    constexpr double kMostSeconds = 999'999.0 * 3'600;
    // NaN and infinity become 0 and the cap bounds the rest, so the cast to an integer is defined.
    // For -90.7 the result is "00:01:30".
    const double magnitude = std::isfinite(time) ? std::min(std::fabs(time), kMostSeconds) : 0.0;
    const auto seconds = static_cast<std::int64_t>(std::floor(magnitude));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3'600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

int MomentManager::GetCurrentTimeSeconds() {
    // Rounds down, so an instant before 1970 falls into the second that contains it.
    const std::int64_t seconds = floorDiv(nowFileTime() - kUnixEpochFileTime, kTicksPerSecond);
    return static_cast<int>(static_cast<std::uint32_t>(seconds));
}

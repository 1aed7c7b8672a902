#include "platform/services/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The file-time tick as a chrono duration.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Clock::kTicksPerSecond>>;

constexpr std::int64_t kEpochSeconds = Clock::kUnixEpochFileTime / Clock::kTicksPerSecond;
static_assert(kEpochSeconds * Clock::kTicksPerSecond == Clock::kUnixEpochFileTime);

std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

std::int64_t Clock::now() const {
    const std::int64_t base =
        fixed_ ? *fixed_ : fileTimeFromTimePoint(std::chrono::system_clock::now());
    return base + shiftTicks_;
}

std::int64_t Clock::nowUnixSeconds() const {
    return unixSecondsFromFileTime(now());
}

void Clock::setNow(std::int64_t fileTime) {
    fixed_ = fileTime;
    shiftTicks_ = 0;
}

void Clock::advance(double seconds) {
    shiftTicks_ += std::llround(seconds * static_cast<double>(kTicksPerSecond));
}

void Clock::useSystemTime() {
    fixed_.reset();
    shiftTicks_ = 0;
}

std::int64_t Clock::fileTimeFromUnixSeconds(std::int64_t seconds) {
    // Clamped before any arithmetic: times read from files may be anything.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min() / kTicksPerSecond;
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max() / kTicksPerSecond;
    const std::int64_t since1601 =
        std::clamp(seconds, lowest - kEpochSeconds, highest - kEpochSeconds) + kEpochSeconds;
    return since1601 * kTicksPerSecond;
}

std::int64_t Clock::unixSecondsFromFileTime(std::int64_t fileTime) {
    // The epoch is a whole number of seconds, so it can be taken off after dividing,
    // where it cannot overflow.
    return floorDiv(fileTime, kTicksPerSecond) - kEpochSeconds;
}

std::int64_t Clock::fileTimeFromTimePoint(std::chrono::system_clock::time_point time) {
    // floor, not duration_cast: a time point just before 1970 must not round up into it.
    return kUnixEpochFileTime + std::chrono::floor<Ticks>(time.time_since_epoch()).count();
}

std::chrono::system_clock::time_point Clock::timePointFromFileTime(std::int64_t fileTime) {
    using TimePoint = std::chrono::system_clock::time_point;
    // The system clock counts nanoseconds here, so it spans only about 1678 to 2262;
    // a stored 0 (year 1601) must clamp rather than overflow.
    // Compared as file times first, so the subtraction below cannot overflow.
    const std::int64_t earliest =
        std::chrono::ceil<Ticks>(TimePoint::min().time_since_epoch()).count() + kUnixEpochFileTime;
    const std::int64_t latest =
        std::chrono::floor<Ticks>(TimePoint::max().time_since_epoch()).count() + kUnixEpochFileTime;
    if (fileTime < earliest) {
        return TimePoint::min();
    }
    if (fileTime > latest) {
        return TimePoint::max();
    }
    const Ticks sinceUnixEpoch(fileTime - kUnixEpochFileTime);
    return TimePoint(std::chrono::floor<TimePoint::duration>(sinceUnixEpoch));
}

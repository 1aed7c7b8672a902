#include "platform/Clock.h"

#include <cmath>

namespace {

// The file-time tick as a chrono duration.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Clock::kTicksPerSecond>>;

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
    return kUnixEpochFileTime + seconds * kTicksPerSecond;
}

std::int64_t Clock::unixSecondsFromFileTime(std::int64_t fileTime) {
    return floorDiv(fileTime - kUnixEpochFileTime, kTicksPerSecond);
}

std::int64_t Clock::fileTimeFromTimePoint(std::chrono::system_clock::time_point time) {
    // floor, not duration_cast: a time point just before 1970 must not round up into it.
    return kUnixEpochFileTime + std::chrono::floor<Ticks>(time.time_since_epoch()).count();
}

std::chrono::system_clock::time_point Clock::timePointFromFileTime(std::int64_t fileTime) {
    using TimePoint = std::chrono::system_clock::time_point;
    // The system clock counts nanoseconds here, so it spans only about 1678 to 2262;
    // a stored 0 (year 1601) must clamp rather than overflow.
    const Ticks sinceUnixEpoch(fileTime - kUnixEpochFileTime);
    const Ticks earliest = std::chrono::ceil<Ticks>(TimePoint::min().time_since_epoch());
    const Ticks latest = std::chrono::floor<Ticks>(TimePoint::max().time_since_epoch());
    if (sinceUnixEpoch < earliest) {
        return TimePoint::min();
    }
    if (sinceUnixEpoch > latest) {
        return TimePoint::max();
    }
    return TimePoint(std::chrono::floor<TimePoint::duration>(sinceUnixEpoch));
}

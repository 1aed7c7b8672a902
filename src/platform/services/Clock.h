#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// The game's notion of "now". Instants are kept as Windows file times in UTC: 100-ns
// ticks since 1601-01-01 00:00 UTC, the form the player record stores.
//
// By default it follows the system clock. Tests fix it with setNow() and move it with
// advance(); advance() on the system clock shifts it, like moving the device clock.
class Clock {
  public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // The file time of 1970-01-01 00:00 UTC.
    static constexpr std::int64_t kUnixEpochFileTime = 116'444'736'000'000'000;

    // Current UTC time as a file time.
    std::int64_t now() const;
    // Current UTC time in whole seconds since 1970-01-01 (floored).
    std::int64_t nowUnixSeconds() const;

    // Freezes the clock at a file time.
    void setNow(std::int64_t fileTime);
    // Moves the clock forward (or back, when negative) by a number of seconds.
    void advance(double seconds);
    // Back to the system clock, without any shift.
    void useSystemTime();
    bool isFixed() const { return fixed_.has_value(); }

    // Every conversion takes any 64-bit value: stored times may be damaged. Results
    // beyond what a file time can hold saturate at its whole-second ends.
    static std::int64_t fileTimeFromUnixSeconds(std::int64_t seconds);
    // Whole seconds, floored, so instants before 1970 round towards the past.
    static std::int64_t unixSecondsFromFileTime(std::int64_t fileTime);
    static std::int64_t fileTimeFromTimePoint(std::chrono::system_clock::time_point time);
    static std::chrono::system_clock::time_point timePointFromFileTime(std::int64_t fileTime);

  private:
    std::optional<std::int64_t> fixed_;
    std::int64_t shiftTicks_ = 0;
};

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "time/TypeDate.h"

// The offline time gates: elapsed time between an instant stored in the player record
// and now. Instants are Windows file times in UTC (100-ns ticks since 1601-01-01).
// There is no server time: moving the device clock moves the gates.
//
// "Now" comes from a settable source so the game can point it at the engine's clock
// (and tests at a fixed instant); by default it is the system's UTC clock.
class MomentManager {
  public:
    using NowProvider = std::function<std::int64_t()>;

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // The file time of 1970-01-01 00:00 UTC.
    static constexpr std::int64_t kUnixEpochFileTime = 116'444'736'000'000'000;

    // Whether at least `value` whole units of `type` have passed since `old`; `second`
    // receives the elapsed seconds (negative when the clock was set back).
    static bool CanMomment(std::int64_t old, float value, TypeDate type, double& second);
    // 0 below 24 h since `old` (also when the clock was set back), 1 below 48 h, else 2.
    static int CheckDailyReward(std::int64_t old);
    // Seconds as "hh:mm:ss"; a wait past a day counts its hours on ("49:00:00").
    static std::string ConvertTimeToString(double time);
    // Whole seconds since 1970-01-01 UTC, truncated to 32 bits.
    static int GetCurrentTimeSeconds();

    // The current UTC time as a file time, from the provider.
    static std::int64_t nowFileTime();
    // An empty provider restores the system clock.
    static void setNowProvider(NowProvider provider);
    static std::int64_t systemNowFileTime();

    // A file time as "yyyy-MM-dd HH:mm:ss" (UTC), the form of the diagnostic lines.
    static std::string formatFileTime(std::int64_t fileTime);

  private:
    // Ticks from `old` to now, clamped rather than overflowing for absurd stored values;
    // writes the "LastDay: " and "CurrDay: " diagnostic lines.
    static std::int64_t elapsedTicksSince(std::int64_t old);
};

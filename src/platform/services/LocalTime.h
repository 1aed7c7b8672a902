#pragma once

#include <cstdint>
#include <string>

// A calendar time in the device's time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// Conversions between the game's UTC instants (file times, see Clock) and the local
// calendar, through the C library's time zone (TZ).
class LocalTime {
  public:
    static LocalDateTime fromFileTime(std::int64_t fileTime);
    // The instant of a local calendar time. Fields out of range carry over (day 32 of
    // May is 1 June, hour 24 is the next day's 0), so adding days keeps the time of day
    // across daylight-saving changes. A time that a change skips or repeats resolves as
    // the C library's mktime does.
    static std::int64_t toFileTime(const LocalDateTime& local);
    // ISO 8601 local time with the zone's offset: "2024-05-02T20:00:00+07:00".
    static std::string formatIso(std::int64_t fileTime);
};

/*
 * Converts file times to local calendar fields and back by way of whole Unix seconds and the C
 * library, so fractions of a second are dropped. fromFileTime() and formatIso() share
 * localParts(); toFileTime() goes the other way through mktime().
 */
#include "platform/services/LocalTime.h"

#include <ctime>

#include <fmt/format.h>

#include "platform/services/Clock.h"

namespace {

std::tm localParts(std::int64_t fileTime) {
    std::time_t seconds = static_cast<std::time_t>(Clock::unixSecondsFromFileTime(fileTime));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

LocalDateTime LocalTime::fromFileTime(std::int64_t fileTime) {
    std::tm parts = localParts(fileTime);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

std::int64_t LocalTime::toFileTime(const LocalDateTime& local) {
    std::tm parts{};
    // tm counts years from 1900 and months from 0, so 2 May 2024 is tm_year 124 and tm_mon 4.
    parts.tm_year = local.year - 1900;
    parts.tm_mon = local.month - 1;
    parts.tm_mday = local.day;
    parts.tm_hour = local.hour;
    parts.tm_min = local.minute;
    parts.tm_sec = local.second;
    parts.tm_isdst = -1;  // let the zone decide whether daylight saving applies
    std::time_t seconds = std::mktime(&parts);
    return Clock::fileTimeFromUnixSeconds(static_cast<std::int64_t>(seconds));
}

std::string LocalTime::formatIso(std::int64_t fileTime) {
    std::tm parts = localParts(fileTime);
    long offset = parts.tm_gmtoff;
    char sign = offset < 0 ? '-' : '+';
    // The sign is taken off first, since dividing a negative offset would give both parts a minus.
    // An offset of -12600 becomes 12600, then 3 hours and 1800 / 60 = 30 minutes: "-03:30".
    if (offset < 0)
        offset = -offset;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", parts.tm_year + 1900,
                       parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                       sign, offset / 3600, offset % 3600 / 60);
}

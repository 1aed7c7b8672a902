/*
 * Turns a finished hand into a text section of key = value lines, and supplies the file name and
 * section number to store it under. A Unix time is first split into UTC date fields, which both
 * dayFile and write use. nextSection scans the text already stored for the highest section number,
 * so that a caller can pass the following one to the longer write. Nothing here opens a file or
 * keeps state between calls.
 */
#include "poker/rules/PokerHandHistory.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <sstream>

namespace {

// Indexed by card id / 4, so the ace comes first: ids 0 to 3 are the four aces.
constexpr const char* RANKS = "A23456789TJQK";
// By suit: spades, clubs, diamonds, hearts, as the card ids count them.
constexpr const char* SUITS = "scdh";

// Joins the items as "[a, b]", or "[]" when there are none. The field function must return a
// std::string, since the separator before it is a plain character pointer.
template <class T, class Field>
std::string list(const std::vector<T>& items, Field field) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? "" : ", ") + field(items[i]);
    }
    return text + "]";
}

std::string twoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

PokerHandHistory::Time PokerHandHistory::Time::fromUnixSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates towards zero, so times before 1970 need a borrowed day: -1 second becomes
    // day -1 with 86399 seconds left, which is 23:59:59 on 31 December 1969.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Days to a civil date (proleptic Gregorian), after Howard Hinnant's algorithm.
    days += 719468;
    // The shift above counts days from 1 March of year 0, so a leap day falls at the end of its
    // year. An era is 400 years, or 146097 days; subtracting 146096 first makes the division round
    // down for negative days.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. For 1 January 1970 the shifted day is
    // 719468: era 4, day of era 135080, year of era 369, day of year 306.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0. Day 306 gives (1530 + 2) / 153 = 10, which becomes January,
    // day 1; January and February belong to the next calendar year, so 369 + 1600 + 1 = 1970.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    Time time;
    time.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    time.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0));
    time.hour = static_cast<int>(rest / 3600);
    time.minute = static_cast<int>(rest / 60 % 60);
    time.second = static_cast<int>(rest % 60);
    return time;
}

std::string PokerHandHistory::cardText(int cardId) {
    // Keeps both table lookups below in range; id 51 gives index 12 and suit 3, "Kh".
    if (cardId < 0 || cardId >= 52) {
        return "??";
    }
    return {RANKS[cardId / 4], SUITS[cardId % 4]};
}

std::string PokerHandHistory::quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Without the unsigned type, bytes of 0x80 and above could be negative and be escaped as
        // control characters. As it is, UTF-8 names pass through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Returns one more than the highest number found in a line that starts with "[n]", so gaps aren't
// refilled: sections 1 and 7 give 8, and empty text gives 1.
std::int64_t PokerHandHistory::nextSection(std::string_view text) {
    std::int64_t largest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        std::int64_t number = 0;
        if (line.size() > 2 && line.front() == '[') {
            const auto [stop, error] =
                std::from_chars(line.data() + 1, line.data() + line.size(), number);
            // A number too large for 64 bits sets error, and something like "[12x]" stops before
            // the bracket; both are ignored. The bounds test must come before *stop is read.
            if (error == std::errc() && stop < line.data() + line.size() && *stop == ']') {
                largest = std::max(largest, number);
            }
        }
        start = end + 1;
    }
    // A file already at the last number goes on with it rather than overflow.
    return largest == std::numeric_limits<std::int64_t>::max() ? largest : largest + 1;
}

std::string PokerHandHistory::dayFile(const Time& time) {
    return "hands/" + std::to_string(time.year) + "-" + twoDigits(time.month) + "-" +
           twoDigits(time.day) + ".phhs";
}

std::string PokerHandHistory::write(const PokerHandRecord& record, const std::string& table,
                                    const Time& time) {
    // Uses the hand number as the section. When the sections are numbered separately, call the
    // other overload; the hand line still carries the record's own number.
    return write(record, table, time, record.handNumber);
}

std::string PokerHandHistory::write(const PokerHandRecord& record, const std::string& table,
                                    const Time& time, std::int64_t section) {
    using Player = PokerHandRecord::Player;
    // Every list below follows this order, so the same index means the same player in blinds,
    // stacks, names and seats.
    const auto& players = record.players;
    auto number = [](std::int64_t value) { return std::to_string(value); };
    std::ostringstream out;
    out << '[' << section << "]\n";
    out << "variant = \"NT\"\n";
    out << "antes = " << list(players, [](const Player&) { return std::string("0"); }) << '\n';
    out << "blinds_or_straddles = "
        << list(players, [&](const Player& p) { return number(p.blind); }) << '\n';
    out << "min_bet = " << record.bigBlind << '\n';
    out << "starting_stacks = "
        << list(players, [&](const Player& p) { return number(p.startingStack); }) << '\n';
    out << "actions = [\n";
    for (const std::string& action : record.actions) {
        // The comma after the last action is allowed in a TOML array, so the final one needs no
        // special case.
        out << "  " << quoted(action) << ",\n";
    }
    out << "]\n";
    out << "players = " << list(players, [](const Player& p) { return quoted(p.name); }) << '\n';
    out << "finishing_stacks = "
        << list(players, [&](const Player& p) { return number(p.finishingStack); }) << '\n';
    out << "seat_count = 5\n";
    out << "seats = " << list(players, [&](const Player& p) { return number(p.seat); }) << '\n';
    out << "hand = " << record.handNumber << '\n';
    out << "table = " << quoted(table) << '\n';
    out << "year = " << time.year << '\n';
    out << "month = " << time.month << '\n';
    out << "day = " << time.day << '\n';
    // Written without quotes because TOML has a time type of its own, which needs two digits in
    // each part.
    out << "time = " << twoDigits(time.hour) << ':' << twoDigits(time.minute) << ':'
        << twoDigits(time.second) << '\n';
    // The blank line keeps sections apart when they are appended to one file.
    out << "time_zone = \"UTC\"\n\n";
    return out.str();
}

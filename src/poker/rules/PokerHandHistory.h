#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "poker/rules/PokerHandRecord.h"

// Writes hands in PHH, the open poker hand history format (TOML, one table a hand).
class PokerHandHistory {
  public:
    // When a hand started, in UTC.
    struct Time {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;

        static Time fromUnixSeconds(std::int64_t seconds);
    };

    // The text of one finished hand, a "[number]" table ending in a blank line. table is
    // "cash" or a tournament's city.
    static std::string write(const PokerHandRecord& record, const std::string& table,
                             const Time& time);
    // The same under another table name: a day's file gathers the hands of many table
    // visits, and each table name may appear only once in it.
    static std::string write(const PokerHandRecord& record, const std::string& table,
                             const Time& time, std::int64_t section);

    // The table name for the next hand appended to a file holding text: one more than
    // the largest hand table already in it, 1 for an empty file.
    static std::int64_t nextSection(std::string_view text);

    // "hands/YYYY-MM-DD.phhs": where the day's hands go in the data folder.
    static std::string dayFile(const Time& time);

    // A card id in PHH notation ("As", "Td").
    static std::string cardText(int cardId);
    // A TOML basic string, quotes included.
    static std::string quoted(const std::string& text);
};

#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

class JsonFields;

// The free spins one slot machine still owes the player, with the stake that won them.
struct UserSlotFreeSpins {
    int Count = 0;
    std::int64_t BetInLine = 0;
    // Paylines 1 to Lines.
    int Lines = 0;

    bool operator==(const UserSlotFreeSpins&) const = default;

    // Nothing owed when the count or the stake could not be played.
    bool mendValues();
    nlohmann::ordered_json toJson() const;
    void readJson(const JsonFields& fields);
};

// The free spins of every slot machine, by the machine's name ("fruit", "ocean").
struct UserSlotMachinesData {
    UserSlotFreeSpins fruit;
    UserSlotFreeSpins ocean;

    // Null for a name that is not a machine's.
    UserSlotFreeSpins* find(std::string_view machine);
    bool mendValues();
    nlohmann::ordered_json toJson() const;
    void readJson(const JsonFields& fields);
};

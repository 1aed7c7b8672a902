#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

class JsonFields;

// The mini 777 slot's free-spin timer.
struct UserGame777Data {
    // Starts the timer now, with a spin available.
    UserGame777Data();
    explicit UserGame777Data(std::int64_t dateLastSpin);

    // File time (UTC) when the timer was last restarted.
    std::int64_t DateLastSpin;
    // The wait written with the timer; kept for the record, never read back.
    float MinuteRemain = 0;
    // A spin is available.
    bool IsSpin = true;

    nlohmann::ordered_json toJson() const;
    void readJson(const JsonFields& fields);
};

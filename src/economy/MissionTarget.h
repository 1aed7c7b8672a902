#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

class JsonFields;

// One tier of a mission: the counter value it needs and the coins it pays once.
struct MissionTarget {
    // Tier number; shown nowhere, kept for the stored format.
    float Id = 0;
    float Total = 0;
    std::int64_t Gold = 0;
    // The tier has been claimed.
    bool Clamp = false;

    nlohmann::ordered_json toJson() const;
    void readJson(const JsonFields& fields);
};

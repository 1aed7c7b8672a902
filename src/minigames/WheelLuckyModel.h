#pragma once

#include <cstdint>
#include <tuple>

// One prize of the lucky wheel, a row of its configuration table: the segment it sits
// on, the coins it pays, and the percentage range [min, max) of the draw that wins it.
struct WheelLuckyModel {
    int index = 0;
    std::int64_t gold = 0;
    float rate = 0;  // kept in the table, not used by the draw
    float min = 0;
    float max = 0;

    static constexpr auto Fields() {
        return std::make_tuple(&WheelLuckyModel::index, &WheelLuckyModel::gold,
                               &WheelLuckyModel::rate, &WheelLuckyModel::min,
                               &WheelLuckyModel::max);
    }
};

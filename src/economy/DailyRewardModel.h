#pragma once

#include <cstdint>
#include <tuple>

// One day of the daily reward calendar, a row of "Configs/DailyReward/DailyConfigs".
struct DailyRewardModel {
    int day = 0;
    std::int64_t money = 0;

    static constexpr auto Fields() {
        return std::make_tuple(&DailyRewardModel::day, &DailyRewardModel::money);
    }
};

#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

class JsonFields;

// The timed free-coin reward state of the player record.
struct FreeReward {
    static constexpr int kCountAfterReset = 3;

    // Despite the name: the file time (UTC) at which the current wait started, 0 when
    // no wait runs.
    std::int64_t TimeRemain = 0;
    // The reward can be taken now, without a wait.
    bool IsReward = true;
    // How many more taken rewards are followed by one available at once.
    int Count = kCountAfterReset;
    // Length of the current wait in seconds.
    float TotalTime = 0;

    // Starts a wait of `time` seconds now.
    void TimeReward(float time);
    // The reward was taken.
    void Reward();
    void SkipRerard();
    void ResetFreeReward();

    nlohmann::ordered_json toJson() const;
    void readJson(const JsonFields& fields);
};

#pragma once

#include <functional>
#include <string>

// Grants the reward of a watched video.
using OnRewardVideoCallback = std::function<void()>;

// What a FreeCoinDialog offers: the text before the video, the text after it, and the
// code that grants the reward.
struct FreeCoinModel {
    std::string msgTitle;
    std::string msgReward;
    OnRewardVideoCallback callback;
};

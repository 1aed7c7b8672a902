#pragma once

#include <cstdint>

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"

// The lobby's free-coin tile: opens the watch-a-video box for 500 coins.
//
// Handler offered: "OnClickJoinGame".
class IconFreeCoin : public Behaviour, public GameHostClient {
  public:
    static constexpr std::int64_t MONEY_REWARD = 500;
    static constexpr int kTextTitle = 2004;
    static constexpr int kTextReward = 2005;

    void bind(Binder& binder) override;
    void OnClickJoinGame();
};

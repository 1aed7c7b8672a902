#pragma once

#include <cstdint>

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class BlackJackGame;

// One chip button of the blackjack table: each press adds its value to the stake.
//
// File fields: "game", "target" (the chip picture), "txtMoney", "money".
// Handler offered: "OnClickBet".
class BlackJackBet : public Behaviour, public GameHostClient {
  public:
    static constexpr float kPressScale = 1.1f;
    static constexpr float kPressSeconds = 0.08f;

    void bind(Binder& binder) override;

    void OnClickBet();

    Ref<BlackJackGame> game;
    Ref<View> target;
    Ref<Text> txtMoney;
    std::int64_t money = 0;

  protected:
    void start() override;
};

#pragma once

#include <cstdint>

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"

// The chip stack in front of a seat: it grows with each bet, flies to the pot when
// the betting round closes and from the pot to a winner.
//
// File fields: "panel" (the stack that moves), "txtMoney".
class PokerBet : public Behaviour, public GameHostClient {
  public:
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kToPotSeconds = 0.5f;
    static constexpr float kToWinnerSeconds = 1.0f;
    static constexpr float kWinScale = 0.7f;
    static constexpr const char* kFlyLayer = "Popup";
    static constexpr int kFlyOrder = 999;

    void bind(Binder& binder) override;

    void OnBet(std::int64_t amount);
    void OnNewRound(Ref<View> pot);
    void OnWin(Ref<View> pot, Ref<View> player, std::int64_t winMoney);
    void OnClear();

    Ref<View> panel;
    Ref<Text> txtMoney;
    std::int64_t money = 0;

  private:
    void flyAbove(bool above);
    Vec2 localOf(const View& target) const;
    void flyTo(Vec2 target, float seconds);
};

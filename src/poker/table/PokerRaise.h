#pragma once

#include <any>
#include <cstdint>

#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseDialog.h"

class PokerPlayer;

// The raise dialog: a slider from the smallest raise (the call and a big blind more)
// to every chip, quick amounts for half the pot, the pot and all-in, and the raise
// button, which names the round's total it raises to. It slides in from the right.
//
// File fields: those of BaseDialog, and "panelContent", "txtMoney", "slider",
// "txtRaise" (the raise button's label).
// Handlers offered: "OnChangeRaise", "OnClickRaise", "OnHalfPot", "OnPot", "OnAllIn".
class PokerRaise : public BaseDialog, public GameHostClient {
  public:
    // "Raise to {0}".
    static constexpr int kRaiseToTextId = 3050;
    static constexpr float kShownX = 0;
    static constexpr float kHiddenX = 310;
    static constexpr float kSlideSeconds = 0.2f;

    void bind(Binder& binder) override;

    void OnShow(std::any data) override;
    void OnHide() override;
    void OnChangeRaise();
    void OnClickRaise();
    // Quick amounts: the call plus half of / all of the pot once the call is in.
    void OnHalfPot() { selectPotShare(2); }
    void OnPot() { selectPotShare(1); }
    void OnAllIn();

    // The amount at a slider position between the smallest raise (0) and every chip (1).
    std::int64_t amountAt(float position) const;

    Ref<View> panelContent;
    Ref<Text> txtMoney;
    Ref<Text> txtRaise;
    Ref<Slider> slider;
    std::int64_t money = 0;
    Ref<PokerPlayer> player;

  private:
    std::int64_t lowest() const;
    std::int64_t highest() const;
    void select(std::int64_t amount);
    void selectPotShare(std::int64_t divisor);
    void showMoney();
};

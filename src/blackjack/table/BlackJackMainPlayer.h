#pragma once

#include "blackjack/BlackJackRound.h"
#include "blackjack/table/BlackJackController.h"
#include "blackjack/table/BlackJackPlayer.h"
#include "platform/ui/Text.h"

// The player's seat: his controls, his cards all face up, and the result banner.
//
// File fields (besides a blackjack seat's): "controller", "txtWin", "panelWin".
class BlackJackMainPlayer : public BlackJackPlayer {
  public:
    static constexpr float kBannerDelay = 1.0f;
    static constexpr float kBannerRiseSeconds = 1.0f;
    static constexpr float kBannerRise = 100.0f;

    void bind(Binder& binder) override;

    void Init(int id, const std::string& nickname, const std::string& avartar, std::int64_t money,
              int slot) override;
    void OnStartGame() override;
    void OnDealCard(Ref<View> dealer, const std::string& cardTemplate, int index,
                    std::function<void()> callback) override;
    void OnFinishDealCard() override;
    void OnTurn(float current, float total) override;
    void OnEndTurn() override;
    void OnClear() override;
    void OpenAllCard() override {}
    void OnShowWin(Compare result) override;
    void OnFinishGame() override;
    // Every hand of the round face up, side by side after a split, with their totals.
    void showHands(const BlackJackRound& round);

    Ref<BlackJackController> controller;
    Ref<Text> txtWin;
    Ref<View> panelWin;

  private:
    void hideBanner();
};

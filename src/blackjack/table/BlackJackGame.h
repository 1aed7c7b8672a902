#pragma once

#include <cstdint>

#include "blackjack/table/BlackJackPlayer.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"
#include "table/ICardGame.h"

class BlackJackMainPlayer;

// The blackjack table: the player against the dealer (id 2). The player stakes chips,
// both get two cards, the player hits, stands or doubles, the dealer draws to 18,
// and the stake is settled against the wallet.
//
// File fields (besides a card table's): "panelDealCard", "txtBet" (its parent is the
// stake display), "winDialog" (the win dialog's template).
// Handlers offered: "OnClickClearBet", "OnClickDealCard", "OnClickHit", "OnClickStand",
// "OnClickDouble", "OnClickBackHome".
class BlackJackGame : public ICardGame {
  public:
    enum class GameState : int { NONE = 0, BETTING = 1, PLAYING = 2 };

    static constexpr int DEALER_ID = 2;
    static constexpr int DEAL_CARD_COUNT = 2;
    static constexpr float kDealBetweenSeats = 0.05f;
    static constexpr float kDealBetweenPasses = 0.2f;
    static constexpr float kFirstTurnDelay = 0.4f;
    static constexpr float kDealerTurnDelay = 0.5f;
    static constexpr const char* kWinDialogPath = "GUI/Dialogs/BlackJack/BlackJackWin";

    void bind(Binder& binder) override;

    void OnInit() override;
    void OnStartGame() override;
    void OnFinishDealCard() override;

    void OnBet(std::int64_t money);
    void OnClickClearBet();
    void OnClickDealCard();
    void OnClickHit();
    void OnClickStand();
    void OnClickDouble();
    void OnClickBackHome();
    void OnDoubleBet(std::int64_t money);
    void OnHitCard();
    void OnStand();
    void OnPlayerTurn(float timeDelay);
    void fastEndGame();
    void normalEndGame();

    BlackJackMainPlayer* mainPlayer();
    BlackJackPlayer* dealer();

    Ref<View> panelDealCard;
    Ref<BlackJackPlayer> watingPlayer;
    int circle = 0;
    GameState state = GameState::NONE;
    std::int64_t totalBet = 0;
    Ref<Text> txtBet;
    std::string winDialog = kWinDialogPath;

  private:
    void showStake(bool isShow);
    void endGame(BlackJackPlayer::Compare result, std::int64_t payout);
    Sequence PlayerTurnAfter(float timeDelay);

    // The stake was doubled this game, for the win dialog.
    bool doubled_ = false;
};

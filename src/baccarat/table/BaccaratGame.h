#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "baccarat/BaccaratPayTable.h"
#include "baccarat/table/BaccaratBet.h"
#include "baccarat/table/BaccaratChip.h"
#include "baccarat/table/BaccaratPlayer.h"
#include "baccarat/table/BaccaratRoad.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"
#include "table/ICardGame.h"

// The baccarat table: the player stakes chips on any of five spots, deals, and the two
// hands draw by the third-card rules; the higher point wins, and every spot is settled
// by the pay table. The player hand sits in the user's seat, the banker's in seat id 2.
//
// File fields (besides a card table's): "panelDealCard", "bets", "chips", "road",
// "txtTotalBet", "panelResult", "txtResult", "txtResultWin".
// Handlers offered: "OnClickDealCard", "OnClickClearBet", "OnClickRebet",
// "OnClickBackHome".
class BaccaratGame : public ICardGame {
  public:
    enum class GameState : int { NONE = 0, BETTING = 1, PLAYING = 2 };
    using Stakes = BaccaratPayTable::Stakes;

    static constexpr int BANKER_ID = 2;
    static constexpr int DEAL_CARD_COUNT = 2;
    static constexpr float kDealBetweenSeats = 0.5f;
    static constexpr float kDealBetweenPasses = 1.0f;
    static constexpr float kFirstTurnDelay = 0.5f;
    static constexpr float kBankerTurnDelay = 2.0f;

    void bind(Binder& binder) override;

    void OnInit() override;
    void OnStartGame() override;
    void OnFinishDealCard() override;
    void OnClear() override;

    void OnClickDealCard();
    void OnClickClearBet();
    void OnClickRebet();
    void OnClickBackHome();
    void OnSelectChip(std::int64_t money);
    // Puts the chosen chip on a spot, while bets are taken.
    void OnBetSpot(BaccaratBetType type);

    // The rules' calls: deal the seat a third card, pass the turn, end the game.
    void OnHitCard(BaccaratPlayer* seat);
    void OnNextTurn(BaccaratPlayer* seat);
    void onNormalEndGame();
    void OnPlayerTurn(float timeDelay);

    BaccaratPlayer* playerSeat();
    BaccaratPlayer* bankerSeat();
    const Stakes& stakes() const { return stakes_; }
    std::int64_t selectedChip() const { return selectedChip_; }

    Ref<View> panelDealCard;
    GameState state = GameState::NONE;
    Ref<BaccaratPlayer> waitingPlayer;
    std::int64_t totalBet = 0;
    const ICardDeck::Card* takeCard = nullptr;
    std::vector<Ref<BaccaratBet>> bets;
    std::vector<Ref<BaccaratChip>> chips;
    Ref<BaccaratRoad> road;
    Ref<Text> txtTotalBet;
    Ref<View> panelResult;
    Ref<Text> txtResult;
    Ref<Text> txtResultWin;

  protected:
    void start() override;

  private:
    void showStakes();
    void showResult(const BaccaratRound& round, std::int64_t returned);
    void hideResult();
    Sequence TurnAfter(Ref<BaccaratPlayer> seat, float timeDelay);

    Stakes stakes_{};
    Stakes lastStakes_{};
    std::int64_t selectedChip_ = 0;
};

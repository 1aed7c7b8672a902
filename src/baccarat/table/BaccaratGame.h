#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "baccarat/BaccaratCoup.h"
#include "baccarat/BaccaratPayTable.h"
#include "baccarat/table/BaccaratBet.h"
#include "baccarat/table/BaccaratChip.h"
#include "baccarat/table/BaccaratPlayer.h"
#include "baccarat/table/BaccaratRoad.h"
#include "host/GameHostClient.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"
#include "table/ICardGame.h"

// The baccarat table: the player stakes chips on any of five spots and deals; the coup
// decides which hand draws and how every spot is settled, and the table shows it one
// hand's turn at a time. The player hand sits in the user's seat, the banker's in seat
// id 2.
//
// The stakes on the spots stay in the wallet until the deal, which takes them and deals
// the coup's cards at once: leaving before it costs nothing, leaving after it (until the
// coup is settled) loses the stake, and the leave question says so.
//
// File fields (besides a card table's): "panelDealCard", "bets", "chips", "road",
// "txtTotalBet", "panelResult", "txtResult", "txtResultWin".
// Handlers offered: "OnClickDealCard", "OnClickClearBet", "OnClickRebet",
// "OnClickBackHome".
class BaccaratGame : public ICardGame {
  public:
    // PLAYING from the deal, which takes the stake, until the settlement pays it back.
    enum class GameState : int { NONE = 0, BETTING = 1, PLAYING = 2, SETTLED = 3 };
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
    // Asks before going back to the lobby, warning of the stake a coup in play loses.
    void OnClickBackHome();
    void OnSelectChip(std::int64_t money);
    // Puts the chosen chip on a spot, while bets are taken.
    void OnBetSpot(BaccaratBetType type);

    // The hand's turn, timeDelay seconds from now.
    void OnTurn(BaccaratCoup::Hand hand, float timeDelay);
    void onNormalEndGame();

    BaccaratPlayer* playerSeat();
    BaccaratPlayer* bankerSeat();
    const Stakes& stakes() const { return stakes_; }
    std::int64_t selectedChip() const { return selectedChip_; }

    Ref<View> panelDealCard;
    GameState state = GameState::NONE;
    std::int64_t totalBet = 0;
    std::vector<Ref<BaccaratBet>> bets;
    std::vector<Ref<BaccaratChip>> chips;
    Ref<BaccaratRoad> road;
    Ref<Text> txtTotalBet;
    Ref<View> panelResult;
    Ref<Text> txtResult;
    Ref<Text> txtResultWin;

  protected:
    void start() override;
    // The back key asks as the Back button does.
    void update(float dt) override;

  private:
    void showStakes();
    void showResult(const BaccaratRound& round, const BaccaratPayTable::Settlement& settlement);
    void hideResult();
    Sequence TurnAfter(BaccaratCoup::Hand hand, float timeDelay);
    void playTurn(BaccaratCoup::Hand hand);
    // The turn is over (its third card, if any, shown): the banker's turn or the end.
    void afterTurn(BaccaratCoup::Hand hand);
    BaccaratPlayer* seatOf(BaccaratCoup::Hand hand);

    BaccaratCoup coup_;
    Stakes stakes_{};
    Stakes lastStakes_{};
    std::int64_t selectedChip_ = 0;
};

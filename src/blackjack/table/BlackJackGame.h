#pragma once

#include <cstdint>

#include "blackjack/BlackJackAceOneRules.h"
#include "blackjack/BlackJackClassicRules.h"
#include "blackjack/BlackJackRound.h"
#include "blackjack/table/BlackJackPlayer.h"
#include "host/GameHostClient.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"
#include "table/ICardGame.h"

class BlackJackCardDeck;
class BlackJackMainPlayer;

// A blackjack table: the player against the dealer (id 2). The player stakes chips
// and deals; the round decides every card, the dealer's moves and what the stakes
// pay, and the table shows each move as it is made and settles the wallet. The house
// table plays BlackJackAceOneRules, the classic one BlackJackClassicRules with its
// split and the last stake again (Rebet).
//
// File fields (besides a card table's): "panelDealCard", "txtBet" (its parent is the
// stake display), "winDialog" (the win dialog's template), "table" ("house" or
// "classic").
// Handlers offered: "OnClickClearBet", "OnClickDealCard", "OnClickHit", "OnClickStand",
// "OnClickDouble", "OnClickSplit", "OnClickRebet", "OnClickBackHome".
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
    void OnClickSplit();
    // The last round's first stake again, dealt at once.
    void OnClickRebet();
    void OnClickBackHome();
    // A card for the hand whose turn it is.
    void OnHitCard();
    void OnStand();
    // The dealer has thought: she draws or stands as the round's rule says.
    void OnDealerMove();
    // The turn of the hand whose turn it is, timeDelay seconds from now.
    void OnPlayerTurn(float timeDelay);

    BlackJackMainPlayer* mainPlayer();
    BlackJackPlayer* dealer();
    const BlackJackRules& rules() const;
    const BlackJackRound& round() const { return round_; }

    Ref<View> panelDealCard;
    GameState state = GameState::NONE;
    std::int64_t totalBet = 0;
    Ref<Text> txtBet;
    std::string winDialog = kWinDialogPath;
    std::string table = "house";
    // The classic table's split, double and Rebet buttons, shown only when the move is
    // open.
    Ref<View> splitButton;
    Ref<View> doubleButton;
    Ref<View> rebetButton;
    // The first stake of the last round dealt, for Rebet.
    std::int64_t lastBet = 0;

  protected:
    // The back key asks the same question as the back button.
    void update(float dt) override;

  private:
    // The leave question; in the middle of a round it says the stake is lost.
    void askToLeave();
    void showStake(bool isShow);
    // The seat whose hand's turn it is; none once the round is over.
    BlackJackPlayer* seatOnTurn();
    BlackJackCardDeck& deck();
    void showDrawn(BlackJackPlayer& seat, ICardDeck::Card* card);
    // After the player's stand: the dealer's turn, or the end at once.
    void afterPlayerStands();
    // After a move of the player's on hand handBefore: more of his turn, his next hand's,
    // the dealer's, or the end.
    void afterPlayerMove(int handBefore);
    // The player's hands after a split, and which moves are open now.
    void showPlayerHands();
    void showOpenMoves();
    void endGame();
    Sequence PlayerTurnAfter(float timeDelay);

    BlackJackAceOneRules houseRules_;
    BlackJackClassicRules classicRules_;
    BlackJackRound round_{houseRules_};
};

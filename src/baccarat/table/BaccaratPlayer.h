#pragma once

#include <vector>

#include "baccarat/table/BaccaratCard.h"
#include "baccarat/table/BaccaratPoint.h"
#include "baccarat/table/BaccaratWin.h"
#include "table/IPlayer.h"

class BaccaratGame;

// The player hand's seat of the baccarat table (the banker's is a BaccaratBanker). It
// turns its fixed card views up as the cards arrive and runs the player's third-card
// rule when its turn comes.
//
// File fields (besides the seat's): "cards" (the card views, at least three),
// "baccaratPoint", "baccaratWin", "game".
class BaccaratPlayer : public IPlayer {
  public:
    void bind(Binder& binder) override;

    void Init(int id, const std::string& nickname, const std::string& avartar, std::int64_t money,
              int slot) override;
    void OnCompleteCardMove() override;
    void OnTurn(float current, float total) override;
    void OnWin(std::int64_t money) override;
    void OnClear() override;

    // The two dealt cards are up: show the point.
    virtual void OnFinishDealCard();
    // The seat's turn, with the player hand's third card (or none).
    virtual void OnTurn(const ICardDeck::Card* card);
    virtual void OnCalculatorHitCard(const ICardDeck::Card* card);
    // A third card flies in from the dealer's point; the seat then hands on the game.
    virtual void OnHitCard(Ref<View> dealer, ICardDeck::Card* card);

    int getTotalPoint() const { return totalPoint; }

    std::vector<Ref<BaccaratCard>> cards;
    Ref<BaccaratPoint> baccaratPoint;
    Ref<BaccaratWin> baccaratWin;
    Ref<BaccaratGame> game;
    int indexCard = 0;
    int totalPoint = 0;

  protected:
    // Shows the next card view face up with the hand's card of that position.
    void showNextCard();
    void updatePoint();
    // What follows a third card: the banker's turn, or (for the banker) the end.
    virtual void afterHitCard();
};

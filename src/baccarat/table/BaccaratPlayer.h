#pragma once

#include <functional>
#include <vector>

#include "baccarat/table/BaccaratCard.h"
#include "baccarat/table/BaccaratPoint.h"
#include "baccarat/table/BaccaratWin.h"
#include "table/IPlayer.h"

class BaccaratGame;

// A hand's seat of the baccarat table, the player hand's (the banker's is a
// BaccaratBanker). It turns its fixed card views up as the cards arrive and shows the
// hand's point; which cards come is the game's coup to say.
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
    // A third card flies in from the dealer's point and turns up; then shown is called.
    virtual void OnHitCard(Ref<View> dealer, ICardDeck::Card* card, std::function<void()> shown);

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
};

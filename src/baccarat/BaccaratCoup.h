#pragma once

#include "baccarat/BaccaratHitRule.h"
#include "baccarat/BaccaratLogic.h"
#include "baccarat/BaccaratPayTable.h"
#include "baccarat/BaccaratRound.h"

class RandomSource;

// One coup of this table's baccarat, from the first card to the settlement: two cards
// to the player hand, two to the banker's, then the player's third card by its rule and
// the banker's by the hit rule against it. The coup is handed its cards one at a time
// and always knows which hand the next one goes to, so the table draws from its deck
// at the moments it animates and the odds walk tries every rank in the same order.
class BaccaratCoup {
  public:
    enum class Hand { PLAYER, BANKER, NONE };

    static constexpr size_t kDealtCards = 2;

    BaccaratCoup();

    // The hand the next card goes to; NONE once both hands have finished drawing.
    Hand nextHand() const;
    bool isDecided() const { return nextHand() == Hand::NONE; }

    // Gives the card to nextHand(); a null card or a decided coup takes nothing.
    void take(ICardDeck::Card* card);
    // Takes the last card given back, so a walk over every deal can try the next one.
    void takeBack();
    // Draws one card from the deck for nextHand(); null when the coup takes none.
    ICardDeck::Card* draw(ICardDeck& deck, RandomSource& random);
    // Draws the two cards of each hand, the player's first.
    void deal(ICardDeck& deck, RandomSource& random);

    // Each hand's turn as the table plays it: its point and whether it takes a third
    // card, with the point logged.
    BaccaratHitRule::Decision playerDecision() const;
    BaccaratHitRule::Decision bankerDecision() const;

    const BaccaratLogic::CardList& playerCards() const { return player_; }
    const BaccaratLogic::CardList& bankerCards() const { return banker_; }
    // Null while the player hand holds two cards or fewer.
    const ICardDeck::Card* playerThirdCard() const;
    int cardCount() const { return static_cast<int>(player_.size() + banker_.size()); }

    BaccaratRound round() const { return BaccaratRound::of(player_, banker_); }
    BaccaratPayTable::Settlement settle(const BaccaratPayTable::Stakes& stakes) const {
        return BaccaratPayTable::settle(stakes, round());
    }

  private:
    BaccaratLogic::CardList& handOf(Hand hand) { return hand == Hand::PLAYER ? player_ : banker_; }

    BaccaratLogic::CardList player_;
    BaccaratLogic::CardList banker_;
};

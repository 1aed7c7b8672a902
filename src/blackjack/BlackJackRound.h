#pragma once

#include <cstdint>

#include "blackjack/BlackJackRules.h"

class BlackJackCardDeck;
class RandomSource;

// One round of blackjack, player against dealer, under a table's rules: two cards to
// the player then two to the dealer, the player's hits, stand or double, the dealer's
// draws by her rule, and the settlement of the stake. Each card is drawn when the
// move that takes it is made, so a seeded deck deals as the table plays.
class BlackJackRound {
  public:
    using Hand = BlackJackRules::Hand;
    using Compare = BlackJackRules::Compare;

    enum class Turn { PLAYER, DEALER, OVER };

    struct Settlement {
        Compare result = Compare::LOSS;
        // Coins back to the wallet, the stake included.
        std::int64_t payout = 0;
    };

    // The rules must outlive the round.
    explicit BlackJackRound(const BlackJackRules& rules) : rules_(&rules) {}

    // A new round on the stake the wallet has paid; the player's turn.
    void deal(BlackJackCardDeck& deck, RandomSource& random, std::int64_t stake);

    // A card for the hand whose turn it is; a hand going over 21 ends the round. Null,
    // with nothing changed, once the round is over or the deck is empty.
    ICardDeck::Card* hit(BlackJackCardDeck& deck, RandomSource& random);
    // The player's stand passes the turn to the dealer, unless her natural ends the
    // round at once; the dealer's stand ends it.
    void stand();
    // Only on the player's turn, once the wallet has paid the stake a second time.
    bool canDouble() const { return turn_ == Turn::PLAYER; }
    // The stake doubles, the player takes one card and stands on it.
    ICardDeck::Card* doubleDown(BlackJackCardDeck& deck, RandomSource& random);
    // The dealer's rule for her turn: another card or a stand.
    bool dealerDraws() const { return turn_ == Turn::DEALER && rules_->dealerDraws(dealer_); }

    Turn turn() const { return turn_; }
    bool isOver() const { return turn_ == Turn::OVER; }
    const Hand& playerCards() const { return player_; }
    const Hand& dealerCards() const { return dealer_; }
    bool playerHasNatural() const { return rules_->isNatural(player_); }
    bool dealerHasNatural() const { return rules_->isNatural(dealer_); }
    bool isBust(const Hand& hand) const;
    std::int64_t stake() const { return stake_; }
    bool doubled() const { return doubled_; }

    // What the round pays once it is over.
    Settlement settle() const;

  private:
    Hand& handOnTurn() { return turn_ == Turn::DEALER ? dealer_ : player_; }

    const BlackJackRules* rules_;
    Hand player_;
    Hand dealer_;
    Turn turn_ = Turn::OVER;
    std::int64_t stake_ = 0;
    bool doubled_ = false;
};

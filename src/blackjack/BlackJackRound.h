#pragma once

#include <cstdint>
#include <vector>

#include "blackjack/BlackJackRules.h"

class BlackJackCardDeck;
class RandomSource;

// One round of blackjack, player against dealer, under a table's rules: two cards to
// the player then two to the dealer, the dealer's peek where her rules have one, the
// player's hits, stands, doubles and one split, the dealer's draws by her rule, and the
// settlement of the stakes. Each card is drawn when the move that takes it is made, so
// a seeded deck deals as the table plays: the second hand of a split takes its second
// card once the first hand is played out.
class BlackJackRound {
  public:
    using Hand = BlackJackRules::Hand;
    using Compare = BlackJackRules::Compare;

    enum class Turn { PLAYER, DEALER, OVER };

    struct Settlement {
        // WIN when the round pays more than was staked, DRAW when it gives the stakes
        // back, LOSS otherwise.
        Compare result = Compare::LOSS;
        // Coins back to the wallet, the stakes included.
        std::int64_t payout = 0;
        // Each hand's own result, in the order of the hands.
        std::vector<Compare> hands;
    };

    // The rules must outlive the round.
    explicit BlackJackRound(const BlackJackRules& rules) : rules_(&rules) {}

    // A new round on the stake the wallet has paid; the player's turn, unless the
    // dealer's peek at a natural (hers, or his against none) ends the round at once.
    void deal(BlackJackCardDeck& deck, RandomSource& random, std::int64_t stake);

    // A card for the hand whose turn it is; a hand going over 21 ends its turn. Null,
    // with nothing changed, once the round is over or the deck is empty.
    ICardDeck::Card* hit(BlackJackCardDeck& deck, RandomSource& random);
    // The player's stand passes to his next hand (which takes its second card) or to
    // the dealer, unless her natural ends the round at once; the dealer's stand ends it.
    void stand(BlackJackCardDeck& deck, RandomSource& random);
    // Only on the player's turn, once the wallet has paid the hand's stake again.
    bool canDouble() const;
    // The hand's stake doubles, it takes one card and stands on it.
    ICardDeck::Card* doubleDown(BlackJackCardDeck& deck, RandomSource& random);
    // Two cards of one value, no split yet this round, and rules that allow it; once the
    // wallet has paid a second stake.
    bool canSplit() const;
    // The pair makes two hands of the stake each; the first takes its second card.
    // Split aces take one card each and stand.
    void split(BlackJackCardDeck& deck, RandomSource& random);
    // The dealer's rule for her turn: another card or a stand.
    bool dealerDraws() const { return turn_ == Turn::DEALER && rules_->dealerDraws(dealer_); }

    Turn turn() const { return turn_; }
    bool isOver() const { return turn_ == Turn::OVER; }
    int handCount() const { return static_cast<int>(hands_.size()); }
    // The player's hand on turn (the last one once his turn is over).
    int handOnTurn() const { return onTurn_; }
    const Hand& playerCards() const { return hands_[static_cast<size_t>(onTurn_)].cards; }
    const Hand& playerCards(int hand) const { return hands_[static_cast<size_t>(hand)].cards; }
    const Hand& dealerCards() const { return dealer_; }
    // A natural is the first two cards of an unsplit hand.
    bool playerHasNatural() const { return !split_ && rules_->isNatural(hands_.front().cards); }
    bool dealerHasNatural() const { return rules_->isNatural(dealer_); }
    bool isBust(const Hand& hand) const;
    // All the player's stakes together.
    std::int64_t stake() const;
    std::int64_t handStake() const { return hands_[static_cast<size_t>(onTurn_)].stake; }
    bool doubled() const;
    bool wasSplit() const { return split_; }

    // What the round pays once it is over.
    Settlement settle() const;

  private:
    struct PlayerHand {
        Hand cards;
        std::int64_t stake = 0;
        bool doubled = false;
    };

    Hand& handOnTurnCards();
    // The player's hand on turn is played out: the next one takes its card, or the
    // dealer's turn comes (none when every hand is over 21 or her natural ends it).
    void nextHand(BlackJackCardDeck& deck, RandomSource& random);
    bool allBust() const;
    bool splitAces() const;

    const BlackJackRules* rules_;
    std::vector<PlayerHand> hands_{1};
    Hand dealer_;
    int onTurn_ = 0;
    bool split_ = false;
    Turn turn_ = Turn::OVER;
};

#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "blackjack/BlackJackRules.h"

// The exact figures of a blackjack table: every round from one fresh 52-card deck
// enumerated, the player choosing at each decision the hit, stand, double or split
// that maximises his expected return given the cards he has seen (his own, the
// dealer's up card and, where she peeks, that she has no natural). Rounds play as
// BlackJackRound plays them: a round whose hands are all over 21 ends before the
// dealer's turn, a split pair makes two hands (split aces take one card each).
// Results are memoised on the cards left in the deck.
class BlackJackOdds {
  public:
    struct Figures {
        // The expected coins back per coin staked, the stake not counted (-0.01 loses 1 %).
        double playerReturn = 0;
        double houseEdge = 0;
        // The chance the dealer goes over 21 drawing by her rule from a fresh deck.
        double dealerBust = 0;
        // The chance the player's first two cards are a natural.
        double natural = 0;
    };

    // The rules must outlive the enumeration.
    explicit BlackJackOdds(const BlackJackRules& rules) : rules_(rules) {}

    Figures compute();

  private:
    // Cards left by value, 1 (ace) to 10 (ten-valued); index 0 unused.
    using Deck = std::array<int, 11>;
    // The dealer's final hand: the totals she stands on (16 to 21: neither table's
    // dealer stands lower), then over 21, then a natural.
    static constexpr int kLowestStand = 16;
    static constexpr int kDealerBust = BlackJackRules::kMostPoints - kLowestStand + 1;
    static constexpr int kDealerNatural = kDealerBust + 1;
    using DealerOutcomes = std::array<double, kDealerNatural + 1>;

    // A finished player hand: its total (22 for over 21), natural or not, and the
    // stake it carries in units of the first stake.
    struct Outcome {
        int total = 0;
        bool natural = false;
        int stakes = 1;
    };
    // The hand being played and what the round still holds.
    struct Play {
        BlackJackHandSum hand;
        bool splitHand = false;
        // The value of the second split hand still to be played; 0 for none.
        int pendingSplit = 0;
        // The first split hand, once played, while the second is.
        bool hasFirst = false;
        Outcome first;
    };

    static std::uint64_t code(const Deck& deck);
    Deck freshDeck() const;
    static int lowestDealerStand(const BlackJackRules& rules);
    // The expected return of the rounds whose dealer up card is up, weighted by their
    // chance.
    double roundsWithUp(int up);
    // Expected return of the round from the deal of the player's two cards and the
    // dealer's up card.
    double roundFrom(Deck& deck, int card1, int card2, int up);
    double bestPlay(Deck& deck, int up, const Play& play);
    double stand(Deck& deck, int up, const Play& play, Outcome outcome);
    double split(Deck& deck, int up, int pairValue);
    // The second split hand takes its card, then plays.
    double playSecondHand(Deck& deck, int up, const Play& play, Outcome first);
    double playSplitHand(Deck& deck, int up, Play play, int pairValue);
    double settle(Deck& deck, int up, const Outcome* hands, int count);
    const DealerOutcomes& dealerFrom(Deck& deck, const BlackJackHandSum& dealer, bool noNatural);
    double payoff(const Outcome& hand, int dealerOutcome) const;
    Outcome outcomeOf(const BlackJackHandSum& hand, bool natural, int stakes) const;
    bool peeksAt(int up) const;

    const BlackJackRules& rules_;
    // The least total the dealer stands on with a hand of no ace.
    int lowestDealerStand_ = 0;
    std::unordered_map<std::uint64_t, DealerOutcomes> dealerMemo_;
    std::unordered_map<std::uint64_t, double> playMemo_;
};

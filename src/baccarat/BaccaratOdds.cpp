/*
 * Counts the results of every ordered deal from a deck given as cards per rank, then turns the
 * counts into probabilities and house edges. count checks the deck and runs DealWalk, which tries
 * each rank in turn, lets the coup place the card and settles once the coup is decided. Walking
 * ranks instead of single cards keeps the recursion small, with a weight carrying the number of
 * real deals each path stands for. figures then divides by the total.
 */
#include "baccarat/BaccaratOdds.h"

#include "baccarat/BaccaratCoup.h"
#include "baccarat/BaccaratPayTable.h"
#include "cards/BaccaratCardDeck.h"

namespace {

constexpr int kMostCards = 6;

// Walks every deal in table order, the coup saying which hand takes each card and
// when the game is decided. Positions past the last card used are counted by
// multiplicity.
class DealWalk {
  public:
    DealWalk(const BaccaratOdds::RankCounts& deck, BaccaratOdds::Counts& counts)
        : left_(deck), counts_(counts) {
        for (int rank = 0; rank < 13; ++rank) {
            // One card stands for all four of its rank, which relies on the deck listing its ranks
            // in runs of four.
            cards_[static_cast<size_t>(rank)] = deck_.shiftNoRemove(rank * 4);
            size_ += deck[static_cast<size_t>(rank)];
        }
    }

    void run() { walk(1); }

  private:
    void walk(std::uint64_t weight) {
        if (coup_.isDecided()) {
            settle(weight);
            return;
        }
        for (int rank = 0; rank < 13; ++rank) {
            int& left = left_[static_cast<size_t>(rank)];
            if (left == 0)
                continue;
            // Taken before the decrement: with four cards of a rank left, the first counts 4 ways
            // and a second 3, so the pair weighs 12.
            const std::uint64_t ways = weight * static_cast<std::uint64_t>(left);
            --left;
            coup_.take(cards_[static_cast<size_t>(rank)]);
            walk(ways);
            // Undoes the step in full, so the next rank starts from the same hands and counts.
            coup_.takeBack();
            ++left;
        }
    }

    // Scales each coup to six cards so that short and long ones compare. From 52 cards, a coup
    // decided after four is multiplied by 48 and 47, which makes the total 52*51*50*49*48*47, or
    // 14,658,134,400, beyond 32 bits.
    void settle(std::uint64_t weight) {
        // The unused positions up to six cards may hold any of the remaining cards.
        for (int position = coup_.cardCount(); position < kMostCards; ++position)
            weight *= static_cast<std::uint64_t>(size_ - position);
        const BaccaratRound round = coup_.round();
        counts_.deals += weight;
        switch (round.result()) {
            case BaccaratLogic::BaccaratCompareType::WIN:
                counts_.playerWins += weight;
                break;
            case BaccaratLogic::BaccaratCompareType::LOSS:
                counts_.bankerWins += weight;
                break;
            case BaccaratLogic::BaccaratCompareType::DRAW:
                counts_.ties += weight;
                break;
        }
        if (round.playerPair)
            counts_.playerPairs += weight;
        if (round.bankerPair)
            counts_.bankerPairs += weight;
        for (BaccaratBetType type : kBaccaratBetTypes) {
            const auto index = static_cast<size_t>(type);
            switch (BaccaratPayTable::outcome(type, round)) {
                case BaccaratPayTable::Outcome::Won:
                    counts_.won[index] += weight;
                    break;
                case BaccaratPayTable::Outcome::Returned:
                    counts_.returned[index] += weight;
                    break;
                // Not stored, because figures derives the losses from the other two counts.
                case BaccaratPayTable::Outcome::Lost:
                    break;
            }
        }
    }

    BaccaratCardDeck deck_;
    std::array<ICardDeck::Card*, 13> cards_{};
    BaccaratOdds::RankCounts left_;
    BaccaratOdds::Counts& counts_;
    BaccaratCoup coup_;
    int size_ = 0;
};

}  // namespace

BaccaratOdds::RankCounts BaccaratOdds::fullDeck() {
    RankCounts deck;
    deck.fill(4);
    return deck;
}

// A negative count or fewer than six cards gives zero counts. Six is the longest coup, so the walk
// cannot run out of cards and the factors in settle stay at 1 or more.
BaccaratOdds::Counts BaccaratOdds::count(const RankCounts& deck) {
    Counts counts;
    int size = 0;
    for (int cards : deck) {
        if (cards < 0)
            return counts;
        size += cards;
    }
    if (size < kMostCards)
        return counts;
    DealWalk(deck, counts).run();
    return counts;
}

BaccaratOdds::Figures BaccaratOdds::figures(const Counts& counts) {
    Figures figures;
    // Zero deals would divide by zero, so the figures keep their defaults.
    if (counts.deals == 0)
        return figures;
    const double deals = static_cast<double>(counts.deals);
    figures.player = static_cast<double>(counts.playerWins) / deals;
    figures.banker = static_cast<double>(counts.bankerWins) / deals;
    figures.tie = static_cast<double>(counts.ties) / deals;
    figures.playerPair = static_cast<double>(counts.playerPairs) / deals;
    figures.bankerPair = static_cast<double>(counts.bankerPairs) / deals;
    for (BaccaratBetType type : kBaccaratBetTypes) {
        const auto index = static_cast<size_t>(type);
        const double won = static_cast<double>(counts.won[index]);
        const double lost = deals - won - static_cast<double>(counts.returned[index]);
        // The expected loss per coin staked, with returned bets counting as neither. For 100 deals
        // with 40 won, 10 returned and a payout of 1 per coin, 50 are lost and the edge is (50 -
        // 40) / 100 = 0.1.
        figures.houseEdge[index] = (lost - won * BaccaratPayTable::payout(type).perCoin()) / deals;
    }
    return figures;
}

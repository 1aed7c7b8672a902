#include "blackjack/BlackJackOdds.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

namespace {

constexpr int kValues = 10;
constexpr int kSuits = 4;
// Ten, jack, queen and king of each suit.
constexpr int kTenValued = 16;
// Deck codes: five counts (0..4) for each of the values 1..9, then the tens.
constexpr std::uint64_t kCountBase = 5;
// Threads counting up cards at once.
constexpr int kWorkers = 3;
constexpr std::size_t kMostDealerStates = 6'000'000;
constexpr std::size_t kMostPlayStates = 24'000'000;

int cardsLeft(const std::array<int, 11>& deck) {
    return std::accumulate(deck.begin() + 1, deck.end(), 0);
}

}  // namespace

BlackJackOdds::Figures BlackJackOdds::compute() {
    lowestDealerStand_ = lowestDealerStand(rules_);
    Deck deck = freshDeck();
    Figures figures;
    // Rounds under different up cards share no memoised state: each up card is counted
    // by a worker of its own, a few at a time, and the sums are added in the up cards'
    // order so the figures never depend on the threads.
    std::array<double, kValues + 1> byUpCard{};
    std::atomic<int> nextUp{1};
    const auto work = [this, &byUpCard, &nextUp] {
        for (int up = nextUp++; up <= kValues; up = nextUp++) {
            BlackJackOdds worker(rules_);
            worker.lowestDealerStand_ = lowestDealerStand_;
            byUpCard[static_cast<size_t>(up)] = worker.roundsWithUp(up);
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    for (int up = 1; up <= kValues; ++up)
        figures.playerReturn += byUpCard[static_cast<size_t>(up)];
    const double all = cardsLeft(deck);
    for (int card1 = 1; card1 <= kValues; ++card1) {
        for (int card2 = 1; card2 <= kValues; ++card2) {
            if (!BlackJackRules::isNatural(BlackJackHandSum{}.plus(card1).plus(card2)))
                continue;
            const double second = card1 == card2 ? deck[card2] - 1 : deck[card2];
            figures.natural += deck[card1] / all * second / (all - 1);
        }
    }
    figures.houseEdge = -figures.playerReturn;
    figures.dealerBust = dealerFrom(deck, BlackJackHandSum{}, false)[kDealerBust];
    return figures;
}

int BlackJackOdds::lowestDealerStand(const BlackJackRules& rules) {
    int total = 0;
    while (rules.dealerDraws(BlackJackHandSum{total, false, 3}))
        ++total;
    return total;
}

double BlackJackOdds::roundsWithUp(int up) {
    Deck deck = freshDeck();
    const double all = cardsLeft(deck);
    const double pUp = deck[up] / all;
    --deck[up];
    double expected = 0;
    for (int card1 = 1; card1 <= kValues; ++card1) {
        const double p1 = deck[card1] / (all - 1);
        --deck[card1];
        for (int card2 = 1; card2 <= kValues; ++card2) {
            const double p2 = deck[card2] / (all - 2);
            --deck[card2];
            if (p1 * p2 > 0)
                expected += pUp * p1 * p2 * roundFrom(deck, card1, card2, up);
            // Memory, not time, bounds the enumeration: once the memos are large the
            // next deal starts them afresh.
            if (dealerMemo_.size() > kMostDealerStates || playMemo_.size() > kMostPlayStates) {
                dealerMemo_.clear();
                playMemo_.clear();
            }
            ++deck[card2];
        }
        ++deck[card1];
    }
    return expected;
}

BlackJackOdds::Deck BlackJackOdds::freshDeck() const {
    Deck deck{};
    for (int value = 1; value < kValues; ++value)
        deck[value] = kSuits;
    deck[kValues] = kTenValued;
    return deck;
}

std::uint64_t BlackJackOdds::code(const Deck& deck) {
    std::uint64_t code = 0;
    for (int value = kValues; value >= 1; --value)
        code = code * kCountBase + static_cast<std::uint64_t>(deck[value]);
    return code;
}

bool BlackJackOdds::peeksAt(int up) const {
    return rules_.dealerPeeks() && (up == BlackJackHandSum::kAce || up == BlackJackHandSum::kTen);
}

double BlackJackOdds::roundFrom(Deck& deck, int card1, int card2, int up) {
    const BlackJackHandSum hand = BlackJackHandSum{}.plus(card1).plus(card2);
    const bool natural = BlackJackRules::isNatural(hand);
    // The dealer's hidden card makes her natural with this chance; peeking, she ends
    // the round on it before the player moves.
    double dealerNatural = 0;
    if (peeksAt(up)) {
        const int completes =
            up == BlackJackHandSum::kAce ? BlackJackHandSum::kTen : BlackJackHandSum::kAce;
        dealerNatural = static_cast<double>(deck[completes]) / cardsLeft(deck);
    }
    Play play;
    play.hand = hand;
    double best = bestPlay(deck, up, play);
    if (card1 == card2 && rules_.canSplit(card1))
        best = std::max(best, split(deck, up, card1));
    const double onDealerNatural = natural ? 0.0 : -1.0;
    return dealerNatural * onDealerNatural + (1 - dealerNatural) * best;
}

double BlackJackOdds::bestPlay(Deck& deck, int up, const Play& play) {
    const BlackJackHandSum& hand = play.hand;
    const bool natural = !play.splitHand && BlackJackRules::isNatural(hand);
    const std::uint64_t firstCode =
        play.hasFirst ? 1 + static_cast<std::uint64_t>(play.first.total * 2 + play.first.stakes - 1)
                      : 0;
    // Every field below its own bound: the key is the whole state.
    std::uint64_t key = code(deck);
    key = key * (kValues + 1) + static_cast<std::uint64_t>(up);
    key = key * 32 + static_cast<std::uint64_t>(hand.hard);
    key = key * 2 + (hand.ace ? 1 : 0);
    key = key * 4 + static_cast<std::uint64_t>(std::min(hand.cards, 3));
    key = key * 2 + (play.splitHand ? 1 : 0);
    key = key * (kValues + 1) + static_cast<std::uint64_t>(play.pendingSplit);
    key = key * 48 + firstCode;
    if (const auto found = playMemo_.find(key); found != playMemo_.end())
        return found->second;

    double best = stand(deck, up, play, outcomeOf(hand, natural, 1));
    // A natural stands, and nothing beats 21.
    if (!natural && rules_.total(hand) < BlackJackRules::kMostPoints) {
        const double left = cardsLeft(deck);
        double hit = 0;
        double doubled = 0;
        const bool mayDouble = rules_.canDouble(hand, play.splitHand);
        for (int value = 1; value <= kValues; ++value) {
            if (deck[value] == 0)
                continue;
            const double p = deck[value] / left;
            --deck[value];
            Play next = play;
            next.hand = hand.plus(value);
            hit += p * (rules_.isBust(next.hand)
                            ? stand(deck, up, next, outcomeOf(next.hand, false, 1))
                            : bestPlay(deck, up, next));
            if (mayDouble)
                doubled += p * stand(deck, up, next, outcomeOf(next.hand, false, 2));
            ++deck[value];
        }
        best = std::max(best, hit);
        if (mayDouble)
            best = std::max(best, doubled);
    }
    playMemo_.emplace(key, best);
    return best;
}

double BlackJackOdds::split(Deck& deck, int up, int pairValue) {
    Play play;
    play.splitHand = true;
    play.pendingSplit = pairValue;
    return playSplitHand(deck, up, play, pairValue);
}

// One hand of a split: the pair's card and each card it can be dealt, then played (split
// aces take one card each and stand).
double BlackJackOdds::playSplitHand(Deck& deck, int up, Play play, int pairValue) {
    const double left = cardsLeft(deck);
    double expected = 0;
    for (int value = 1; value <= kValues; ++value) {
        if (deck[value] == 0)
            continue;
        const double p = deck[value] / left;
        --deck[value];
        play.hand = BlackJackHandSum{}.plus(pairValue).plus(value);
        expected += p * (pairValue == BlackJackHandSum::kAce
                             ? stand(deck, up, play, outcomeOf(play.hand, false, 1))
                             : bestPlay(deck, up, play));
        ++deck[value];
    }
    return expected;
}

double BlackJackOdds::stand(Deck& deck, int up, const Play& play, Outcome outcome) {
    if (play.pendingSplit != 0)
        return playSecondHand(deck, up, play, outcome);
    if (play.hasFirst) {
        const Outcome hands[] = {play.first, outcome};
        return settle(deck, up, hands, 2);
    }
    return settle(deck, up, &outcome, 1);
}

double BlackJackOdds::playSecondHand(Deck& deck, int up, const Play& play, Outcome first) {
    Play second;
    second.splitHand = true;
    second.hasFirst = true;
    second.first = first;
    return playSplitHand(deck, up, second, play.pendingSplit);
}

double BlackJackOdds::settle(Deck& deck, int up, const Outcome* hands, int count) {
    const bool allBust = std::all_of(hands, hands + count, [](const Outcome& hand) {
        return hand.total > BlackJackRules::kMostPoints;
    });
    double expected = 0;
    if (allBust) {
        // The round ends before the dealer's turn: every stake is lost.
        for (int i = 0; i < count; ++i)
            expected -= hands[i].stakes;
        return expected;
    }
    const DealerOutcomes& dealer = dealerFrom(deck, BlackJackHandSum{}.plus(up), peeksAt(up));
    for (int outcome = 0; outcome <= kDealerNatural; ++outcome) {
        if (dealer[outcome] == 0)
            continue;
        for (int i = 0; i < count; ++i)
            expected += dealer[outcome] * payoff(hands[i], outcome);
    }
    return expected;
}

const BlackJackOdds::DealerOutcomes& BlackJackOdds::dealerFrom(Deck& deck,
                                                               const BlackJackHandSum& dealer,
                                                               bool noNatural) {
    const int stage = dealer.cards < 2 ? dealer.cards * 2 + (noNatural ? 1 : 0) : 2 + dealer.cards;
    const std::uint64_t key =
        ((code(deck) * 32 + static_cast<std::uint64_t>(dealer.hard)) * 2 + (dealer.ace ? 1 : 0)) *
            8 +
        static_cast<std::uint64_t>(std::min(stage, 7));
    if (const auto found = dealerMemo_.find(key); found != dealerMemo_.end())
        return found->second;

    DealerOutcomes outcomes{};
    if (dealer.cards >= 2 && BlackJackRules::isNatural(dealer)) {
        outcomes[kDealerNatural] = 1;
    } else if (rules_.isBust(dealer)) {
        outcomes[kDealerBust] = 1;
    } else if (dealer.cards >= 2 && !rules_.dealerDraws(dealer)) {
        outcomes[static_cast<size_t>(std::max(rules_.total(dealer), kLowestStand) - kLowestStand)] =
            1;
    } else {
        // The hidden card cannot be the one that makes her natural once she has peeked.
        const bool holeCard = dealer.cards == 1;
        double weight = 0;
        for (int value = 1; value <= kValues; ++value) {
            if (!(holeCard && noNatural && BlackJackRules::isNatural(dealer.plus(value))))
                weight += deck[value];
        }
        for (int value = 1; value <= kValues; ++value) {
            const BlackJackHandSum next = dealer.plus(value);
            if (deck[value] == 0 || (holeCard && noNatural && BlackJackRules::isNatural(next)))
                continue;
            const double p = deck[value] / weight;
            --deck[value];
            const DealerOutcomes after = dealerFrom(deck, next, noNatural);
            ++deck[value];
            for (int outcome = 0; outcome <= kDealerNatural; ++outcome)
                outcomes[outcome] += p * after[outcome];
        }
    }
    return dealerMemo_.emplace(key, outcomes).first->second;
}

BlackJackOdds::Outcome BlackJackOdds::outcomeOf(const BlackJackHandSum& hand, bool natural,
                                                int stakes) const {
    // Totals below the least the dealer stands on all lose to the same dealer hands:
    // counted as one, they share the second split hand's memoised play.
    const int counted = std::max(rules_.total(hand), lowestDealerStand_ - 1);
    return {std::min(counted, BlackJackRules::kMostPoints + 1), natural, stakes};
}

double BlackJackOdds::payoff(const Outcome& hand, int dealerOutcome) const {
    // Hands of three cards without an ace count their sum under either table's rules.
    const auto handWith = [](int total) { return BlackJackHandSum{total, false, 3}; };
    const BlackJackHandSum naturalHand =
        BlackJackHandSum{}.plus(BlackJackHandSum::kAce).plus(BlackJackHandSum::kTen);
    const BlackJackHandSum player = hand.natural ? naturalHand : handWith(hand.total);
    const BlackJackHandSum dealer =
        dealerOutcome == kDealerNatural ? naturalHand : handWith(kLowestStand + dealerOutcome);
    // Stakes of two coins keep a 3:2 natural in whole coins.
    const std::int64_t stake = 2 * hand.stakes;
    const BlackJackRules::Compare result = rules_.compare(player, hand.natural, dealer);
    return static_cast<double>(rules_.payout(result, hand.natural, stake) - stake) / 2;
}

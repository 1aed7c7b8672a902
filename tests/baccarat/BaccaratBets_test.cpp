/*
 * Checks what baccarat bets pay back and how likely the outcomes are. Hand-written rounds go
 * through the pay table, singly and as a full set of stakes, including sums beyond the 64-bit
 * range. The odds are then checked two ways: the rank-based count must equal a brute-force play of
 * every ordered deal of a small deck, and the full deck's figures must agree with each other and
 * with known fractions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "baccarat/BaccaratHitRule.h"
#include "baccarat/BaccaratOdds.h"
#include "baccarat/BaccaratPayTable.h"
#include "baccarat/BaccaratRound.h"
#include "cards/BaccaratCardDeck.h"

namespace {

using Type = BaccaratBetType;
using Stakes = BaccaratPayTable::Stakes;

// The braces set the other spots to zero, so only the named bet can add to a settlement.
Stakes stakesOf(Type type, std::int64_t stake) {
    Stakes stakes{};
    stakes[static_cast<size_t>(type)] = stake;
    return stakes;
}

// The value returned includes the stake, so an even-money win on 100 gives 200 and a lost bet
// gives 0. A banker win gives 1.95 times the stake, rounded down: 30 gives 58.5, paid as 58. A tie
// hands player and banker bets back and pays its own spot 9 times, a pair 16 times. Zero and
// negative stakes return nothing.
TEST(BaccaratPayTable, EveryBetSettlesByOutcome) {
    struct Case {
        BaccaratRound round;
        Type bet;
        std::int64_t stake;
        std::int64_t returned;
    };
    // The fields are the player's points, the banker's points, then whether each of them has a
    // pair.
    const BaccaratRound playerWins{8, 3, false, false};
    const BaccaratRound bankerWins{2, 9, false, false};
    const BaccaratRound tie{6, 6, false, false};
    const BaccaratRound pairs{7, 4, true, true};
    const Case cases[] = {
        {playerWins, Type::PLAYER_WIN, 100, 200}, {playerWins, Type::BANKER_WIN, 100, 0},
        {playerWins, Type::GAME_TIE, 100, 0},     {bankerWins, Type::BANKER_WIN, 100, 195},
        {bankerWins, Type::PLAYER_WIN, 100, 0},   {bankerWins, Type::BANKER_WIN, 30, 58},
        {tie, Type::PLAYER_WIN, 100, 100},        {tie, Type::BANKER_WIN, 100, 100},
        {tie, Type::GAME_TIE, 100, 900},          {pairs, Type::PLAYER_PAIR, 100, 1600},
        {pairs, Type::BANKER_PAIR, 10, 160},      {playerWins, Type::PLAYER_PAIR, 100, 0},
        {playerWins, Type::PLAYER_WIN, 0, 0},     {playerWins, Type::PLAYER_WIN, -5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaccaratPayTable::returned(c.bet, c.stake, c.round), c.returned)
            << static_cast<int>(c.bet) << " stake " << c.stake << " points " << c.round.playerPoint
            << "-" << c.round.bankerPoint;
    }
}

TEST(BaccaratPayTable, SettlementAddsEverySpotAndSaturates) {
    Stakes stakes{};
    stakes[static_cast<size_t>(Type::PLAYER_WIN)] = 100;
    stakes[static_cast<size_t>(Type::GAME_TIE)] = 50;
    stakes[static_cast<size_t>(Type::PLAYER_PAIR)] = 10;
    // A 5-5 tie with a player pair: the player bet comes back as 100, the tie gives 50 * 9 = 450
    // and the pair 10 * 16 = 160, together 710.
    const auto settlement = BaccaratPayTable::settle(stakes, {5, 5, true, false});
    EXPECT_EQ(settlement.returned[static_cast<size_t>(Type::PLAYER_WIN)], 100);
    EXPECT_EQ(settlement.returned[static_cast<size_t>(Type::GAME_TIE)], 450);
    EXPECT_EQ(settlement.returned[static_cast<size_t>(Type::PLAYER_PAIR)], 160);
    EXPECT_EQ(settlement.total, 710);

    // Half the range times 9 would overflow, so the total stops at the maximum.
    const auto huge = BaccaratPayTable::settle(
        stakesOf(Type::GAME_TIE, std::numeric_limits<std::int64_t>::max() / 2), {1, 1});
    EXPECT_EQ(huge.total, std::numeric_limits<std::int64_t>::max());
    // Stakes past the top of the range cannot wrap the net into a fortune either.
    Stakes lost{};
    // With the next line the stakes add up to kMax + 10 in effect, ten beyond the range, and the
    // sum has to stop at the top.
    lost[static_cast<size_t>(Type::BANKER_WIN)] = std::numeric_limits<std::int64_t>::max();
    lost[static_cast<size_t>(Type::BANKER_PAIR)] = 10;
    const auto lostAll = BaccaratPayTable::settle(lost, {5, 1});
    EXPECT_EQ(lostAll.staked, std::numeric_limits<std::int64_t>::max());
    // Nothing comes back on a 5-1 player win, so the net is 0 minus the clamped stakes, still a
    // loss.
    EXPECT_EQ(lostAll.net(), -std::numeric_limits<std::int64_t>::max());
}

TEST(BaccaratRound, PairsLookAtTheFirstTwoCardsOnly) {
    BaccaratCardDeck deck;
    auto cards = [&](std::vector<int> ids) { return deck.shiftCards(ids); };
    // Ids: rank (ace 0) * 4 + suit. Two sevens, then a seven third for the banker.
    const auto player = cards({24, 25});
    const auto banker = cards({4, 44, 26});
    // The player's 7 + 7 = 14 counts as 4. The banker's 2, queen and 7 make 9, and the late seven
    // must not turn the hand into a pair.
    const BaccaratRound round = BaccaratRound::of(player, banker);
    EXPECT_TRUE(round.playerPair);
    EXPECT_FALSE(round.bankerPair);
    EXPECT_EQ(round.playerPoint, 4);
    EXPECT_EQ(round.bankerPoint, 9);
}

// Every ordered deal of distinct cards, played card by card as the table plays it.
BaccaratOdds::Counts bruteForce(const BaccaratOdds::RankCounts& ranks) {
    // The card pointers below belong to this deck, so it stays alive for the whole count.
    BaccaratCardDeck deck;
    std::vector<ICardDeck::Card*> cards;
    // Takes as many suits of a rank as its count says, giving equal ranks different ids. A count
    // may not exceed 4, or the id would run into the next rank.
    for (int rank = 0; rank < 13; ++rank) {
        for (int suit = 0; suit < ranks[static_cast<size_t>(rank)]; ++suit)
            cards.push_back(deck.shiftNoRemove(rank * 4 + suit));
    }
    BaccaratOdds::Counts counts;
    const size_t n = cards.size();
    // Six is the most cards a coup can use: two hands of three.
    std::vector<size_t> pick(6);
    std::vector<bool> taken(n, false);
    auto play = [&] {
        std::vector<ICardDeck::Card*> order;
        for (size_t i : pick)
            order.push_back(cards[i]);
        BaccaratLogic::CardList player{order[0], order[1]};
        BaccaratLogic::CardList banker{order[2], order[3]};
        size_t next = 4;
        // Stays null when the player stands, which is how the banker's rule learns that there was
        // no third card.
        const ICardDeck::Card* third = nullptr;
        if (BaccaratHitRule::playerDecision(player).hitCard) {
            player.push_back(order[next++]);
            third = player.back();
        }
        // The banker takes the fifth card if the player stood and the sixth if the player drew.
        if (BaccaratHitRule::bankerDecision(banker, third).hitCard)
            banker.push_back(order[next++]);
        const BaccaratRound round = BaccaratRound::of(player, banker);
        // A coup that needs fewer than six cards is still counted once for each order of the
        // unused ones. Every deal therefore weighs the same, and the sums can be compared with the
        // exact count directly.
        ++counts.deals;
        counts.playerWins += round.playerPoint > round.bankerPoint;
        counts.bankerWins += round.playerPoint < round.bankerPoint;
        counts.ties += round.playerPoint == round.bankerPoint;
        counts.playerPairs += round.playerPair;
        counts.bankerPairs += round.bankerPair;
    };
    // A std::function, because the lambda has to call itself by name.
    std::function<void(size_t)> choose = [&](size_t depth) {
        if (depth == pick.size()) {
            play();
            return;
        }
        for (size_t i = 0; i < n; ++i) {
            if (taken[i])
                continue;
            taken[i] = true;
            pick[depth] = i;
            choose(depth + 1);
            // Frees the card again so later branches can use it; without this the search would end
            // after its first deal.
            taken[i] = false;
        }
    };
    choose(0);
    return counts;
}

TEST(BaccaratOdds, RankWalkEqualsEveryDealOfASmallDeck) {
    // Thirteen cards, a pair of fives and a pair of kings among them, no tens.
    BaccaratOdds::RankCounts deck{1, 1, 1, 1, 2, 1, 1, 1, 1, 0, 1, 1, 2};
    const BaccaratOdds::Counts exact = BaccaratOdds::count(deck);
    const BaccaratOdds::Counts brute = bruteForce(deck);
    // Thirteen cards give 13 * 12 * 11 * 10 * 9 * 8 = 1,235,520 ordered deals, and both sides must
    // count in that unit.
    EXPECT_EQ(exact.deals, brute.deals);
    EXPECT_EQ(exact.playerWins, brute.playerWins);
    EXPECT_EQ(exact.bankerWins, brute.bankerWins);
    EXPECT_EQ(exact.ties, brute.ties);
    EXPECT_EQ(exact.playerPairs, brute.playerPairs);
    EXPECT_EQ(exact.bankerPairs, brute.bankerPairs);
    // Rules out an agreement in which both sides simply found no pairs.
    EXPECT_GT(exact.playerPairs, 0u);
}

TEST(BaccaratOdds, FullDeckFiguresAreConsistentAndEveryEdgeIsModest) {
    const BaccaratOdds::Counts counts = BaccaratOdds::count(BaccaratOdds::fullDeck());
    // The product is about 14.7 billion, too large for 32 bits, hence the ull on the first factor.
    EXPECT_EQ(counts.deals, 52ull * 51 * 50 * 49 * 48 * 47);
    EXPECT_EQ(counts.playerWins + counts.bankerWins + counts.ties, counts.deals);
    const BaccaratOdds::Figures figures = BaccaratOdds::figures(counts);
    EXPECT_NEAR(figures.player + figures.banker + figures.tie, 1.0, 1e-12);
    // A pair of the first two cards of a fresh deck: 3 in 51.
    EXPECT_NEAR(figures.playerPair, 3.0 / 51, 1e-12);
    EXPECT_NEAR(figures.bankerPair, 3.0 / 51, 1e-12);
    // The pair bets come closest to the upper bound: returning 16 times the stake at 3 in 51 gives
    // back 48/51, an edge of about 0.0588.
    for (Type type : kBaccaratBetTypes) {
        const double edge = figures.houseEdge[static_cast<size_t>(type)];
        EXPECT_GE(edge, 0.005) << static_cast<int>(type);
        EXPECT_LE(edge, 0.06) << static_cast<int>(type);
    }
    // The player bet loses exactly what the banker wins more often.
    EXPECT_NEAR(figures.houseEdge[static_cast<size_t>(Type::PLAYER_WIN)],
                figures.banker - figures.player, 1e-12);
}

TEST(BaccaratOdds, TooSmallADeckCountsNothing) {
    BaccaratOdds::RankCounts deck{};
    // Five aces are one card short of the six a deal takes, so the count must be zero.
    deck[0] = 5;
    EXPECT_EQ(BaccaratOdds::count(deck).deals, 0u);
}

}  // namespace

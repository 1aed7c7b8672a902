#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

#include "odds/Hand.h"
#include "odds/PreCalcOddsGenerator.h"

using PokerOdds::Hand;

namespace {

using Row = std::array<double, 9>;

double sum(const Row& row) {
    return std::accumulate(row.begin(), row.end(), 0.0);
}

// The stored rows are what a fresh enumeration gives, entry for entry. Release builds
// recompute all 169 classes (about a second on all cores); debug builds the classes whose
// player sums are known.
TEST(PreCalcOdds, StoredRowsEqualAFreshEnumeration) {
    struct Known {
        Hand::PocketHand169Enum pocketClass;
        double playerSum;
    };
    const Known known[] = {
        {Hand::PocketAA, 0.8520371330},  {Hand::PocketKK, 0.8239567979},
        {Hand::Pocket22, 0.5033401908},  {Hand::PocketAKs, 0.6704463231},
        {Hand::PocketAKo, 0.6532007179}, {Hand::Pocket72o, 0.3458364732},
        {Hand::Pocket32o, 0.3230322813},
    };
    std::vector<int> classes;
#ifdef NDEBUG
    for (int c = 0; c < 169; ++c) {
        classes.push_back(c);
    }
#else
    for (const Known& k : known) {
        classes.push_back(k.pocketClass);
    }
#endif
    const std::vector<PokerOdds::OddsCounts> fresh = PokerOdds::PreCalcOddsGenerator::rows(classes);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const int c = classes[i];
        Row player{};
        Row opponent{};
        fresh[i].writeOdds(player, opponent);
        EXPECT_EQ(fresh[i].outcomes, 2097572400u) << c;
        EXPECT_EQ(player, Hand::PreCalcPlayerOdds[c]) << "class " << c;
        EXPECT_EQ(opponent, Hand::PreCalcOppOdds[c]) << "class " << c;
    }
    for (const Known& k : known) {
        EXPECT_NEAR(sum(Hand::PreCalcPlayerOdds[k.pocketClass]), k.playerSum, 1e-10)
            << k.pocketClass;
        EXPECT_NEAR(sum(Hand::PreCalcOppOdds[k.pocketClass]), 1 - k.playerSum, 1e-10)
            << k.pocketClass;
    }
}

TEST(PreCalcOdds, PocketAcesRowsMatchTheKnownFigures) {
    const Row player = {0,        0.286740, 0.337632, 0.107630, 0.008712,
                        0.018601, 0.084224, 0.008406, 0.000092};
    const Row opponent = {0,        0.000176, 0.032641, 0.029180, 0.045154,
                          0.021234, 0.017669, 0.001577, 0.000332};
    for (int t = 0; t < 9; ++t) {
        EXPECT_NEAR(Hand::PreCalcPlayerOdds[Hand::PocketAA][t], player[t], 5e-7) << t;
        EXPECT_NEAR(Hand::PreCalcOppOdds[Hand::PocketAA][t], opponent[t], 5e-7) << t;
    }
}

// Before the flop every pocket gets the stored rows of its class, so hands of one class
// (A♠K♠ and A♦K♦, say) get the same answer.
TEST(PreCalcOdds, AnEmptyBoardAnswersFromTheRowOfThePocketClass) {
    Row player{};
    Row opponent{};
    Hand::HandPlayerOpponentOdds("A\xE2\x99\xA0 A\xE2\x99\xA5 ", "", player, opponent);
    EXPECT_NEAR(sum(player), 0.8520371330, 1e-10);
    for (uint64_t pocket : Hand::TwoCardTable) {
        Hand::HandPlayerOpponentOdds(pocket, 0, player, opponent);
        const Hand::PocketHand169Enum c = Hand::PocketHand169Type(pocket);
        ASSERT_EQ(player, Hand::PreCalcPlayerOdds[c]) << pocket;
        ASSERT_EQ(opponent, Hand::PreCalcOppOdds[c]) << pocket;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "blackjack/BlackJackAceOneRules.h"
#include "blackjack/BlackJackOdds.h"

namespace {

// The house table with the best play: about +5.2 % for the player, which is why the
// felt states its rules. The classic table's enumeration (its splits) takes minutes and
// is left to `casino blackjack odds --table classic`.
TEST(BlackJackOdds, HouseTableFavoursThePlayer) {
    const BlackJackAceOneRules rules;
    const BlackJackOdds::Figures figures = BlackJackOdds(rules).compute();
    EXPECT_NEAR(figures.playerReturn, 0.052, 0.001);
    EXPECT_DOUBLE_EQ(figures.houseEdge, -figures.playerReturn);
    // An ace and a ten-valued card: 2 * 4/52 * 16/51.
    EXPECT_NEAR(figures.natural, 2.0 * 4 / 52 * 16 / 51, 1e-12);
    EXPECT_GT(figures.dealerBust, 0.3);
    EXPECT_LT(figures.dealerBust, 0.5);
}

}  // namespace

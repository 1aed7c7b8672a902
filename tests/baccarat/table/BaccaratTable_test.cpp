#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "baccarat/table/BaccaratComponents.h"
#include "baccarat/table/BaccaratGame.h"
#include "baccarat/table/BaccaratRoad.h"
#include "support/PackagedSceneFixture.h"
#include "support/RecordingGameHost.h"
#include "support/StackedDeck.h"

namespace {

using Type = BaccaratBetType;

class BaccaratTableTest : public PackagedSceneFixture {
  protected:
    void SetUp() override { startTable(); }

    void startTable() {
        BaccaratComponents::Register();
        openScene("Game_Baccarat");
        View* root = engine->findView("Game_Baccarat");
        ASSERT_NE(root, nullptr);
        game = root->getComponent<BaccaratGame>();
        ASSERT_NE(game, nullptr);
        advance(2.5);
        ASSERT_EQ(game->state, BaccaratGame::GameState::BETTING);
    }
    void bet(Type type, std::int64_t chip) {
        game->OnSelectChip(chip);
        game->OnBetSpot(type);
    }
    // Deals the named cards (player's two, banker's two, then the third cards the rules
    // ask for) and plays the game out.
    void deal(const std::string& cards) {
        stacked = std::make_unique<StackedDeck>(*game->cardDeck, cards);
        game->setRandom(stacked.get());
        game->OnClickDealCard();
        advance(7.5);
    }

    BaccaratGame* game = nullptr;
    std::unique_ptr<StackedDeck> stacked;
};

TEST_F(BaccaratTableTest, GamesDrawByTheRulesAndSettleEverySpot) {
    struct Case {
        const char* name;
        const char* cards;  // player, player, banker, banker, then the draws
        int playerPoint;
        int bankerPoint;
        std::int64_t returned;  // for 1.000 on player, 500 on banker, 100 on tie and pairs
    };
    const Case cases[] = {
        // Player 6 stands; banker 5 with the player standing draws.
        {"banker draws against a standing 6", "6♠ K♥ 2♦ 3♣ 4♠", 6, 9, 975},
        // Player 3 draws a 4; banker 5 draws on a 4.
        {"player draws, banker answers", "A♠ 2♥ 2♦ 3♣ 4♠ 10♦", 7, 5, 2000},
        // Two nines stand: a tie returns the player and banker bets.
        {"nines tie", "9♠ K♥ 9♦ Q♣", 9, 9, 1500 + 900},
        // Pairs in both hands' first two cards; the banker draws on 6 when the player
        // stood, and a five leaves it at 1.
        {"both pairs", "8♠ 8♥ 3♦ 3♣ 5♠", 6, 1, 2000 + 1600 + 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startTable();
        bet(Type::PLAYER_WIN, 1000);
        bet(Type::BANKER_WIN, 500);
        bet(Type::GAME_TIE, 100);
        bet(Type::PLAYER_PAIR, 100);
        bet(Type::BANKER_PAIR, 100);
        EXPECT_EQ(game->totalBet, 1800);
        deal(c.cards);
        EXPECT_EQ(game->playerSeat()->getTotalPoint(), c.playerPoint);
        EXPECT_EQ(game->bankerSeat()->getTotalPoint(), c.bankerPoint);
        EXPECT_EQ(wallet(), kWallet - 1800 + c.returned);
    }
}

TEST_F(BaccaratTableTest, DealIsRefusedWithoutStakeOrCoins) {
    game->OnClickDealCard();
    EXPECT_EQ(game->state, BaccaratGame::GameState::BETTING);

    UserProfile::Instance()->setMoney(900);
    bet(Type::BANKER_WIN, 1000);
    game->OnClickDealCard();
    EXPECT_EQ(game->state, BaccaratGame::GameState::BETTING);
    EXPECT_EQ(wallet(), 900);

    // Clear takes every chip back before the deal; after it, stakes are fixed.
    game->OnClickClearBet();
    EXPECT_EQ(game->totalBet, 0);
    bet(Type::PLAYER_WIN, 500);
    stacked = std::make_unique<StackedDeck>(*game->cardDeck, "9♠ K♥ 2♦ 3♣ 4♠");
    game->setRandom(stacked.get());
    game->OnClickDealCard();
    EXPECT_EQ(wallet(), 400);
    game->OnBetSpot(Type::GAME_TIE);
    game->OnClickClearBet();
    game->OnClickDealCard();
    EXPECT_EQ(game->totalBet, 500);
    EXPECT_EQ(wallet(), 400);
}

TEST_F(BaccaratTableTest, LeavingLosesOnlyAStakeWhoseCardsAreDealt) {
    RecordingGameHost host;
    const std::string plainQuestion = "text 1021 / text 2008";
    struct Case {
        const char* name;
        double secondsAfterDeal;  // negative: leave before the deal
        bool warned;
        std::int64_t wallet;
    };
    // The player hand wins 7 : 5, so a stake kept in play would come back doubled.
    const Case cases[] = {
        {"chips on the spots, not dealt", -1, false, kWallet},
        {"the cards flying in", 0, true, kWallet - 1000},
        {"the banker's turn to come", 4.5, true, kWallet - 1000},
        {"settled", 7.5, false, kWallet + 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startTable();
        game->setHost(&host);
        host.questions.clear();
        bet(Type::PLAYER_WIN, 1000);
        if (c.secondsAfterDeal >= 0) {
            stacked = std::make_unique<StackedDeck>(*game->cardDeck, "A♠ 2♥ 2♦ 3♣ 4♠ 10♦");
            game->setRandom(stacked.get());
            game->OnClickDealCard();
            advance(c.secondsAfterDeal);
        }
        game->OnClickBackHome();
        ASSERT_EQ(host.questions.size(), 1u);
        if (c.warned)
            EXPECT_EQ(host.questions.back(), plainQuestion + " text 1335");
        else
            EXPECT_EQ(host.questions.back(), plainQuestion);
        host.answerYes();
        EXPECT_EQ(wallet(), c.wallet);
        // Nothing settles the coup after the player has gone.
        advance(10);
        EXPECT_EQ(wallet(), c.wallet);
    }
}

TEST_F(BaccaratTableTest, RebetPutsBackTheLastGamesStakesAndTheRoadKeepsTheGames) {
    const size_t before = BaccaratRoad::history().size();
    bet(Type::PLAYER_WIN, 1000);
    bet(Type::PLAYER_PAIR, 100);
    deal("8♠ 8♥ 3♦ 3♣ 5♠");
    advance(2.5);  // the next game takes bets
    ASSERT_EQ(game->state, BaccaratGame::GameState::BETTING);
    EXPECT_EQ(game->totalBet, 0);
    game->OnClickRebet();
    EXPECT_EQ(game->totalBet, 1100);
    EXPECT_EQ(game->stakes()[static_cast<size_t>(Type::PLAYER_PAIR)], 100);

    ASSERT_EQ(BaccaratRoad::history().size(), std::min(before + 1, BaccaratRoad::kMostGames));
    const auto& last = BaccaratRoad::history().back();
    EXPECT_EQ(last.winner, BaccaratLogic::BaccaratCompareType::WIN);
    EXPECT_TRUE(last.playerPair);
    EXPECT_TRUE(last.bankerPair);
}

TEST_F(BaccaratTableTest, RoadHoldsTheLastSixtyGames) {
    auto& games = BaccaratRoad::history();
    games.clear();
    auto* road = engine->findView("Game_Baccarat/Road")->getComponent<BaccaratRoad>();
    ASSERT_NE(road, nullptr);
    for (int i = 0; i < 70; ++i)
        road->Add({i % 10, 3, i == 69, false});
    ASSERT_EQ(games.size(), BaccaratRoad::kMostGames);
    EXPECT_TRUE(games.back().playerPair);
    EXPECT_EQ(games.front().winner, BaccaratLogic::compaireWin(10 % 10, 3));
}

}  // namespace

/*
 * Plays blackjack in the packaged table scenes by calling the game's button handlers, then reads
 * the outcome from the wallet and the texts on screen. Starting a table opens the scene, finds the
 * game on its root view and waits until bets are taken. Dealing and playing press the buttons and
 * let game time pass, because cards and results arrive over time. The stacked deck goes in as the
 * game's random source, so the cards are known in advance. The classic table's tests reuse all of
 * this with another scene name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "blackjack/table/BlackJackComponents.h"
#include "blackjack/table/BlackJackGame.h"
#include "blackjack/table/BlackJackMainPlayer.h"
#include "economy/MissionManager.h"
#include "support/PackagedSceneFixture.h"
#include "support/StackedDeck.h"

namespace {

class BlackJackTableTest : public PackagedSceneFixture {
  protected:
    void SetUp() override { startTable(); }

    // A fresh run with the table open for bets.
    void startTable() {
        BlackJackComponents::Register();
        openScene(scene);
        View* root = engine->findView(scene);
        ASSERT_NE(root, nullptr);
        game = root->getComponent<BlackJackGame>();
        ASSERT_NE(game, nullptr);
        advance(2.5);  // the first game opens for bets
        ASSERT_EQ(game->state, BlackJackGame::GameState::BETTING);
    }

    // Stakes, deals the named cards (player's two, dealer's two, then every later draw)
    // and waits for the player's turn.
    void deal(std::int64_t stake, const std::string& cards) {
        // The random source is set before the deal is pressed, so that the first four cards
        // already come from the string. The fixture owns the StackedDeck and the game gets a bare
        // pointer, so the deck has to outlive this method for the later draws.
        stacked = std::make_unique<StackedDeck>(*game->cardDeck, cards);
        game->setRandom(stacked.get());
        game->OnBet(stake);
        game->OnClickDealCard();
        advance(1.5);
    }
    // H hit, S stand, D double, P split, then the dealer plays out.
    void play(const std::string& actions) {
        for (char action : actions) {
            if (action == 'H')
                game->OnClickHit();
            else if (action == 'S')
                game->OnClickStand();
            else if (action == 'D')
                game->OnClickDouble();
            else if (action == 'P')
                game->OnClickSplit();
            advance(0.5);
        }
        // The half second after a move lets it finish before the next press. These six seconds
        // cover the dealer's draws and the settling, and they pass even when there are no moves,
        // as after a natural at the classic table.
        advance(6);
    }
    std::string resultText() const { return textAt(scene + "/Banner/Panel/Value"); }

    // Names the scene to open and is also the root of the view paths built from it, so a derived
    // fixture changes both by setting it before startTable().
    std::string scene = "Game_BlackJack";
    BlackJackGame* game = nullptr;
    std::unique_ptr<StackedDeck> stacked;
};

// The stake leaves the wallet at the deal and the payout comes back at the end, so 500 staked nets
// +500, 0 or -500. The double takes a second 200 and its win pays 800: -400 + 800 = +400.
TEST_F(BlackJackTableTest, GamesSettleAgainstTheWallet) {
    struct Case {
        const char* name;
        std::int64_t stake;
        const char* cards;  // player, player, dealer, dealer, later draws
        const char* actions;
        std::int64_t afterGame;  // the wallet once the game is settled
        const char* result;
    };
    const Case cases[] = {
        {"stand on 19 against 18", 500, "10♠ 9♥ 10♦ 8♣", "S", kWallet + 500, "YOU WIN"},
        {"19 each is a draw", 500, "10♠ 9♥ 10♦ 6♣ 3♠", "S", kWallet, "DRAW"},
        {"natural wins double the stake", 500, "A♠ K♥ 10♦ 7♣ 2♠", "S", kWallet + 500, "YOU WIN"},
        {"dealer's natural ends at the stand", 500, "10♠ 9♥ A♦ Q♣", "S", kWallet - 500, "YOU LOSE"},
        {"two naturals draw", 500, "A♠ K♥ A♦ Q♣", "S", kWallet, "DRAW"},
        {"dealer ace and six draws twice", 500, "10♠ 8♥ A♦ 6♣ 5♠ 6♦", "S", kWallet, "DRAW"},
        {"dealer ace and seven draws", 500, "10♠ 9♥ A♦ 7♣ 10♥", "S", kWallet + 500, "YOU WIN"},
        {"dealer busts", 500, "10♠ 7♥ 10♦ 6♣ 9♠", "S", kWallet + 500, "YOU WIN"},
        {"player busts at once", 500, "10♠ 6♥ 10♦ 7♣ K♠", "H", kWallet - 500, "YOU LOSE"},
        {"double: one card, then the dealer", 200, "6♠ 5♥ 10♦ 8♣ 9♠", "D", kWallet + 400,
         "YOU WIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for every case brings the wallet back to kWallet, which is why the expected
        // amounts are all relative to it.
        startTable();
        deal(c.stake, c.cards);
        EXPECT_EQ(wallet(), kWallet - c.stake);
        play(c.actions);
        EXPECT_EQ(wallet(), c.afterGame);
        EXPECT_EQ(resultText(), c.result);
    }
}

// Presses Hit once and waits half a second instead of using play(), so the checks see the table
// right after the bust. 10 + 6 + K is 26, which ends the game before the dealer turns her second
// card; its id of -1 marks it as still hidden.
TEST_F(BlackJackTableTest, PlayerBustKeepsTheDealersCardHiddenAndShowsBust) {
    deal(300, "10♠ 6♥ 10♦ 7♣ K♠");
    game->OnClickHit();
    advance(0.5);
    EXPECT_TRUE(isActive("Game_BlackJack/Player/Status/Panel"));
    EXPECT_EQ(textAt("Game_BlackJack/Player/Status/Panel/Value"), "Bust");
    const auto& dealerCards = game->dealer()->cards;
    ASSERT_EQ(dealerCards.size(), 2u);
    EXPECT_EQ(dealerCards[1]->id, -1);
    EXPECT_FALSE(game->isPlaying);
}

// A deal without a bet is refused first. Then 200 staked out of 350 leaves 150, short of the
// second 200 that a double needs, so the refused double must leave the stake, the wallet and the
// game as they were.
TEST_F(BlackJackTableTest, RefusedDealsAndDoublesChangeNothing) {
    game->OnClickDealCard();
    EXPECT_EQ(game->state, BlackJackGame::GameState::BETTING);
    EXPECT_EQ(wallet(), kWallet);

    UserProfile::Instance()->setMoney(350);
    deal(200, "6♠ 5♥ 10♦ 8♣ 9♠");
    EXPECT_EQ(wallet(), 150);
    game->OnClickDouble();
    EXPECT_EQ(game->totalBet, 200);
    EXPECT_EQ(wallet(), 150);
    EXPECT_EQ(game->state, BlackJackGame::GameState::PLAYING);

    // Betting is over once the cards are out; a second deal is ignored too.
    game->OnBet(1000);
    game->OnClickClearBet();
    game->OnClickDealCard();
    EXPECT_EQ(game->totalBet, 200);
    EXPECT_EQ(wallet(), 150);
}

// A stake of 500 against 400 is refused whole: nothing is taken and the table stays open for bets.
TEST_F(BlackJackTableTest, WalletThatCannotCoverTheStakeIsRefused) {
    UserProfile::Instance()->setMoney(400);
    game->OnBet(500);
    game->OnClickDealCard();
    EXPECT_EQ(game->state, BlackJackGame::GameState::BETTING);
    EXPECT_EQ(wallet(), 400);
}

// The dialog shows what was won and counts no mission: the one it used to count is the
// slot machines' "score 5 wins".
TEST_F(BlackJackTableTest, OnlyANaturalOrADoubledWinOpensTheWinDialogWithTheAmount) {
    struct Case {
        const char* cards;
        const char* actions;
        bool dialog;
        const char* amount;
    };
    // The amount shown is the net gain, not the payout. The natural stakes 500, gets 1000 back and
    // shows 500; the doubled win stakes 1000, gets 2000 back and shows 1.000.
    const Case cases[] = {
        {"A♠ K♥ 10♦ 7♣ 2♠", "S", true, "You win 500"},    // natural
        {"6♠ 5♥ 10♦ 8♣ 9♠", "D", true, "You win 1.000"},  // doubled and won
        {"10♠ 9♥ 10♦ 8♣", "S", false, ""},                // a plain win
        {"6♠ 5♥ 10♦ 9♣ 7♠", "D", false, ""},              // doubled and lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        startTable();
        MissionManager* missions = MissionManager::Instance();
        engine->keep(missions->view());
        const auto mission = missions->GetMissionById(MissionManager::kWinShown);
        ASSERT_NE(mission, nullptr);
        // Read anew in every case and compared with itself later, so the check holds whatever
        // progress the mission starts with.
        const float before = mission->Progress;
        deal(500, c.cards);
        play(c.actions);
        EXPECT_EQ(engine->findView("Game_BlackJack/Popup/BlackJackWin") != nullptr, c.dialog);
        if (c.dialog) {
            EXPECT_EQ(textAt("Game_BlackJack/Popup/BlackJackWin/Panel/Line"), c.amount);
        }
        EXPECT_EQ(missions->GetMissionById(MissionManager::kWinShown)->Progress, before);
    }
}

class ClassicTableTest : public BlackJackTableTest {
  protected:
    // Sets the scene name before the scene is opened. Calling the base version first would open
    // the house table instead.
    void SetUp() override {
        scene = "Game_BlackJackClassic";
        startTable();
    }
};

TEST_F(ClassicTableTest, GamesSettleAgainstTheWalletUnderTheClassicRules) {
    struct Case {
        const char* name;
        const char* cards;  // player, player, dealer, dealer, later draws
        const char* actions;
        std::int64_t afterGame;  // the wallet once the game is settled, for 1.000 staked
        const char* result;
        const char* total;  // the player's total as shown
    };
    // Split hands show both totals but settle as one result: 18 beats 17 and 14 loses, so 2000
    // staked pays 2000 and the banner says DRAW. A soft total is shown both ways, as 18/8 for ace
    // and seven, but ace and king show 21 alone.
    const Case cases[] = {
        {"a natural pays 3:2 at the deal", "A♠ K♥ 10♦ 7♣", "", kWallet + 1500, "YOU WIN", "21"},
        {"her peeked natural takes the stake", "10♠ 9♥ A♦ Q♣", "", kWallet - 1000, "YOU LOSE",
         "19"},
        {"soft 18 stands and wins", "A♠ 7♥ 10♦ 7♣", "S", kWallet + 1000, "YOU WIN", "18/8"},
        {"over 21 loses though she busts too", "10♠ 6♥ 10♦ 6♣ 9♠", "H", kWallet - 1000, "YOU LOSE",
         "25"},
        {"split eights: one wins, one loses", "8♠ 8♥ 10♦ 7♣ 10♠ 6♥", "PSS", kWallet, "DRAW",
         "18 · 14"},
        // Ace and king after a split is 21 paying even money, not a natural.
        {"split aces take one card each", "A♠ A♥ 10♦ 9♣ K♠ 9♦", "P", kWallet + 2000, "YOU WIN",
         "21 · 20/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startTable();
        deal(1000, c.cards);
        play(c.actions);
        EXPECT_EQ(wallet(), c.afterGame);
        EXPECT_EQ(resultText(), c.result);
        EXPECT_EQ(textAt(scene + "/Player/Point/Panel/Value"), c.total);
    }
}

}  // namespace

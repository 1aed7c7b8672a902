#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "blackjack/table/BlackJackComponents.h"
#include "blackjack/table/BlackJackGame.h"
#include "blackjack/table/BlackJackMainPlayer.h"
#include "cards/CardText.h"
#include "economy/MissionManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/View.h"
#include "platform/ui/BuiltinComponents.h"
#include "platform/ui/Text.h"
#include "shell/FrameComponents.h"
#include "shell/LanguageManager.h"
#include "shell/ProfileComponents.h"
#include "shell/StartupComponents.h"
#include "support/TempFolder.h"
#include "table/TableComponents.h"

namespace {

// Hands out the cards the test names, in order, whatever the deck would have drawn:
// each draw answers with the position of the next named card among those left.
class StackedDeck : public RandomSource {
  public:
    StackedDeck(const ICardDeck& deck, const std::string& cards) : deck_(deck) {
        for (int id : CardText::parse(cards).ids)
            next_.push_back(id);
    }
    int range(int a, int) override {
        if (next_.empty())
            return a;
        const int wanted = next_.front();
        next_.pop_front();
        int index = 0;
        for (const auto& [id, card] : deck_.getCards()) {
            if (id == wanted)
                return a + index;
            ++index;
        }
        ADD_FAILURE() << "card " << wanted << " is not in the deck";
        return a;
    }
    float rangeFloat(float a, float) override { return a; }

  private:
    const ICardDeck& deck_;
    std::deque<int> next_;
};

class BlackJackTableTest : public ::testing::Test {
  protected:
    static constexpr std::int64_t kWallet = 10000;

    void SetUp() override { startTable(); }

    // A fresh run: the record loaded, the wallet filled, the table open for bets.
    void startTable() {
        engine.reset();
        registerBuiltinComponents();
        FrameComponents::Register();
        ProfileComponents::Register();
        StartupComponents::Register();
        TableComponents::Register();
        BlackJackComponents::Register();
        EngineConfig config;
        config.resourceDir = CASINO_RESOURCE_DIR;
        config.dataDir = data.path().string();
        engine = std::make_unique<Engine>(std::move(config));
        // The managers live beside the scene, as the start-up scene's do.
        for (View* manager :
             {&AccountManager::Instance()->view(), &LanguageManager::Instance()->view(),
              &UserProfile::Instance()->view()})
            engine->keep(*manager);
        AccountManager::Instance()->LoadData();
        LanguageManager::Instance()->LoadData();
        UserProfile::Instance()->setMoney(kWallet);
        engine->scenes().loadNow("Game_BlackJack");
        View* root = engine->findView("Game_BlackJack");
        ASSERT_NE(root, nullptr);
        game = root->getComponent<BlackJackGame>();
        ASSERT_NE(game, nullptr);
        advance(2.5);  // the first game opens for bets
        ASSERT_EQ(game->state, BlackJackGame::GameState::BETTING);
    }

    void advance(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames)
            engine->step(1.0f / 60.0f);
    }
    // Stakes, deals the named cards (player's two, dealer's two, then every later draw)
    // and waits for the player's turn.
    void deal(std::int64_t stake, const std::string& cards) {
        stacked = std::make_unique<StackedDeck>(*game->cardDeck, cards);
        game->setRandom(stacked.get());
        game->OnBet(stake);
        game->OnClickDealCard();
        advance(1.5);
    }
    // H hit, S stand, D double, then the dealer plays out.
    void play(const std::string& actions) {
        for (char action : actions) {
            if (action == 'H')
                game->OnClickHit();
            else if (action == 'S')
                game->OnClickStand();
            else if (action == 'D')
                game->OnClickDouble();
            advance(0.5);
        }
        advance(6);
    }
    std::int64_t wallet() const { return UserProfile::Instance()->getMoney(); }
    std::string resultText() const {
        View* view = engine->findView("Game_BlackJack/Banner/Panel/Value");
        return view ? view->getComponent<Text>()->text() : "";
    }
    bool isActive(const std::string& path) const {
        View* view = engine->findView(path);
        return view && view->activeInHierarchy();
    }

    TempFolder data;
    std::unique_ptr<Engine> engine;
    BlackJackGame* game = nullptr;
    std::unique_ptr<StackedDeck> stacked;
};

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
        startTable();
        deal(c.stake, c.cards);
        EXPECT_EQ(wallet(), kWallet - c.stake);
        play(c.actions);
        EXPECT_EQ(wallet(), c.afterGame);
        EXPECT_EQ(resultText(), c.result);
    }
}

TEST_F(BlackJackTableTest, PlayerBustKeepsTheDealersCardHiddenAndShowsBust) {
    deal(300, "10♠ 6♥ 10♦ 7♣ K♠");
    game->OnClickHit();
    advance(0.5);
    EXPECT_TRUE(isActive("Game_BlackJack/Player/Status/Panel"));
    EXPECT_EQ(
        engine->findView("Game_BlackJack/Player/Status/Panel/Value")->getComponent<Text>()->text(),
        "Bust");
    const auto& dealerCards = game->dealer()->cards;
    ASSERT_EQ(dealerCards.size(), 2u);
    EXPECT_EQ(dealerCards[1]->id, -1);
    EXPECT_FALSE(game->isPlaying);
}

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

TEST_F(BlackJackTableTest, WalletThatCannotCoverTheStakeIsRefused) {
    UserProfile::Instance()->setMoney(400);
    game->OnBet(500);
    game->OnClickDealCard();
    EXPECT_EQ(game->state, BlackJackGame::GameState::BETTING);
    EXPECT_EQ(wallet(), 400);
}

TEST_F(BlackJackTableTest, OnlyANaturalOrADoubledWinOpensTheWinDialog) {
    struct Case {
        const char* cards;
        const char* actions;
        bool dialog;
    };
    const Case cases[] = {
        {"A♠ K♥ 10♦ 7♣ 2♠", "S", true},   // natural
        {"6♠ 5♥ 10♦ 8♣ 9♠", "D", true},   // doubled and won
        {"10♠ 9♥ 10♦ 8♣", "S", false},    // a plain win
        {"6♠ 5♥ 10♦ 9♣ 7♠", "D", false},  // doubled and lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        startTable();
        MissionManager* missions = MissionManager::Instance();
        engine->keep(missions->view());
        const auto mission = missions->GetMissionById(MissionManager::kWinShown);
        ASSERT_NE(mission, nullptr);
        const float before = mission->Progress;
        deal(500, c.cards);
        play(c.actions);
        EXPECT_EQ(engine->findView("Game_BlackJack/Popup/BlackJackWin") != nullptr, c.dialog);
        EXPECT_EQ(missions->GetMissionById(MissionManager::kWinShown)->Progress,
                  before + (c.dialog ? 1 : 0));
    }
}

}  // namespace

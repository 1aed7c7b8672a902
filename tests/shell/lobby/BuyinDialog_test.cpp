/*
 * Opens the packaged buy-in dialog with a chosen balance and stored rate, and checks the amount it
 * offers, remembers and hands to the table. Balance and rate go into the account first, then the
 * dialog is shown and fills its slider and labels from them. Moving the slider updates the amount
 * and the stored rate, and the play button passes the amount to JoinGameHelper. The account, the
 * game manager and the join helper are reached through shared instances, so the fixture sets them
 * up and later removes its own hook.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "account/UserData.h"
#include "account/UserProfile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/BuiltinComponents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "poker/rules/PokerTable.h"
#include "shell/frame/BaseScene.h"
#include "shell/frame/FrameComponents.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/GameUtils.h"
#include "shell/lobby/BuyinDialog.h"
#include "shell/startup/StartupComponents.h"
#include "support/SceneHarness.h"
#include "table/JoinGameHelper.h"

namespace {

// The packaged buy-in dialog over a bare scene, with a loaded account; scene changes
// asked for through JoinGameHelper are recorded rather than made.
class BuyinDialogTest : public ::testing::Test {
  protected:
    BuyinDialogTest() {
        // The dialog's file names its components, so their types are registered before the engine
        // exists and anything is loaded.
        registerBuiltinComponents();
        FrameComponents::Register();
        StartupComponents::Register();
        ComponentRegistry::instance().add<BuyinDialog>("BuyinDialog");
        EngineConfig config;
        config.resourceDir = CASINO_RESOURCE_DIR;
        engine = std::make_unique<Engine>(std::move(config));
        harness.addPopupRoot<BaseScene>();
        AccountManager::Instance()->LoadData();
        JoinGameHelper::SetSceneLoader([this](const std::string& name) { loaded.push_back(name); });
        step();
    }
    ~BuyinDialogTest() override {
        // The loader captures this fixture, so it must be taken out before the fixture is gone.
        JoinGameHelper::SetSceneLoader(nullptr);
        engine.reset();
    }

    void step(int frames = 1) { harness.step(frames); }
    // Balance and rate must be set before the show, since the dialog takes its starting amount
    // from them. The 15 frames let it finish opening.
    BuyinDialog& open(std::int64_t balance, float rate) {
        UserProfile::Instance()->setMoney(balance);
        record().UserStatistics.BuyInRate = rate;
        BuyinDialog* dialog =
            GameManager::Instance()->OnShowDialog<BuyinDialog>(BuyinDialog::kPath);
        EXPECT_NE(dialog, nullptr);
        step(15);
        return *dialog;
    }
    UserData& record() { return *UserData::Instance(); }
    std::string shown(const BuyinDialog& dialog) { return dialog.txtBuyin->text(); }

    std::unique_ptr<Engine> engine;
    // Built while the engine pointer is still null. It takes the pointer itself, so it sees the
    // engine that the constructor body creates later.
    SceneHarness harness{engine};
    std::vector<std::string> loaded;
};

TEST_F(BuyinDialogTest, StartsAtTheLastFractionOrHalfTheBalance) {
    struct Case {
        std::int64_t balance;
        float rate;
        std::int64_t money;
        const char* text;
    };
    // A rate up to 0.01 counts as no choice and gives half the balance; above that the amount is
    // balance times rate. The result is held between 100 and the balance: 150 * 0.2 is 30, raised
    // to 100, and 8000 * 1.7 is cut to 8000.
    const Case cases[] = {
        {10000, 0, 5000, "5.000"},
        {10000, 0.005f, 5000, "5.000"},
        {10000, 0.01f, 5000, "5.000"},
        {10000, 0.3f, 3000, "3.000"},
        {1000, 0.1f, 100, "100"},
        {150, 0.2f, 100, "100"},
        // A fraction above the whole balance stays on the slider.
        {8000, 1.7f, 8000, "8.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        SCOPED_TRACE(c.rate);
        BuyinDialog& dialog = open(c.balance, c.rate);
        EXPECT_EQ(dialog.money, c.money);
        EXPECT_FLOAT_EQ(dialog.slider->value(), c.money);
        EXPECT_FLOAT_EQ(dialog.slider->minValue(), 100);
        EXPECT_FLOAT_EQ(dialog.slider->maxValue(), static_cast<float>(c.balance));
        EXPECT_EQ(shown(dialog), c.text);
        // Opening alone changes nothing that is stored.
        EXPECT_FLOAT_EQ(record().UserStatistics.BuyInRate, c.rate);
        // Close and let the hide finish, so the next row opens the dialog afresh.
        dialog.OnCloseDialog();
        step(15);
    }
}

TEST_F(BuyinDialogTest, AChosenAmountIsRememberedAsAFraction) {
    BuyinDialog& dialog = open(1000, 0);
    // With rate 0 the slider starts at 500, so setting 100 is a real change: 100 / 1000 stores
    // 0.1.
    dialog.slider->setValue(100);
    EXPECT_FLOAT_EQ(record().UserStatistics.BuyInRate, 0.1f);
    EXPECT_EQ(shown(dialog), "100");
    // Checks the saved text as well as the record in memory, as the choice has to reach the store
    // without a further step.
    const auto saved = nlohmann::json::parse(engine->store().getString("USER_PROFILE"));
    EXPECT_NEAR(saved["UserStatistics"]["BuyInRate"].get<double>(), 0.1, 1e-6);
    dialog.OnCloseDialog();
    step(15);
    EXPECT_EQ(shown(open(1000, record().UserStatistics.BuyInRate)), "100");
}

TEST_F(BuyinDialogTest, ChangesBeforeTheFirstFillAreIgnored) {
    // Never shown, so it has no slider or labels. A change arriving now must leave both the amount
    // and the stored rate alone.
    BuyinDialog dialog;
    dialog.OnChangeBuyin(700);
    EXPECT_EQ(dialog.money, 0);
    EXPECT_FLOAT_EQ(record().UserStatistics.BuyInRate, 0);
}

TEST_F(BuyinDialogTest, PlayHandsTheAmountOnAndOpensThePokerTable) {
    BuyinDialog& dialog = open(10000, 0);
    dialog.slider->setValue(2345);
    dialog.ClickPlayGame();
    EXPECT_EQ(JoinGameHelper::Instance()->moneyJoin, 2345);
    EXPECT_EQ(loaded, std::vector<std::string>{"Game_Poker"});
    // Coins a float cannot hold exactly are never more than the wallet has.
    BuyinDialog& big = open(33554435, 1.0f);
    big.ClickPlayGame();
    EXPECT_LE(JoinGameHelper::Instance()->moneyJoin, 33554435);
    EXPECT_GT(JoinGameHelper::Instance()->moneyJoin, 33554400);
}

TEST_F(BuyinDialogTest, AWalletAtTheCoinLimitOffersASeatsMostAndSitsWithIt) {
    constexpr std::int64_t kMaxCoins = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMost = PokerTable::kMaxSeatChips;
    struct Case {
        std::int64_t balance;
        float rate;
        std::int64_t money;
    };
    // The offer is capped at kMost. As a float the largest balance becomes 2^63, which no longer
    // fits in 64 signed bits, so the cap has to come before the conversion back. The last row is
    // under the cap and gives plain half: 2^40 to 2^39.
    const Case cases[] = {
        {kMaxCoins, 1.0f, kMost},
        {kMaxCoins, 0, kMost},
        {kMost, 1.0f, kMost},
        {std::int64_t{1} << 40, 0, std::int64_t{1} << 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        BuyinDialog& dialog = open(c.balance, c.rate);
        EXPECT_EQ(dialog.money, c.money);
        EXPECT_EQ(dialog.txtMax->text(), GameUtils::FormatMoney(std::min(c.balance, kMost)));
        EXPECT_EQ(shown(dialog), GameUtils::FormatMoneyDot(c.money, "."));
        // At the right end of the slider, the amount must equal the limit exactly, without float
        // rounding.
        dialog.slider->setValue(dialog.slider->maxValue());
        EXPECT_EQ(dialog.money, std::min(c.balance, kMost));
        dialog.ClickPlayGame();
        EXPECT_EQ(JoinGameHelper::Instance()->moneyJoin, std::min(c.balance, kMost));
        dialog.OnCloseDialog();
        step(15);
    }
}

}  // namespace

/*
 * Follows the shop from its product table to the coins in the saved profile. IAPManager stands
 * between FakePurchaseService, which records what is asked of it and plays the store's reports,
 * and the player's record, which holds the no-ads mark and the transactions already granted.
 * startShop() takes the set-up in order: table, registration, the store's answer, profile ready. A
 * purchase delivered before the last step waits; after it, a delivery is paid during the call.
 * Later tests reload the account from its save to play a restart.
 */
#include <cstddef>
#include <string>

#include "economy/ShopDialog.h"

#include "RewardsFixture.h"
#include "account/UserData.h"
#include "shell/frame/GameManager.h"

namespace {

// The closing slash lets card names be appended directly; find() is also called with the path as
// it stands to reach the content view itself.
const std::string kCards = "Root/Popup/Shop/Panel/Scroll/Content/";
const std::string kMessage = "Root/Popup/MessageBox/Panel/";

class ShopTest : public RewardsFixture {
  protected:
    // The start-up's two shop steps and the store's answer; the lobby then opens.
    void startShop(bool storeReady = true) {
        start();
        IAPManager& shop = *IAPManager::Instance();
        // The table goes first, because Initialized() registers the products read from it.
        shop.LoadShopConfigs();
        shop.Initialized();
        // When skipped, the store never reports back and the manager stays uninitialised, though
        // the table is loaded.
        if (storeReady)
            store->becomeReady();
        // Until this call a delivery is answered Pending and pays nothing, so tests that expect
        // coins at once depend on it.
        shop.OnProfileReady();
    }
    ShopDialog* openShop() {
        ShopDialog* dialog = GameManager::Instance()->OnShowDialog<ShopDialog>(ShopDialog::kPath);
        step();
        return dialog;
    }
    IAPManager& shop() { return *IAPManager::Instance(); }
};

TEST_F(ShopTest, RegistersEveryProductOnceAsConsumable) {
    startShop();
    ASSERT_EQ(store->catalogue.size(), 4u);
    // Registration keeps the table's order, which the fake store's prices and the Pack numbers of
    // the cards both follow.
    EXPECT_EQ(store->catalogue[2].id, "pack.noads");
    for (const ProductDefinition& product : store->catalogue)
        EXPECT_EQ(product.type, ProductType::Consumable);
    EXPECT_TRUE(log.contains(Log::Level::Info, "INIT IAP: 4"));
    shop().Initialized();
    // The second Initialized() must not register again; the fake counts how often it was asked.
    EXPECT_EQ(store->initializations, 1);
    EXPECT_TRUE(shop().IsInitialized());
}

// What one card is expected to show, as exact label texts; price is the store's text, not the
// table's money column.
struct Card {
    const char* free;
    const char* cost;
    const char* chip;
    const char* price;
    bool noadsBadge;
};

// Bonus in its shortest form, amounts cut to whole coins and grouped, the store's price,
// and the badge only for noads 1.
TEST_F(ShopTest, CardsShowTheTableAndTheStoresPrices) {
    // The fake store prices by position, so the third card reads $2.99 although its table row says
    // 4.99. The amount 120000.9 is cut to 120.000, with dots between the thousands. The last row
    // has noads 2 and so gets no badge.
    const std::vector<Card> expected = {
        {"20%\nFREE", "1.000", "1.200", "$0.99", false},
        {"12.5%\nFREE", "100.000", "120.000", "$1.99", false},
        {"30%\nFREE", "2.000.000", "2.600.000", "$2.99", true},
        {"40%\nFREE", "5.000", "7.000", "$3.99", false},
    };
    startShop();
    openShop();
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string card = kCards;
        card.append("Pack").append(std::to_string(i + 1)).append("/");
        SCOPED_TRACE(card);
        EXPECT_EQ(textOf(card + "Bonus/Label"), expected[i].free);
        EXPECT_EQ(textOf(card + "Cost"), expected[i].cost);
        EXPECT_EQ(textOf(card + "Chip"), expected[i].chip);
        EXPECT_EQ(textOf(card + "Buy/Price"), expected[i].price);
        EXPECT_EQ(isActive(card + "NoAds"), expected[i].noadsBadge);
        // The biggest bonus carries the best-value badge.
        EXPECT_EQ(isActive(card + "Best"), i == 3);
    }
    // The content is as tall as its four rows together.
    EXPECT_EQ(find(kCards)->size().y, 4 * ShopDialog::kRowHeight);
}

TEST_F(ShopTest, WithoutAReadyStoreTheCardsHaveNoPricesAndBuyingOnlyLogs) {
    startShop(false);
    openShop();
    EXPECT_EQ(textOf(kCards + "Pack1/Buy/Price"), "");
    click(kCards + "Pack1/Buy");
    // The press still reaches the manager, which refuses it before anything is asked of the store.
    EXPECT_TRUE(log.has(Log::Level::Error, "BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(store->started.empty());
}

TEST_F(ShopTest, OpeningTwiceRebuildsTheCards) {
    startShop();
    ShopDialog* dialog = openShop();
    GameManager::Instance()->OnHideDialog(dialog);
    // Gives the hide time to finish before the dialog is shown again.
    step(30);
    openShop();
    // Uses the pointer from the first opening: the dialog is reused, and its list must hold four
    // cards, not eight.
    EXPECT_EQ(dialog->shops.size(), 4u);
    EXPECT_EQ(find(kCards)->children().size(), 4u);
}

TEST_F(ShopTest, ABuyButtonStartsThatProductsPurchase) {
    startShop();
    openShop();
    click(kCards + "Pack2/Buy");
    // The game's own id goes to the store, not the "store." form that the product list also
    // carries.
    EXPECT_EQ(store->started, std::vector<std::string>{"pack.half"});
    EXPECT_TRUE(log.contains(Log::Level::Info, "Purchasing product asychronously: 'pack.half'"));
}

TEST_F(ShopTest, AProductNotForSaleIsNotBought) {
    startShop();
    // Changed after the store has reported ready, so availability has to be looked up at the
    // moment of buying.
    store->productList[1].availableToPurchase = false;
    shop().BuyProductID("pack.half");
    shop().BuyProductID("pack.unknown");
    // Covers both attempts: the withdrawn product and the id that is in no list.
    EXPECT_TRUE(store->started.empty());
    EXPECT_TRUE(log.contains(Log::Level::Error, "BuyProductID: FAIL. Not purchasing product"));
}

// One delivery and its expected result. Here coins is the amount added, and noadsAfter is the mark
// in the player's record, not the table's noads value.
struct Purchase {
    const char* name;
    const char* product;
    std::int64_t coins;
    int noadsAfter;
    const char* title;
    const char* content;
};

class PurchaseTest : public ShopTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(PurchaseTest, ACompletedPurchaseGrantsItsRowAndIsAnsweredComplete) {
    const Purchase& p = GetParam();
    startShop();
    // The unknown product is answered Complete as well. With any other answer the store would keep
    // delivering something that can never be granted.
    EXPECT_EQ(store->deliver(p.product), PurchaseProcessingResult::Complete);
    step();
    EXPECT_EQ(money(), kStartMoney + p.coins);
    EXPECT_EQ(record().Noads, p.noadsAfter);
    EXPECT_EQ(textOf(kMessage + "Title"), p.title);
    EXPECT_EQ(textOf(kMessage + "Content"), p.content);
    // Looks in the saved text, not in memory: the new balance must already be stored.
    EXPECT_NE(engine->store()
                  .getString("USER_PROFILE")
                  .find("\"Money\":" + std::to_string(kStartMoney + p.coins)),
              std::string::npos);
}

// Table values 1 and 2 of noads both leave the mark at 1; they differ only in the badge. The first
// member of each case becomes part of the test's name, so it must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Products, PurchaseTest,
    ::testing::Values(Purchase{"Coins", "pack.small", 1200, 0, "Purchase Successful",
                               "Thank you! 1.200 coins have been added to your balance."},
                      Purchase{"FractionCut", "pack.half", 120000, 0, "Purchase Successful",
                               "Thank you! 120.000 coins have been added to your balance."},
                      Purchase{"NoAdsBadge", "pack.noads", 2600000, 1, "Purchase Successful",
                               "Thank you! 2.600.000 coins have been added to your balance."},
                      Purchase{"NoAdsWithoutBadge", "pack.quiet", 7000, 1, "Purchase Successful",
                               "Thank you! 7.000 coins have been added to your balance."},
                      Purchase{"Unknown", "pack.gone", 0, 0, "Notice",
                               "This product was not recognized. No coins were added."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, AnUnknownProductIsLogged) {
    startShop();
    store->deliver("pack.gone");
    EXPECT_TRUE(
        log.has(Log::Level::Error, "ProcessPurchase: FAIL. Unrecognized product: 'pack.gone'"));
}

TEST_F(ShopTest, BuyingTheNoAdsPackAgainPaysAgainAndKeepsTheMark) {
    startShop();
    store->deliver("pack.noads", "t1");
    store->deliver("pack.noads", "t2");
    // Repeats are recognised by transaction, not by product: t1 and t2 are two purchases and both
    // pay.
    EXPECT_EQ(money(), kStartMoney + 2 * 2600000);
    EXPECT_EQ(record().Noads, 1);
    EXPECT_TRUE(record().IsNoAds());
}

TEST_F(ShopTest, AFailedOrCancelledPurchaseOnlyLogs) {
    startShop();
    // Reported straight to the listener, as the store would do it. The log line then names the
    // product by its store id.
    store->listener->OnPurchaseFailed(store->productList[0], PurchaseFailureReason::UserCancelled);
    step();
    EXPECT_EQ(money(), kStartMoney);
    EXPECT_FALSE(isActive("Root/Popup/MessageBox"));
    EXPECT_TRUE(log.has(Log::Level::Error,
                        "OnPurchaseFailed: FAIL. Product: 'store.pack.small', "
                        "PurchaseFailureReason: UserCancelled"));
}

// A purchase left over from a run killed between payment and grant arrives during
// start-up, before the profile holds the record: it waits, then pays once.
TEST_F(ShopTest, APurchaseDeliveredBeforeTheProfileIsReadyIsGrantedOnceLater) {
    // Uses start() instead of startShop() to hold back OnProfileReady.
    start();
    shop().LoadShopConfigs();
    shop().Initialized();
    store->becomeReady();
    EXPECT_EQ(store->deliver("pack.small", "t7"), PurchaseProcessingResult::Pending);
    // The same transaction arrives twice while waiting and must be queued once, or 2400 coins
    // would be paid below.
    EXPECT_EQ(store->deliver("pack.small", "t7"), PurchaseProcessingResult::Pending);
    EXPECT_EQ(money(), kStartMoney);
    EXPECT_TRUE(store->confirmed.empty());
    shop().OnProfileReady();
    EXPECT_EQ(money(), kStartMoney + 1200);
    // The earlier answer was Pending, so the store has to be told separately that t7 is done.
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"t7"});
    // The queue was emptied by the first call, so a repeat pays nothing.
    shop().OnProfileReady();
    EXPECT_EQ(money(), kStartMoney + 1200);
}

// The store delivers again what it was not told is done: after a kill between the
// grant's save and the store's clearing, the next start hands over the same purchase.
TEST_F(ShopTest, ATransactionDeliveredAgainIsConfirmedWithoutPayingTwice) {
    startShop();
    EXPECT_EQ(store->deliver("pack.noads", "t3"), PurchaseProcessingResult::Complete);
    // Coins, no-ads mark and transaction id are looked for in one saved text. Stored together,
    // they cannot be split by a kill, which would lose the coins or pay them twice.
    const std::string granted = engine->store().getString("USER_PROFILE");
    EXPECT_NE(granted.find(R"("Noads":1,)"), std::string::npos) << granted;
    EXPECT_NE(granted.find(R"("GrantedPurchases":["t3"])"), std::string::npos) << granted;
    EXPECT_NE(granted.find("\"Money\":" + std::to_string(kStartMoney + 2600000)),
              std::string::npos);

    AccountManager::Instance()->LoadData();  // the next start reads what was saved
    EXPECT_EQ(store->deliver("pack.noads", "t3"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(store->deliver("pack.small", "t4"), PurchaseProcessingResult::Complete);
    // t3 pays its 2600000 once and the new t4 adds 1200.
    EXPECT_EQ(money(), kStartMoney + 2600000 + 1200);
    EXPECT_EQ(record().GrantedPurchases, (std::vector<std::string>{"t3", "t4"}));
    EXPECT_TRUE(log.contains(Log::Level::Info, "t3 was granted already; not paid again"));
}

// However many purchases came before, the ones the store may still deliver again are the
// newest, and the bounded list of the record still knows them after a restart.
TEST_F(ShopTest, TheNewestTransactionsAreKnownWhenTheListIsFull) {
    startShop();
    // Fills the list exactly to its limit with old0, old1 and so on, so the next grant has to push
    // out the oldest.
    for (std::size_t n = 0; n < UserData::kGrantsKept; ++n)
        record().MarkGranted(std::string("old").append(std::to_string(n)));
    EXPECT_EQ(store->deliver("pack.small", "t1"), PurchaseProcessingResult::Complete);
    // t1 went in and old0 dropped out, so the size stays at the limit.
    EXPECT_EQ(record().GrantedPurchases.size(), UserData::kGrantsKept);

    AccountManager::Instance()->LoadData();  // the next start reads what was saved
    EXPECT_EQ(store->deliver("pack.small", "t1"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(store->deliver("pack.small", "old1"), PurchaseProcessingResult::Complete);
    // Only the first delivery of t1 paid. Its repeat and old1 were both still in the list after
    // the reload.
    EXPECT_EQ(money(), kStartMoney + 1200);
    EXPECT_FALSE(record().WasGranted("old0"));
}

}  // namespace

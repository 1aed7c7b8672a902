#include "platform/desktop/DesktopPurchaseStore.h"

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DesktopFixture.h"
#include "platform/core/Input.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/LogCapture.h"

namespace {

// Records what the store reports and answers purchases as the test says; it can look
// into the key-value store at the moment a purchase is delivered.
class RecordingListener : public StoreListener {
  public:
    // The pointer stays null if registration fails, which is how a test tells the two outcomes
    // apart.
    void OnInitialized(StoreController* given, StoreExtensionProvider*) override {
        controller = given;
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        initFailures.push_back(reason);
    }
    // The event is recorded first, then the hook runs, and only then is the answer read. The hook
    // therefore sees the store in the middle of a delivery, before the store knows how the game
    // replied.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
        delivered.push_back(args);
        if (onDeliver)
            onDeliver();
        return answer;
    }
    void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) override {
        failures.emplace_back(product.definitionId, reason);
    }

    StoreController* controller = nullptr;
    std::vector<InitializationFailureReason> initFailures;
    std::vector<PurchaseEventArgs> delivered;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    // Assigning a fresh listener brings this back to Complete, so a purchase held by a Pending
    // answer is accepted when it is delivered again after restart().
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::function<void()> onDeliver;
};

class DesktopPurchaseStoreTest : public DesktopFixture {
  protected:
    // The settings file has to be in place before this call. Both products are registered in a
    // fixed order, and tests index products() by it: 0 is coins.small, 1 is coins.big.
    void startStore() {
        startDesktop();
        sandbox = std::make_unique<DesktopPurchaseStore>(engine->store(), data.path());
        sandbox->initialize(&listener, {{"coins.small", ProductType::Consumable},
                                        {"coins.big", ProductType::Consumable}});
        advance(0.1);
    }
    void restart() {
        // The old sandbox was built on the old engine's store, so it goes before the engine is
        // replaced.
        sandbox.reset();
        // Assigned in place, so its address stays the same while the records, the answer and the
        // hook are wiped. After a restart, delivered holds only what the new run delivered.
        listener = RecordingListener();
        restartEngine();
        DesktopServices::install(*engine, data.path(), settings);
        sandbox = std::make_unique<DesktopPurchaseStore>(engine->store(), data.path());
        sandbox->initialize(&listener, {{"coins.small", ProductType::Consumable},
                                        {"coins.big", ProductType::Consumable}});
        advance(0.1);
    }
    void writeSettings(const std::string& json) {
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before the store is started.
        std::ofstream(data.path() / DesktopStoreSettings::kFileName) << json;
    }
    // Starts buying and answers the overlay.
    void buy(const std::string& product, bool confirm) {
        sandbox->initiatePurchase(product);
        advance(0.1);
        // A failed assertion here leaves only this helper; the calling test goes on with its own
        // checks.
        ASSERT_NE(sandbox->overlay(), nullptr);
        if (confirm)
            sandbox->overlay()->buy();
        else
            sandbox->overlay()->cancel();
        advance(0.1);
    }
    // Asks whichever sandbox is current, so it can be used inside a delivery as well as after a
    // restart.
    size_t pendingCount() { return sandbox->pending().size(); }

    // Declared before the sandbox, which is given its address, and so destroyed after it.
    RecordingListener listener;
    std::unique_ptr<DesktopPurchaseStore> sandbox;
    LogCapture log;
};

// With no settings file present the store writes one itself, with a price for each registered
// product: 0.99 for the first and 1.99 for the second.
TEST_F(DesktopPurchaseStoreTest, TheFirstStartWritesDefaultPricesAndReportsReady) {
    startStore();
    ASSERT_EQ(listener.controller, sandbox.get());
    nlohmann::json written = nlohmann::json::parse(readData(DesktopStoreSettings::kFileName));
    EXPECT_EQ(written["currency"], "USD");
    EXPECT_EQ(written["prices"]["coins.small"], 0.99);
    EXPECT_EQ(written["prices"]["coins.big"], 1.99);
    EXPECT_EQ(written["result"], "approve");
    const std::vector<PurchaseProduct>& products = sandbox->products();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[1].definitionId, "coins.big");
    EXPECT_EQ(products[1].localizedPriceString, "$1.99");
    EXPECT_TRUE(products[1].availableToPurchase);
}

struct PriceCase {
    const char* currency;
    double price;
    const char* shown;
};

TEST_F(DesktopPurchaseStoreTest, PricesAreShownInTheSettingsCurrency) {
    // Dollar, euro and pound amounts get their sign and two decimals, and yen are shown whole. The
    // last case has no sign: 25000 becomes the amount with two decimals followed by the currency
    // code.
    for (const PriceCase& c : {PriceCase{"USD", 4.99, "$4.99"}, PriceCase{"EUR", 0.5, "€0.50"},
                               PriceCase{"GBP", 10, "£10.00"}, PriceCase{"JPY", 480, "¥480"},
                               PriceCase{"VND", 25000, "25000.00 VND"}}) {
        DesktopStoreSettings settings;
        settings.currency = c.currency;
        EXPECT_EQ(settings.priceText(c.price), c.shown) << c.currency;
    }
}

TEST_F(DesktopPurchaseStoreTest, AProductWithoutAPriceIsNotForSale) {
    writeSettings(R"({"currency": "EUR", "prices": {"coins.small": 2.5}})");
    startStore();
    EXPECT_EQ(sandbox->products()[0].localizedPriceString, "€2.50");
    EXPECT_FALSE(sandbox->products()[1].availableToPurchase);
    // One product is registered but has no price, the other was never registered. Both fail as
    // unavailable; the second does not fail as ExistingPurchasePending, so a refused request does
    // not count as a purchase in progress.
    sandbox->initiatePurchase("coins.big");
    sandbox->initiatePurchase("coins.none");
    advance(0.1);
    EXPECT_EQ(sandbox->overlay(), nullptr);
    ASSERT_EQ(listener.failures.size(), 2u);
    EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::ProductUnavailable);
    EXPECT_EQ(listener.failures[1].second, PurchaseFailureReason::ProductUnavailable);
}

TEST_F(DesktopPurchaseStoreTest, AnUnreadableSettingsFileIsKeptAsideAndTheShopSellsAtDefaults) {
    for (const char* spoilt : {"", "{\"currency\": \"EUR\", \"pri", "[1, 2]", "\x01\x02"}) {
        SCOPED_TRACE(spoilt);
        sandbox.reset();
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            if (entry.path().filename().string().starts_with(DesktopStoreSettings::kFileName))
                std::filesystem::remove(entry.path());
        writeSettings(spoilt);
        startStore();
        ASSERT_EQ(sandbox->products().size(), 2u);
        EXPECT_TRUE(sandbox->products()[0].availableToPurchase);
        EXPECT_EQ(sandbox->products()[1].localizedPriceString, "$1.99");
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            if (entry.path().filename().string().starts_with(
                    std::string(DesktopStoreSettings::kFileName) + ".corrupt-"))
                kept.push_back(readData(entry.path().filename().string()));
        EXPECT_EQ(kept, std::vector<std::string>{spoilt});
        // The defaults are written anew, whole.
        EXPECT_EQ(nlohmann::json::parse(
                      readData(DesktopStoreSettings::kFileName))["prices"]["coins.small"],
                  0.99);
    }
}

TEST_F(DesktopPurchaseStoreTest, BadSettingsAreLoggedAndTheDefaultsStay) {
    // Three different mistakes: a wrong type, a number out of range and an unknown word. Each gets
    // its own error, so reading goes on past the first one. Currency and result fall back to their
    // defaults, but the negative price leaves its product unavailable instead of restoring 0.99.
    writeSettings(R"({"currency": 5, "prices": {"coins.small": -1}, "result": "maybe"})");
    startStore();
    EXPECT_EQ(sandbox->settings().currency, "USD");
    EXPECT_EQ(sandbox->settings().result, DesktopStoreSettings::Result::Approve);
    EXPECT_FALSE(sandbox->products()[0].availableToPurchase);
    EXPECT_TRUE(log.contains(Log::Level::Error, "currency must be"));
    EXPECT_TRUE(log.contains(Log::Level::Error, "the price of coins.small"));
    EXPECT_TRUE(log.contains(Log::Level::Error, "result must be"));
}

TEST_F(DesktopPurchaseStoreTest, AnUnavailableStoreFailsRegistration) {
    writeSettings(R"({"unavailable": true})");
    startStore();
    EXPECT_EQ(listener.controller, nullptr);
    EXPECT_EQ(listener.initFailures, std::vector<InitializationFailureReason>{
                                         InitializationFailureReason::PurchasingUnavailable});
}

TEST_F(DesktopPurchaseStoreTest, AConfirmedPaymentIsPendingUntilTheGameAnswersComplete) {
    startStore();
    size_t pendingWhileGranting = 0;
    // Counts the list from inside the delivery: 1 there and 0 after Complete, so the payment is
    // recorded before the game is asked to grant it.
    listener.onDeliver = [&] { pendingWhileGranting = pendingCount(); };
    buy("coins.big", true);
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0].purchasedProduct.definitionId, "coins.big");
    EXPECT_FALSE(listener.delivered[0].transactionId.empty());
    EXPECT_EQ(pendingWhileGranting, 1u);
    EXPECT_EQ(pendingCount(), 0u);
    // Nothing comes again at the next start.
    restart();
    EXPECT_TRUE(listener.delivered.empty());
}

TEST_F(DesktopPurchaseStoreTest, APurchaseAnsweredPendingIsDeliveredAgainOnceAtTheNextStart) {
    startStore();
    listener.answer = PurchaseProcessingResult::Pending;
    buy("coins.small", true);
    ASSERT_EQ(listener.delivered.size(), 1u);
    // Copied because restart() wipes the listener's records.
    std::string transaction = listener.delivered[0].transactionId;
    EXPECT_EQ(pendingCount(), 1u);

    // The fresh listener answers Complete, so the count goes from 1 to 0 here and the second
    // restart has nothing to deliver.
    restart();
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0].transactionId, transaction);
    EXPECT_EQ(pendingCount(), 0u);
    restart();
    EXPECT_TRUE(listener.delivered.empty());
}

TEST_F(DesktopPurchaseStoreTest, ALaterConfirmationClearsAHeldPurchase) {
    startStore();
    listener.answer = PurchaseProcessingResult::Pending;
    buy("coins.small", true);
    // The transaction id, not the product id, names the purchase to release, and no restart is
    // needed.
    sandbox->confirmPendingPurchase(listener.delivered[0].transactionId);
    EXPECT_EQ(pendingCount(), 0u);
}

TEST_F(DesktopPurchaseStoreTest, APendingSettingTakesThePaymentAndDeliversAtTheNextStart) {
    // Unlike a Pending answer from the game, this setting keeps the listener from being called at
    // all in the first run. The file still says pending after the restart, yet the held purchase
    // is delivered, so the setting does not hold it back again.
    writeSettings(R"({"prices": {"coins.small": 1}, "result": "pending"})");
    startStore();
    buy("coins.small", true);
    EXPECT_TRUE(listener.delivered.empty());
    EXPECT_EQ(pendingCount(), 1u);
    restart();
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0].purchasedProduct.definitionId, "coins.small");
    EXPECT_EQ(pendingCount(), 0u);
}

// One way for a purchase to end unpaid. The settings text "{}" is a marker for writing no file,
// and confirm picks the overlay button.
struct Refusal {
    const char* name;
    const char* settings;
    bool confirm;
    PurchaseFailureReason reason;
};

TEST_F(DesktopPurchaseStoreTest, CancelledAndDeclinedPurchasesTakeNoPayment) {
    for (const Refusal& r : {Refusal{"cancel", "{}", false, PurchaseFailureReason::UserCancelled},
                             Refusal{"fail", R"({"prices": {"coins.small": 1}, "result": "fail"})",
                                     true, PurchaseFailureReason::PaymentDeclined}}) {
        SCOPED_TRACE(r.name);
        // Both passes share one data folder, so the file left by the previous start is removed
        // first.
        std::filesystem::remove(data.path() / DesktopStoreSettings::kFileName);
        if (std::string(r.settings) != "{}")
            writeSettings(r.settings);
        // Cleared for each pass, so that exactly one failure can be expected below.
        listener = RecordingListener();
        startStore();
        buy("coins.small", r.confirm);
        EXPECT_TRUE(listener.delivered.empty());
        ASSERT_EQ(listener.failures.size(), 1u);
        EXPECT_EQ(listener.failures[0].second, r.reason);
        EXPECT_EQ(pendingCount(), 0u);
    }
}

TEST_F(DesktopPurchaseStoreTest, ATransactionCounterAtItsEndTakesNoPayment) {
    for (std::int64_t counter : {std::numeric_limits<std::int64_t>::max(), std::int64_t{0}}) {
        SCOPED_TRACE(counter);
        sandbox.reset();
        listener = RecordingListener();
        startStore();
        engine->store().setInt(DesktopPurchaseStore::kNextTransactionKey, counter);
        buy("coins.small", true);
        EXPECT_TRUE(listener.delivered.empty());
        EXPECT_EQ(listener.failures.size(), 1u);
        EXPECT_EQ(pendingCount(), 0u);
        EXPECT_EQ(engine->store().getInt(DesktopPurchaseStore::kNextTransactionKey), counter);
        EXPECT_TRUE(log.contains(Log::Level::Error, "out of range"));
    }
}

TEST_F(DesktopPurchaseStoreTest, OnePurchaseAtATime) {
    startStore();
    // The overlay is left unanswered, so the second request meets a purchase still in progress.
    // The failure names coins.big, the newcomer, and coins.small stays on screen.
    sandbox->initiatePurchase("coins.small");
    sandbox->initiatePurchase("coins.big");
    advance(0.1);
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0], std::make_pair(std::string("coins.big"),
                                                   PurchaseFailureReason::ExistingPurchasePending));
    // The back key cancels the one on screen.
    engine->input().keyDown(Key::Back);
    advance(0.1);
    EXPECT_EQ(sandbox->overlay(), nullptr);
    // The list now holds two failures: the refusal of coins.big first, then this cancellation.
    EXPECT_EQ(listener.failures.back().second, PurchaseFailureReason::UserCancelled);
}

TEST_F(DesktopPurchaseStoreTest, AnUnreadablePendingListIsReportedAndNothingIsDelivered) {
    startStore();
    // Written straight into the key-value store, past the sandbox, so the next start finds text it
    // cannot parse.
    engine->store().setString(DesktopPurchaseStore::kPendingKey, "not json");
    restart();
    EXPECT_TRUE(listener.delivered.empty());
    EXPECT_TRUE(log.contains(Log::Level::Error, "DESKTOP_STORE_PENDING cannot be read"));
    // A new payment would write over it: none is taken.
    buy("coins.small", true);
    EXPECT_TRUE(listener.delivered.empty());
    EXPECT_EQ(listener.failures.back().second, PurchaseFailureReason::Unknown);
    // The text must survive unchanged even after a confirmed purchase attempt, since it may still
    // describe payments not yet granted.
    EXPECT_EQ(engine->store().getString(DesktopPurchaseStore::kPendingKey), "not json");
}

TEST_F(DesktopPurchaseStoreTest, AnUnreadableEntryIsKeptBesideTheOthers) {
    startStore();
    engine->store().setString(DesktopPurchaseStore::kPendingKey,
                              R"([{"product": 5}, {"transaction": "t9", "product": "coins.big"}])");
    restart();
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0].transactionId, "t9");
    // The readable entry t9 was delivered, completed and removed. The other one stays, and the
    // missing space after the colon shows that the list was parsed and written out again.
    EXPECT_EQ(engine->store().getString(DesktopPurchaseStore::kPendingKey), R"([{"product":5}])");
    EXPECT_TRUE(
        log.contains(Log::Level::Error, "a pending purchase {\"product\":5} is not readable"));
}

}  // namespace

/*
 * Connects the shop's product table to the store and turns completed purchases into coins in the
 * player's record. LoadShopConfigs has to run before Initialized, which builds the catalogue from
 * the loaded rows; the store then answers through OnInitialized, and only after that can
 * BuyProductID start a purchase. Results come back through ProcessPurchase, which either grants at
 * once or holds the purchase until OnProfileReady. Both routes meet in Grant, where the
 * transaction id decides whether anything is still owed.
 */
#include "economy/IAPManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "account/UserData.h"
#include "account/UserProfile.h"
#include "base/MoneyArithmetic.h"
#include "host/Texts.h"
#include "platform/phone/PhoneServices.h"
#include "platform/services/Log.h"
#include "shell/frame/GameData.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/GameUtils.h"
#include "shell/startup/LanguageManager.h"

namespace {

std::string localized(int id) {
    // Without a language manager the id itself is returned as text, so the message still appears
    // with something in it.
    LanguageManager* language = LanguageManager::Instance();
    return language ? language->GetString(id) : std::to_string(id);
}

void showOk(const std::string& title, const std::string& content) {
    if (GameManager* manager = GameManager::Instance())
        manager->ShowMessageBox(title, content, MESSAGETYPE::OK);
}

}  // namespace

void IAPManager::LoadShopConfigs() {
    shopConfigs = GameData::LoadDatas<ShopModel>(kShopConfigs);
}

void IAPManager::Initialized() {
    // IsInitialized turns true only when the store answers, so registered_ covers the time between
    // the request and that answer. It stays false when there is no service, which lets a later
    // call try again.
    if (IsInitialized() || registered_)
        return;
    std::vector<ProductDefinition> catalogue;
    for (const ShopModel& row : shopConfigs)
        catalogue.push_back({row.id, ProductType::Consumable});
    // Counted now because the catalogue is moved into the service before the log line is written.
    size_t count = catalogue.size();
    PurchaseService* service = PhoneServices::purchases();
    if (!service) {
        Log::error("INIT IAP: no purchase service; the shop shows no prices");
        return;
    }
    registered_ = true;
    service->initialize(this, std::move(catalogue));
    Log::info("INIT IAP: " + std::to_string(count));
}

bool IAPManager::IsInitialized() const {
    return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr;
}

void IAPManager::OnInitialized(StoreController* controller, StoreExtensionProvider* extensions) {
    Log::info("OnInitialized: PASS");
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    Log::error(std::string("OnInitializeFailed InitializationFailureReason:") + toString(reason));
}

// Only starts the purchase: the outcome arrives later, through ProcessPurchase or
// OnPurchaseFailed.
void IAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Log::error("BuyProductID FAIL. Not initialized.");
        return;
    }
    const PurchaseProduct* product = GetProductById(productId);
    if (!product || !product->availableToPurchase) {
        Log::error(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
            "available for purchase");
        return;
    }
    Log::info("Purchasing product asychronously: '{}'", product->definitionId);
    m_StoreController->initiatePurchase(product->definitionId);
}

// The result points into the controller's own product list, so use it at once and do not store it.
const PurchaseProduct* IAPManager::GetProductById(const std::string& id) const {
    if (!m_StoreController) {
        Log::debug("GetProductById: the purchase service is not ready");
        return nullptr;
    }
    const std::vector<PurchaseProduct>& products = m_StoreController->products();
    auto it = std::find_if(products.begin(), products.end(),
                           [&](const PurchaseProduct& p) { return p.definitionId == id; });
    return it == products.end() ? nullptr : &*it;
}

// An empty string stands for no price, whether the store is not ready or does not know the
// product.
std::string IAPManager::GetLocalPrice(const std::string& key_iap) const {
    const PurchaseProduct* product = GetProductById(key_iap);
    return product ? product->localizedPriceString : std::string();
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const PurchaseEventArgs& args) {
    if (!profileReady_) {
        // The store may report a pending purchase more than once before the lobby opens; matching
        // on the transaction id keeps one copy, so OnProfileReady grants and confirms it once.
        bool known = std::any_of(heldBack_.begin(), heldBack_.end(), [&](const auto& held) {
            return held.transactionId == args.transactionId;
        });
        if (!known)
            heldBack_.push_back(args);
        return PurchaseProcessingResult::Pending;
    }
    Grant(args);
    return PurchaseProcessingResult::Complete;
}

void IAPManager::OnProfileReady() {
    // Set first, so a purchase arriving from here on is granted directly and not added to a list
    // that has already been emptied.
    profileReady_ = true;
    // Moved to a local list so that the loop does not depend on heldBack_ while grants and
    // confirmations call out to other code.
    std::vector<PurchaseEventArgs> held = std::move(heldBack_);
    heldBack_.clear();
    for (const PurchaseEventArgs& args : held) {
        Grant(args);
        // Confirmed only after the grant: if the game is killed between the two, the store
        // delivers the purchase again and the mark in the record stops a second payment. The
        // reverse order could lose the coins.
        if (m_StoreController)
            m_StoreController->confirmPendingPurchase(args.transactionId);
    }
}

const ShopModel* IAPManager::FindConfig(const std::string& id) const {
    auto it = std::find_if(shopConfigs.begin(), shopConfigs.end(),
                           [&](const ShopModel& row) { return row.id == id; });
    return it == shopConfigs.end() ? nullptr : &*it;
}

void IAPManager::Grant(const PurchaseEventArgs& args) {
    const PurchaseProduct& product = args.purchasedProduct;
    const ShopModel* row = FindConfig(product.definitionId);
    if (!row) {
        showOk(localized(kTitleNotice), localized(kTextUnknownProduct));
        Log::error("ProcessPurchase: FAIL. Unrecognized product: '{}'", product.definitionId);
        return;
    }
    UserData* data = UserData::Instance();
    const std::string& transaction = args.transactionId;
    // The store delivers again what it was not told is done, even when the coins were
    // paid just before a kill: the record knows.
    if (data && !transaction.empty() && data->WasGranted(transaction)) {
        Log::info("ProcessPurchase: {} was granted already; not paid again", transaction);
        return;
    }
    // The mark and the no-ads flag ride on the save of the coins: one write, all or none.
    if (data && !transaction.empty())
        data->MarkGranted(transaction);
    if (data && row->noads != 0)
        data->Noads = 1;
    std::int64_t coins = MoneyArithmetic::wholeCoins(row->chip);
    if (UserProfile* profile = UserProfile::Instance())
        profile->addMoney(coins);
    else if (data)
        data->SaveData();
    showOk(localized(kTitleSuccess),
           Texts::Fill(localized(kTextCoinsAdded), GameUtils::FormatMoneyDot(coins, ".")));
}

void IAPManager::OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) {
    Log::error("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
               product.storeSpecificId, toString(reason));
}

// With both pointers cleared IsInitialized is false again, so a late BuyProductID stops at its
// first check and GetProductById returns null.
void IAPManager::onDestroy() {
    if (PurchaseService* service = PhoneServices::purchases())
        service->detach(this);
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
}

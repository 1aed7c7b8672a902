#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Ref.h"
#include "platform/desktop/DesktopStoreSettings.h"
#include "platform/desktop/StoreOverlay.h"
#include "platform/phone/PurchaseService.h"

class KeyValueStore;

// The sandbox purchase store of the desktop. It prices the registered products from
// desktop_store.json and asks the player to confirm each purchase on a StoreOverlay.
//
// A confirmed payment is written to the key-value store as pending before the game
// hears of it, and leaves it only once the game has answered Complete (or confirmed it
// later): a run killed in between finds it at the next start and delivers it again,
// once, right after registration.
class DesktopPurchaseStore : public PurchaseService,
                             public StoreController,
                             public StoreExtensionProvider {
  public:
    // JSON list of {"transaction": id, "product": id}, oldest first.
    static constexpr const char* kPendingKey = "DESKTOP_STORE_PENDING";
    static constexpr const char* kNextTransactionKey = "DESKTOP_STORE_NEXT_TRANSACTION";

    // folder: the data folder holding desktop_store.json (empty: none).
    DesktopPurchaseStore(KeyValueStore& store, std::filesystem::path folder);
    ~DesktopPurchaseStore() override;

    void initialize(StoreListener* listener, std::vector<ProductDefinition> catalogue) override;
    void detach(StoreListener* listener) override;

    const std::vector<PurchaseProduct>& products() const override { return products_; }
    void initiatePurchase(const std::string& productId) override;
    void confirmPendingPurchase(const std::string& transactionId) override;

    // The confirmation on screen, while a purchase waits for the player.
    StoreOverlay* overlay() const { return overlay_.get(); }
    const DesktopStoreSettings& settings() const { return settings_; }

    struct Pending {
        std::string transaction;
        std::string product;
    };
    // What the key-value store holds as paid and not yet granted (entries it cannot
    // read are left in the store as they are, and out of this list).
    std::vector<Pending> pending() const;

  private:
    void later(std::function<void()> work);
    void reportReady();
    void answer(const std::string& productId, bool bought);
    void fail(const std::string& productId, PurchaseFailureReason reason);
    std::string recordPayment(const std::string& productId);
    void deliver(const Pending& purchase);
    // The stored list as it is; none when it cannot be read.
    std::optional<nlohmann::json> storedList() const;
    static std::optional<Pending> readEntry(const nlohmann::json& entry);
    const PurchaseProduct* find(const std::string& productId) const;

    KeyValueStore& store_;
    std::filesystem::path folder_;
    DesktopStoreSettings settings_;
    StoreListener* listener_ = nullptr;
    std::vector<PurchaseProduct> products_;
    bool ready_ = false;
    Ref<StoreOverlay> overlay_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

#pragma once

#include <string>
#include <vector>

#include "economy/ShopModel.h"
#include "platform/core/MonoSingleton.h"
#include "platform/phone/PurchaseService.h"

// The coin shop's side of the purchase service: loads the product table, registers
// every product (all consumable) once per start, starts purchases and grants what a
// completed purchase paid for — the coins, and for marked products no adverts.
//
// A purchase reported before the player's profile holds the record (one left over
// from a run killed between payment and grant arrives during start-up) is answered
// Pending and granted when the lobby opens, then confirmed to the store: the store
// keeps it until then, so it is not lost. Each transaction granted is marked in the
// player's record in the same write as its coins, so one delivered again (the game
// killed between the grant and the store's clearing) is confirmed and not paid twice.
class IAPManager : public MonoSingleton<IAPManager>, public StoreListener {
  public:
    static constexpr const char* kShopConfigs = "Configs/Shops/ShopConfigsAndroid";
    static constexpr int kTitleSuccess = 1020;
    static constexpr int kTitleNotice = 1022;
    static constexpr int kTextCoinsAdded = 2013;
    static constexpr int kTextUnknownProduct = 2014;

    void LoadShopConfigs();
    void Initialized();
    bool IsInitialized() const;
    void BuyProductID(const std::string& productId);
    // Null when the service is not ready or has no such product.
    const PurchaseProduct* GetProductById(const std::string& id) const;
    std::string GetLocalPrice(const std::string& key_iap) const;

    void OnInitialized(StoreController* controller, StoreExtensionProvider* extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) override;

    // The profile now holds the player's record: purchases held back are granted.
    void OnProfileReady();

    std::vector<ShopModel> shopConfigs;
    StoreController* m_StoreController = nullptr;
    StoreExtensionProvider* m_StoreExtensionProvider = nullptr;

  protected:
    void onDestroy() override;

  private:
    void Grant(const PurchaseEventArgs& args);
    const ShopModel* FindConfig(const std::string& id) const;

    bool profileReady_ = false;
    bool registered_ = false;
    std::vector<PurchaseEventArgs> heldBack_;
};

#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/UserData.h"
#include "account/UserProfile.h"
#include "backend/AdConfigs.h"
#include "backend/AdsManager.h"
#include "backend/EngineFixture.h"
#include "backend/FakeAdNetworks.h"
#include "economy/IAPManager.h"
#include "economy/RewardsComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/core/View.h"
#include "platform/phone/PhoneServices.h"
#include "platform/phone/PurchaseService.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/LogCapture.h"
#include "platform/services/Random.h"
#include "platform/ui/BuiltinComponents.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseScene.h"
#include "shell/frame/FrameComponents.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/StartupComponents.h"
#include "support/TempFolder.h"

// A purchase service that does what the test says: it lists the products the test
// gives and records what the game asks of it; the test plays the store's reports.
class FakePurchaseService : public PurchaseService,
                            public StoreController,
                            public StoreExtensionProvider {
  public:
    void initialize(StoreListener* given, std::vector<ProductDefinition> list) override {
        listener = given;
        catalogue = std::move(list);
        ++initializations;
    }
    void detach(StoreListener* leaving) override {
        if (listener == leaving)
            listener = nullptr;
    }
    const std::vector<PurchaseProduct>& products() const override { return productList; }
    void initiatePurchase(const std::string& productId) override { started.push_back(productId); }
    void confirmPendingPurchase(const std::string& transactionId) override {
        confirmed.push_back(transactionId);
    }

    // Every catalogue product for sale at a price made from its position.
    void becomeReady() {
        productList.clear();
        for (size_t i = 0; i < catalogue.size(); ++i) {
            std::string price = std::string("$").append(std::to_string(i)).append(".99");
            productList.push_back({catalogue[i].id, "store." + catalogue[i].id, true, price});
        }
        listener->OnInitialized(this, this);
    }
    PurchaseProcessingResult deliver(const std::string& productId,
                                     const std::string& transaction = "t1") {
        PurchaseEventArgs args;
        args.purchasedProduct = {productId, "store." + productId, true, ""};
        args.transactionId = transaction;
        return listener->ProcessPurchase(args);
    }

    StoreListener* listener = nullptr;
    std::vector<ProductDefinition> catalogue;
    std::vector<PurchaseProduct> productList;
    std::vector<std::string> started;
    std::vector<std::string> confirmed;
    int initializations = 0;
};

// An engine over a resource folder with the packaged reward and shop dialogs, the
// common dialog parts, the message box and the language tables, and the test's own
// daily and product tables; a loaded account with kStartMoney coins; a bare scene whose
// "Root/Popup" view takes the dialogs; fake ad networks and a fake purchase service.
class RewardsFixture : public EngineFixture {
  protected:
    static constexpr float kFrame = SceneHarness::kFrame;
    static constexpr std::int64_t kStartMoney = 1000;

    static constexpr const char* kDailyTable =
        "day\tmoney\n1\t100\n2\t200\n3\t300\n4\t400\n5\t500\n6\t600\n7\t7000\n";
    // Whole and fractional bonuses, a fractional coin amount, both badges' marks.
    static constexpr const char* kShopTable =
        "id\tname\tfree\tcost\tchip\tmoney\ttype\tnoads\n"
        "pack.small\tSmall\t20\t1000\t1200\t0.99\t0\t0\n"
        "pack.half\tHalf\t12.5\t100000\t120000.9\t1.99\t0\t0\n"
        "pack.noads\tNo ads\t30\t2000000\t2600000\t4.99\t0\t1\n"
        "pack.quiet\tQuiet\t40\t5000\t7000\t9.99\t0\t2\n";

    RewardsFixture() {
        registerBuiltinComponents();
        FrameComponents::Register();
        StartupComponents::Register();
        RewardsComponents::Register();
        for (const char* folder :
             {"GUI/Common", "GUI/Dialogs/DailyReward", "GUI/Dialogs/FreeReward",
              "GUI/Dialogs/FreeCoin", "GUI/Dialogs/Shop", "Configs/Languages"}) {
            for (const auto& file : std::filesystem::directory_iterator(
                     std::filesystem::path(CASINO_RESOURCE_DIR) / folder)) {
                if (file.is_regular_file())
                    resources.copyPackaged(std::string(folder) + "/" +
                                           file.path().filename().string());
            }
        }
        resources.copyPackaged("GUI/MessageBox.json");
        resources.write("Configs/DailyReward/DailyConfigs.txt", kDailyTable);
        resources.write("Configs/Shops/ShopConfigsAndroid.txt", kShopTable);
        resources.write("AdConfigs.json", kTestAdConfigs);
        auto first = std::make_unique<FakeAdNetwork>();
        primaryAds = first.get();
        PhoneServices::setPrimaryAdNetwork(std::move(first));
        auto purchases = std::make_unique<FakePurchaseService>();
        store = purchases.get();
        PhoneServices::setPurchases(std::move(purchases));
    }
    ~RewardsFixture() override { AdsManager::SetNoAdsCheck(nullptr); }

    // A run of the game: account loaded, profile filled, strings loaded, adverts up.
    void start() {
        startEngine(true);
        harness.addPopupRoot<BaseScene>();
        AccountManager::Instance()->LoadData();
        UserProfile::Instance()->setMoney(kStartMoney);
        LanguageManager::Instance()->LoadData();
        AdsManager::SetNoAdsCheck([] { return UserData::Instance()->IsNoAds(); });
        AdsManager::Instance();
        step();
        primaryAds->fillAll();
    }

    void step(int frames = 1) { harness.step(frames); }
    View* find(const std::string& path) const { return harness.find(path); }
    bool isActive(const std::string& path) const { return harness.isActive(path); }
    std::string textOf(const std::string& path) const { return harness.textOf(path); }
    // Pressed and released in one frame: the tests press dialogs still scaling.
    void click(const std::string& path) { harness.tap(path); }
    // The newest rewarded video runs to its end (or is closed early) and closes.
    void finishVideo(bool watched) {
        // The manager waits a little for an advert to load; the network fills it.
        for (int frame = 0; frame < 120; ++frame) {
            primaryAds->fillAll();
            step();
            if (primaryAds->video() && primaryAds->video()->showing)
                break;
        }
        FakeFullScreenAd* video = primaryAds->video();
        ASSERT_NE(video, nullptr);
        ASSERT_TRUE(video->showing);
        video->finish(watched);
        step(30);
        primaryAds->fillAll();
    }

    std::int64_t money() const { return UserProfile::Instance()->getMoney(); }
    UserData& record() const { return *UserData::Instance(); }

    // A seed whose first draw in [0, 100) of the engine's generator is below 20 (wanted
    // true) or not.
    static std::uint64_t seedWithFirstDrawBelow20(bool wanted) {
        for (std::uint64_t seed = 1;; ++seed) {
            Random random(seed);
            if ((random.range(0, 100) < 20) == wanted)
                return seed;
        }
    }

    FakeAdNetwork* primaryAds = nullptr;
    FakePurchaseService* store = nullptr;
    LogCapture log;
};

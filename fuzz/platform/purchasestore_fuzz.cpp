// Feeds arbitrary text to the desktop sandbox store: the first half as its settings
// file, the second as the pending purchases kept in the store. Registration, a purchase
// through the overlay and the delivery at the next start must all return, and a paid
// purchase must never be dropped from a list that could be read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzWorkspace.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopPurchaseStore.h"
#include "platform/services/JsonText.h"
#include "platform/services/KeyValueStore.h"

namespace {

FuzzWorkspace& workspace() {
    static FuzzWorkspace instance({});
    return instance;
}

class Listener : public StoreListener {
  public:
    void OnInitialized(StoreController*, StoreExtensionProvider*) override {}
    void OnInitializeFailed(InitializationFailureReason) override {}
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs&) override {
        ++delivered;
        return PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const PurchaseProduct&, PurchaseFailureReason) override {}
    int delivered = 0;
};

void run(Engine& engine, DesktopPurchaseStore& sandbox, Listener& listener) {
    sandbox.initialize(&listener, {{"coins.small", ProductType::Consumable},
                                   {"coins.big", ProductType::Consumable}});
    engine.step(1.0f / 60.0f);
    engine.step(1.0f / 60.0f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    workspace();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t half = input.size() / 2;
    FuzzWorkspace& space = workspace();
    Engine& engine = space.engine();
    KeyValueStore& store = engine.store();
    space.writeData(DesktopStoreSettings::kFileName, input.substr(0, half));
    store.setString(DesktopPurchaseStore::kPendingKey, input.substr(half));

    Listener listener;
    {
        DesktopPurchaseStore sandbox(store, space.dataDir());
        run(engine, sandbox, listener);
        std::string stored = store.getString(DesktopPurchaseStore::kPendingKey);
        std::vector<DesktopPurchaseStore::Pending> before = sandbox.pending();
        for (const PurchaseProduct& product : sandbox.products()) {
            if (!product.availableToPurchase)
                continue;
            sandbox.initiatePurchase(product.definitionId);
            engine.step(1.0f / 60.0f);
            if (StoreOverlay* overlay = sandbox.overlay())
                overlay->buy();
            engine.step(1.0f / 60.0f);
            break;
        }
        // Held (answered Pending), nothing paid may have gone missing, and a list that
        // could not be read is left exactly as it was.
        if (sandbox.pending().size() < before.size())
            __builtin_trap();
        std::string why;
        std::optional<nlohmann::json> list = JsonText::parse(stored, why);
        if ((!list || !list->is_array()) &&
            store.getString(DesktopPurchaseStore::kPendingKey) != stored)
            __builtin_trap();
    }
    DesktopPurchaseStore again(store, space.dataDir());
    run(engine, again, listener);
    store.remove(DesktopPurchaseStore::kPendingKey);
    return 0;
}

#include "platform/desktop/DesktopPurchaseStore.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/View.h"
#include "platform/desktop/DesktopTimers.h"
#include "platform/services/JsonText.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

DesktopPurchaseStore::DesktopPurchaseStore(KeyValueStore& store, std::filesystem::path folder)
    : store_(store), folder_(std::move(folder)) {}

DesktopPurchaseStore::~DesktopPurchaseStore() {
    *alive_ = false;
    // The flag is already false, so an answer caused by destroying the view is ignored.
    if (StoreOverlay* shown = overlay_.get())
        shown->view().destroy();
}

// The flag is tested here for all callers, so the work they pass may capture this without a check
// of its own.
void DesktopPurchaseStore::later(std::function<void()> work) {
    std::weak_ptr<bool> alive = alive_;
    DesktopTimers::after(0, [alive, work = std::move(work)] {
        auto living = alive.lock();
        if (living && *living)
            work();
    });
}

void DesktopPurchaseStore::initialize(StoreListener* listener,
                                      std::vector<ProductDefinition> catalogue) {
    // Kept as a plain pointer, so the listener must call detach before it is destroyed.
    listener_ = listener;
    std::vector<std::string> ids;
    for (const ProductDefinition& definition : catalogue)
        ids.push_back(definition.id);
    settings_ = DesktopStoreSettings::load(folder_, ids);
    products_.clear();
    for (const std::string& id : ids) {
        PurchaseProduct product;
        product.definitionId = id;
        product.storeSpecificId = "sandbox." + id;
        auto price = settings_.prices.find(id);
        // A product without a price in the settings stays in the list but cannot be bought:
        // initiatePurchase refuses it as unavailable.
        product.availableToPurchase = price != settings_.prices.end();
        if (product.availableToPurchase)
            product.localizedPriceString = settings_.priceText(price->second);
        products_.push_back(std::move(product));
    }
    later([this] { reportReady(); });
}

// Only the current listener is cleared, so a late detach by an earlier one does not cut off its
// successor.
void DesktopPurchaseStore::detach(StoreListener* listener) {
    if (listener_ == listener)
        listener_ = nullptr;
}

void DesktopPurchaseStore::reportReady() {
    if (!listener_)
        return;
    // The ready flag is not set on this path, so a purchase tried after a failed start is refused
    // as well.
    if (settings_.unavailable) {
        listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    // Set before the call, so the listener can already start a purchase from inside OnInitialized.
    ready_ = true;
    listener_->OnInitialized(this, this);
    // Paid in an earlier run and never granted: once per start.
    for (const Pending& purchase : pending()) {
        if (!listener_)
            return;
        deliver(purchase);
    }
}

// The pointer leads into the product list and is good only until the next initialize rebuilds it,
// so work that runs later takes a copy of the product.
const PurchaseProduct* DesktopPurchaseStore::find(const std::string& productId) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const PurchaseProduct& p) { return p.definitionId == productId; });
    return it == products_.end() ? nullptr : &*it;
}

void DesktopPurchaseStore::initiatePurchase(const std::string& productId) {
    const PurchaseProduct* product = find(productId);
    if (!ready_ || !product || !product->availableToPurchase) {
        fail(productId, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    // One purchase at a time: a second one fails at once and leaves the open overlay alone.
    if (overlay_) {
        fail(productId, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    overlay_ = StoreOverlay::open(productId, product->localizedPriceString,
                                  [this, alive, productId](bool bought) {
                                      auto living = alive.lock();
                                      if (living && *living)
                                          answer(productId, bought);
                                  });
    // With no overlay there is nobody to answer, so the failure is reported from here.
    if (!overlay_)
        fail(productId, PurchaseFailureReason::PurchasingUnavailable);
}

void DesktopPurchaseStore::answer(const std::string& productId, bool bought) {
    // Cleared before any outcome is reported, or a purchase started by the listener in response
    // would be refused as still pending.
    overlay_.reset();
    if (!bought) {
        fail(productId, PurchaseFailureReason::UserCancelled);
        return;
    }
    // Decided before anything is recorded, so a declined payment leaves no entry to deliver at the
    // next start.
    if (settings_.result == DesktopStoreSettings::Result::Fail) {
        fail(productId, PurchaseFailureReason::PaymentDeclined);
        return;
    }
    std::string transaction = recordPayment(productId);
    if (transaction.empty()) {
        // Without the record a kill could lose what was paid: take no payment.
        fail(productId, PurchaseFailureReason::Unknown);
        return;
    }
    // The entry is already stored, so the next start finds it in reportReady and delivers it.
    if (settings_.result == DesktopStoreSettings::Result::Pending) {
        Log::info("Sandbox store: purchase {} of {} is pending until the next start", transaction,
                  productId);
        return;
    }
    later([this, purchase = Pending{transaction, productId}] { deliver(purchase); });
}

// The product is copied because the report runs later, when the list may have been rebuilt. For an
// unknown id the listener gets a product with that id in both id fields.
void DesktopPurchaseStore::fail(const std::string& productId, PurchaseFailureReason reason) {
    PurchaseProduct product;
    if (const PurchaseProduct* known = find(productId))
        product = *known;
    else
        product.definitionId = product.storeSpecificId = productId;
    later([this, product, reason] {
        if (listener_)
            listener_->OnPurchaseFailed(product, reason);
    });
}

std::string DesktopPurchaseStore::recordPayment(const std::string& productId) {
    std::optional<nlohmann::json> list = storedList();
    if (!list)
        return {};  // writing over it would lose what it holds
    const std::int64_t number = store_.getInt(kNextTransactionKey, 1);
    // A counter edited by hand to its end (or below 1) cannot give a new id: no payment
    // is taken rather than one under an id already used.
    if (number < 1 || number == std::numeric_limits<std::int64_t>::max()) {
        Log::error(
            "Sandbox store: the next transaction number {} is out of range; the "
            "payment is not taken",
            number);
        return {};
    }
    if (!store_.setInt(kNextTransactionKey, number + 1))
        return {};
    std::string transaction = "sandbox-" + std::to_string(number);
    list->push_back({{"transaction", transaction}, {"product", productId}});
    if (!store_.setString(kPendingKey, list->dump())) {
        Log::error("Sandbox store: the payment could not be recorded; it is not taken");
        return {};
    }
    return transaction;
}

void DesktopPurchaseStore::deliver(const Pending& purchase) {
    if (!listener_)
        return;
    PurchaseEventArgs args;
    // A product that has since left the catalogue is still delivered, carrying just its id, so
    // that a stored payment is not lost.
    if (const PurchaseProduct* known = find(purchase.product))
        args.purchasedProduct = *known;
    else
        args.purchasedProduct.definitionId = args.purchasedProduct.storeSpecificId =
            purchase.product;
    args.transactionId = purchase.transaction;
    // Any other result leaves the entry stored, and the listener can confirm it later by its
    // transaction id.
    if (listener_->ProcessPurchase(args) == PurchaseProcessingResult::Complete)
        confirmPendingPurchase(purchase.transaction);
}

void DesktopPurchaseStore::confirmPendingPurchase(const std::string& transactionId) {
    std::optional<nlohmann::json> list = storedList();
    if (!list)
        return;
    nlohmann::json kept = nlohmann::json::array();
    for (nlohmann::json& entry : *list) {
        std::optional<Pending> purchase = readEntry(entry);
        // Entries that cannot be read are kept, since they may stand for payments too.
        if (!purchase || purchase->transaction != transactionId)
            kept.push_back(std::move(entry));
    }
    // Moving entries out leaves the old list's size unchanged, so equal sizes mean that nothing
    // matched and the store need not be written.
    if (kept.size() != list->size() && !store_.setString(kPendingKey, kept.dump()))
        Log::error("Sandbox store: purchase {} could not be marked granted", transactionId);
}

// A missing key is an empty list, while unreadable content gives nothing. Callers must keep the
// two apart: writing after the second would destroy the stored text.
std::optional<nlohmann::json> DesktopPurchaseStore::storedList() const {
    if (!store_.has(kPendingKey))
        return nlohmann::json::array();
    std::string why;
    std::optional<nlohmann::json> json = JsonText::parse(store_.getString(kPendingKey), why);
    if (!json || !json->is_array()) {
        Log::error("Sandbox store: {} cannot be read ({}); it is kept as it is", kPendingKey,
                   json ? "not a list" : why);
        return std::nullopt;
    }
    return json;
}

std::optional<DesktopPurchaseStore::Pending> DesktopPurchaseStore::readEntry(
    const nlohmann::json& entry) {
    // For anything but an object both iterators are the end, and the tests below stop there before
    // they are dereferenced.
    auto transaction = entry.is_object() ? entry.find("transaction") : entry.end();
    auto product = entry.is_object() ? entry.find("product") : entry.end();
    if (transaction == entry.end() || product == entry.end() || !transaction->is_string() ||
        !product->is_string())
        return std::nullopt;
    return Pending{transaction->get<std::string>(), product->get<std::string>()};
}

// Keeps the stored order, which is oldest first because recordPayment appends.
std::vector<DesktopPurchaseStore::Pending> DesktopPurchaseStore::pending() const {
    std::vector<Pending> list;
    std::optional<nlohmann::json> stored = storedList();
    if (!stored)
        return list;
    for (const nlohmann::json& entry : *stored) {
        if (std::optional<Pending> purchase = readEntry(entry))
            list.push_back(std::move(*purchase));
        else
            Log::error("Sandbox store: a pending purchase {} is not readable; it is kept",
                       JsonText::excerpt(entry));
    }
    return list;
}

#pragma once

#include <string>
#include <vector>

// The in-app purchase service as the game uses it: a catalogue of consumable products
// registered once, a controller that lists them with the store's prices and starts
// purchases, and a listener that hears how registration and purchases end.
//
// Results reach the listener on the main thread from the frame loop, never from inside
// the call that caused them. A purchase the listener answers Pending stays with the
// store (and is delivered again at the next start) until confirmPendingPurchase.

enum class ProductType { Consumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A product as the store knows it.
struct PurchaseProduct {
    // The id of the catalogue.
    std::string definitionId;
    // The store's own id of the product.
    std::string storeSpecificId;
    bool availableToPurchase = false;
    // The price in the player's currency, ready to show ("$4.99").
    std::string localizedPriceString;
};

// One paid purchase handed to the game.
struct PurchaseEventArgs {
    PurchaseProduct purchasedProduct;
    // The store's id of this payment; the same on every delivery of it.
    std::string transactionId;
};

enum class PurchaseProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

const char* toString(InitializationFailureReason reason);
const char* toString(PurchaseFailureReason reason);

class StoreController {
  public:
    virtual ~StoreController() = default;
    virtual const std::vector<PurchaseProduct>& products() const = 0;
    // Starts buying the product with this definition id; the listener hears the end.
    virtual void initiatePurchase(const std::string& productId) = 0;
    // A purchase answered Pending has now been granted: the store forgets it.
    virtual void confirmPendingPurchase(const std::string& transactionId) = 0;
};

// Store-specific extras (restoring, receipts); the game asks nothing of them.
class StoreExtensionProvider {
  public:
    virtual ~StoreExtensionProvider() = default;
};

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController* controller, StoreExtensionProvider* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) = 0;
};

class PurchaseService {
  public:
    virtual ~PurchaseService() = default;
    // Registers the catalogue and reports to the listener, which must stay alive until
    // it detaches.
    virtual void initialize(StoreListener* listener, std::vector<ProductDefinition> catalogue) = 0;
    // The listener is going away: nothing more is reported to it.
    virtual void detach(StoreListener* listener) = 0;
};

// The store's in-app billing, and its local stand-in.
//
// The game hands the store its catalogue and a listener, and hears back on a later frame. Every purchase reaches the
// listener's processPurchase once; the store forgets a purchase only when that answers Complete, so one that was paid
// for but never recorded (the game was killed in between, or answered Pending) is delivered again at the next start.
#pragma once

#include <map>
#include <optional>

#include "platform/hosted/money.h"
#include "platform/hosted/stand_in.h"
#include "platform/runtime/enum.h"
#include "platform/runtime/runtime.h"

namespace Platform {

class Node;

NAMED_ENUM(StoreProductType, Consumable, NonConsumable, Subscription)
NAMED_ENUM(PurchaseProcessingResult, Complete, Pending)
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
           UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)
NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

struct StoreProductDefinition {
    std::string id;
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
};

struct StoreProductMetadata {
    Decimal localizedPrice;
    std::string isoCurrencyCode;
    std::string localizedTitle;
    std::string localizedPriceString;
};

struct StoreProduct {
    StoreProductDefinition definition;
    bool availableToPurchase = false;
    StoreProductMetadata metadata;
    // Of the last purchase delivered in this run; empty before.
    std::string receipt;
    std::string transactionID;

    bool HasReceipt() const { return !receipt.empty(); }
    // Without the receipt, which is the purchase's proof and stays out of logs.
    Json ToJson() const;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual const std::vector<StoreProduct>& Products() const = 0;
    // Null when the store does not know the id.
    virtual const StoreProduct* WithId(std::string_view id) const = 0;
    // The answer comes through the listener.
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

class IAppleExtensions {
public:
    virtual ~IAppleExtensions() = default;

    // Delivers again what the account owns, and then answers.
    virtual void RestoreTransactions(Fn<void(bool result, const std::string& message)> callback) = 0;
    // Product id to the JSON text of its introductory offer.
    virtual std::map<std::string, std::string> GetIntroductoryPriceDictionary() const = 0;
};

class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    virtual IAppleExtensions& GetAppleExtensions() = 0;
};

struct StoreListener {
    Fn<void(IStoreController&, IExtensionProvider&)> onInitialized;
    Fn<void(InitializationFailureReason, const std::string& message)> onInitializeFailed;
    Fn<PurchaseProcessingResult(const StoreProduct&)> processPurchase;
    Fn<void(const StoreProduct&, PurchaseFailureReason)> onPurchaseFailed;
};

class IStoreService {
public:
    virtual ~IStoreService() = default;

    // Each call starts anew, and answers once.
    virtual void Initialize(std::vector<StoreProductDefinition> products, StoreListener listener) = 0;
};

NAMED_ENUM(SubscriptionResult, True, False, Unsupported)

// What a receipt says of a subscription. A store's payload that lacks a field leaves that answer Unsupported.
class SubscriptionInfo {
public:
    // Android's form.
    SubscriptionInfo(const StoreProduct& product, const std::optional<std::string>& introductoryPriceJson);
    // iOS's form.
    SubscriptionInfo(const std::string& receipt, const std::string& storeSpecificId,
                     const std::optional<std::string>& introductoryPriceJson);

    const std::string& GetProductId() const { return _productId; }
    SubscriptionResult IsSubscribed() const { return _subscribed; }
    SubscriptionResult IsExpired() const { return _expired; }
    SubscriptionResult IsCancelled() const { return _cancelled; }
    Json ToJson() const;

private:
    std::string _productId;
    SubscriptionResult _subscribed = SubscriptionResult::Unsupported;
    SubscriptionResult _expired = SubscriptionResult::Unsupported;
    SubscriptionResult _cancelled = SubscriptionResult::Unsupported;
};

// Sells from settings/LocalStorePrices.json, in US dollars. A purchase opens a dialog, "Test purchase, no money is
// taken", with Buy and Cancel. While cancelling it declines at once; failing, the payment is refused; offline, it
// cannot be reached. hosted/Store.json keeps the transactions: those paid for and not yet acknowledged, and those
// done, of which the last of a product can be delivered again on request.
class LocalStore final : public StandIn,
                         public IStoreService,
                         public IStoreController,
                         public IExtensionProvider,
                         public IAppleExtensions {
public:
    LocalStore();
    ~LocalStore() override;

    void Initialize(std::vector<StoreProductDefinition> products, StoreListener listener) override;

    const std::vector<StoreProduct>& Products() const override { return _products; }
    const StoreProduct* WithId(std::string_view id) const override;
    void InitiatePurchase(const std::string& productId) override;

    IAppleExtensions& GetAppleExtensions() override { return *this; }
    void RestoreTransactions(Fn<void(bool, const std::string&)> callback) override;
    std::map<std::string, std::string> GetIntroductoryPriceDictionary() const override { return {}; }

    // The open dialog, or null.
    Node* Dialog() const;
    // The product whose dialog is open; empty when none is.
    const std::string& DialogProduct() const { return _dialogProduct; }
    // As a tap on the dialog's buttons would. False when no dialog is open.
    bool AnswerDialog(bool buy);
    // Hands the last completed purchase of the product (of any product, when empty) to the game once more, as a
    // store does after a lost acknowledgement. False when there is none.
    bool Redeliver(const std::string& productId = {});
    // Whether initialised in this run.
    bool IsReady() const { return _isReady; }
    // Paid for and not yet acknowledged.
    int UnfinishedCount() const;

private:
    struct Transaction {
        std::string productId;
        std::string transactionId;
    };

    StoreProduct* Find(std::string_view id);
    void Ready();
    void OpenDialog(const std::string& productId);
    void CloseDialog();
    void Decline(const std::string& productId, PurchaseFailureReason reason);
    void Pay(const std::string& productId);
    void Deliver(const Transaction& transaction);
    void Finish(const std::string& transactionId);
    Json State() const;

    std::vector<StoreProductDefinition> _catalogue;
    StoreListener _listener;
    std::vector<StoreProduct> _products;
    bool _isReady = false;
    std::string _dialogProduct;
    Ref<Node> _dialog;
};

}  // namespace Platform

/*
 * Holds the part of purchasing that is the same for any store: catalogue lookup, the single
 * pending request, recording and pay-outs. BuyProductId stores the request and passes it to the
 * derived class, which later reports through OnProcessPurchaseCompleted and BuyProductComplete. A
 * purchase that a request waited for is paid by that request's callback. One without a request is
 * offered to the registered sellers, and waits in a list until one of them takes it. Purchases
 * left unpaid in an earlier run join that list in the constructor.
 */
#include "monetization/purchases/purchase_base_manager.h"

#include "core/analytics/analytics.h"
#include "platform/runtime/format.h"

namespace Tidewater {

// Joins the products of the assets in order, and the first to use an id wins. Assets with A, B and
// then B, C give A, B, C, with B as the first asset describes it.
std::vector<CommonProductData> PurchaseProductsData::GetProducts() const {
    std::vector<CommonProductData> products;
    for (const auto& asset : _dataAssets) {
        for (CommonProductData& product : asset->GetProducts()) {
            if (std::ranges::find(products, product.ProductId, &CommonProductData::ProductId) != products.end())
                continue;
            products.push_back(std::move(product));
        }
    }
    return products;
}

PurchaseBaseManager::PurchaseBaseManager(PurchaseDataManager& dataManager, IAnalyticsManager& analytics,
                                         const PurchaseProductsData& products)
    : _dataManager(dataManager), _analytics(analytics), _catalogue(products.GetProducts()) {
    // Recorded in a run that ended before any seller paid them out.
    for (const UnpaidPurchaseItemData& item : _dataManager.Data().UnpaidPurchaseItems()) {
        // The lookup works here because the catalogue is filled in the initializer list, before
        // this body runs.
        const ICommonProductData* known = GetCommonProductData(item.ProductID);
        // A copy, so the old transaction is not attached to the catalogue's own entry. A product
        // since dropped from the catalogue still gets an entry with its id, and a seller can
        // recognize it.
        CommonProductData entry = known ? *known : CommonProductData{.ProductId = item.ProductID};
        // Only these three values are restored. Price, currency and receipt keep their defaults,
        // so a pay-out must not depend on them.
        entry.CustomTransactionData = std::make_shared<const Tidewater::CustomTransactionData>(
            Tidewater::CustomTransactionData{.ProductId = item.ProductID,
                                             .TransactionID = item.TransactionID,
                                             .LocalizedTitle = item.LocalizedTitle});
        _debugLogUtil.Log("A purchase recorded before and not paid out yet: '" + item.ProductID + "'");
        _unanswered.push_back(std::move(entry));
    }
}

PurchaseBaseManager::~PurchaseBaseManager() = default;

// When the store is ready the action runs at once, a single time, and is not subscribed.
void PurchaseBaseManager::CallOnInit(Callback action) {
    if (IsInitialized()) return action();
    // This copy is what Dispose later uses to unsubscribe, so it has to be taken before the action
    // is moved away.
    _onInitActions.push_back(action);
    // It stays subscribed, so it runs again at every later report that the store is ready.
    _onInitializationFinished.Subscribe(std::move(action));
}

void PurchaseBaseManager::Dispose() {
    // The list is emptied before the loop, so a second call finds nothing to do. Listeners that
    // subscribed to the event directly are not affected.
    for (const Callback& action : std::exchange(_onInitActions, {})) _onInitializationFinished.Unsubscribe(action);
}

// Returns the state from before the attempt to start, so the caller gets false even if the store
// becomes ready during this call. It should wait for the initialization event.
bool PurchaseBaseManager::CheckInitialized() {
    const bool isInitialized = IsInitialized();
    if (!isInitialized) InitializePurchasing();
    return isInitialized;
}

// The pointer stays valid for the manager's lifetime, because the catalogue is not resized after
// construction. Its transaction data, however, changes with each new purchase of the product.
const ICommonProductData* PurchaseBaseManager::GetCommonProductData(const std::string& productId) const {
    const auto found = std::ranges::find(_catalogue, productId, &CommonProductData::ProductId);
    return found == _catalogue.end() ? nullptr : &*found;
}

CommonProductData* PurchaseBaseManager::FindEntry(const std::string& productId) {
    // The cast is allowed because the catalogue itself is not const; it only spares a second copy
    // of the search.
    return const_cast<CommonProductData*>(GetCommonProductData(productId));
}

bool PurchaseBaseManager::IsProductBought(const std::string& productId) const {
    const auto& items = _dataManager.Data().PurchaseItems();
    return std::ranges::find(items, productId, &PurchaseItemData::ProductID) != items.end();
}

int PurchaseBaseManager::CountBoughtProduct(const std::string& productId) const {
    return static_cast<int>(
        std::ranges::count(_dataManager.Data().PurchaseItems(), productId, &PurchaseItemData::ProductID));
}

void PurchaseBaseManager::BuyProductId(const std::string& productId, BuyCallback callback,
                                       TransactionRewardData transactionRewardData) {
    // Stored before the checks, since a refusal is answered through the same BuyProductComplete.
    // There is room for one request only: a call made while another is pending replaces its
    // callback, so callers must wait their turn.
    _buyCallback = std::move(callback);
    _pendingProductId = productId;
    _transactionRewardData = std::move(transactionRewardData);
    if (!IsInitialized()) {
        _debugLogUtil.LogWarning("BuyProductID FAIL. Not initialized.");
        return BuyProductComplete(false, nullptr);
    }
    if (!IsProductAvailable(productId)) {
        _debugLogUtil.LogWarning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return BuyProductComplete(false, nullptr);
    }
    _debugLogUtil.Log("Purchasing product asynchronously: '" + productId + "'");
    BuyProduct(productId);
}

void PurchaseBaseManager::BuyProductComplete(bool success, const ICommonProductData* product) {
    // The request is cleared before the callback runs. The callback may therefore start a new
    // purchase at once, and its request is not wiped out afterwards.
    const BuyCallback callback = std::exchange(_buyCallback, {});
    _pendingProductId.clear();
    callback(success, product);
    if (success) OnTransactionWasSuccessful();
}

void PurchaseBaseManager::OnProcessPurchaseCompleted(CommonProductData& entry) {
    if (IsRequested(entry.ProductId)) {
        // Trouble in the analytics is logged and goes no further, because the purchase must still
        // be recorded and paid out.
        try {
            const CustomTransactionData& transaction = *entry.CustomTransactionData;
            _analytics.TrackPurchase(transaction, &_transactionRewardData);
            using namespace PurchaseAnalyticsUtil;
            _analytics.LogAppEvent(EventAnalyticsText::Purchase,
                                   {{ParameterAnalyticsText::PurchaseLocalizedPrice,
                                     static_cast<float>(transaction.LocalizedPrice.ToDouble())},
                                    {ParameterAnalyticsText::PurchaseIsoCurrencyCode, transaction.IsoCurrencyCode}},
                                   {.addStandardParams = true});
        } catch (const std::exception& error) {
            _debugLogUtil.LogError(Format("{0}\n{1}", error.what(), entry.ToString()));
        }
    }
    const bool isRequested = IsRequested(entry.ProductId);
    // The second argument tells the record that no request is waiting to pay this purchase out.
    const bool isNew = _dataManager.CheckProduct(entry, !isRequested);
    _onProcessPurchase.Invoke(entry);
    // A requested purchase is paid by its callback, and one already on record is not offered
    // again, so a repeated delivery does not bring a second reward.
    if (!isNew || isRequested) return;
    _debugLogUtil.Log("A purchase that no request waited for: '" + entry.ProductId + "'");
    // Sellers are asked in the order they registered, and the search stops at the first that
    // returns true, so one purchase is not paid by two of them. With no sellers it goes straight
    // to the waiting list.
    if (std::ranges::none_of(_sellers, [&entry](const PayOut& payOut) { return payOut(entry); })) {
        _unanswered.push_back(entry);
    } else {
        // Marked only after a seller has accepted it.
        _dataManager.MarkPaid(entry);
    }
}

// A new seller is first offered the purchases already waiting, then joins the list for later ones.
// What it takes is marked paid and removed; what it declines stays for the next seller.
void PurchaseBaseManager::CallOnUnansweredPurchase(PayOut payOut) {
    // Drops callbacks that can no longer be called, so they do not pile up as sellers come and go.
    std::erase_if(_sellers, [](const PayOut& seller) { return !seller; });
    std::erase_if(_unanswered, [&](const CommonProductData& entry) {
        if (!payOut(entry)) return false;
        _dataManager.MarkPaid(entry);
        return true;
    });
    // Comes last because the move empties payOut, which the loop above still calls.
    _sellers.push_back(std::move(payOut));
}

}  // namespace Tidewater

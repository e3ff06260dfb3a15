/*
 * Keeps the saved subscription records in step with what the store reports. After a purchase,
 * CheckSubscription looks for a product with a readable subscription receipt, asks whether it is
 * active and saves a record. When the store becomes ready, CheckSubscriptionInfo reads the records
 * back and drops those that no longer hold. Both rely on GetSubscriptionInfo, which works from the
 * saved receipt on iOS and from the store's current products elsewhere. The records live in the
 * purchase data manager, while the store pointers are borrowed from the purchase manager.
 */
#include "monetization/purchases/platform_subscription_manager.h"

#include "monetization/purchases/platform_purchase_manager.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"

namespace Tidewater {
namespace {

// The catalogue decides here, not the store's own product type; an id that the catalogue lacks
// counts as no subscription.
bool IsSubscriptionIn(const PlatformPurchaseManager& manager, const std::string& productId) {
    const ICommonProductData* entry = manager.GetCommonProductData(productId);
    return entry && entry->ProductType == CustomProductType::Subscription;
}

std::string Describe(const StoreProduct& product) {
    return product.ToJson().Dump();
}

}  // namespace

PlatformSubscriptionManager::PlatformSubscriptionManager(PlatformPurchaseManager& purchaseManager)
    : _purchaseManager(purchaseManager) {}

// Returns the first product, in the store's order, that has a receipt, is a subscription and
// passes the receipt check, or null. The result points at the store's product, so the caller
// copies what it wants to keep.
const StoreProduct* PlatformSubscriptionManager::GetSubscriptionItem() const {
    const IStoreController* store = _purchaseManager.StoreController();
    if (!store) return nullptr;
    std::string collection;
    for (const StoreProduct& product : store->Products()) collection += Describe(product) + "\n";
    _debugLogUtil.Log("m_StoreController: " + collection);
    for (const StoreProduct& product : store->Products()) {
        _debugLogUtil.Log("item: " + Describe(product));
        // Tested first, because the last check parses the receipt text.
        if (!product.HasReceipt()) {
            _debugLogUtil.Log("the product should have a valid receipt");
            continue;
        }
        if (product.definition.type != StoreProductType::Subscription) {
            _debugLogUtil.Log("the product is not a subscription product");
            continue;
        }
        if (CheckIfProductIsAvailableForSubscriptionManager(product.receipt)) {
            _debugLogUtil.Log(std::string(Device::kProductName) + ": GetSubscriptionItem");
            return &product;
        }
        _debugLogUtil.Log(
            "This product is not available for SubscriptionManager class, only products that are purchase by 1.19+ SDK "
            "can use this class.");
    }
    return nullptr;
}

// The receipt is a JSON object whose Store field names the shop and whose Payload holds that
// shop's own data. Apple and Amazon receipts pass on the name alone, Google Play ones only after
// their nested payload has been opened, and other shops are refused.
bool PlatformSubscriptionManager::CheckIfProductIsAvailableForSubscriptionManager(const std::string& receipt) const {
    try {
        const Json json = Json::Parse(receipt);
        const Json* store = json.Find("Store");
        const Json* payload = json.Find("Payload");
        if (!store || !payload) {
            _debugLogUtil.Log("The product receipt does not contain enough information");
            return false;
        }
        // Comes before the shop names, so a receipt with a null payload is refused even for the
        // shops whose payload is not read.
        if (payload->IsNull()) return false;
        const std::string& name = store->AsString();
        if (name == "AppleAppStore" || name == "AmazonApps" || name == "MacAppStore") return true;
        if (name != "GooglePlay") return false;
        // Google Play data is JSON text packed inside JSON text. The payload string holds an
        // object whose json field is again a string, and that one's developerPayload is a string
        // too, so each level has to be parsed separately.
        const Json google = Json::Parse(payload->AsString());
        const Json* purchase = google.Find("json");
        if (!purchase) {
            _debugLogUtil.Log("The product receipt does not contain enough information, the 'json' field is missing");
            return false;
        }
        const Json purchaseJson = Json::Parse(purchase->AsString());
        const Json* developerPayload = purchaseJson.Find("developerPayload");
        if (!developerPayload) {
            _debugLogUtil.Log(
                "The product receipt does not contain enough information, the 'developerPayload' field is missing");
            return false;
        }
        const Json details = Json::Parse(developerPayload->AsString());
        // Only the presence of the two fields counts: a trial flag that is false passes just as
        // well as one that is true.
        if (details.Find("is_free_trial") && details.Find("has_introductory_price_trial")) return true;
        _debugLogUtil.Log(
            "The product receipt does not contain enough information, the product is not purchased using 1.19 or "
            "later");
        return false;
    } catch (const JsonError& error) {
        // Text that cannot be parsed, at whichever level, ends here as an unusable receipt, so the
        // search in GetSubscriptionItem moves on to the next product.
        _debugLogUtil.Log(std::string("The product receipt does not contain enough information: ") + error.what());
        return false;
    }
}

// Gives no value when the store is not ready or nothing suitable is found. Callers must treat that
// apart from a subscription that is reported as ended.
std::optional<SubscriptionInfo> PlatformSubscriptionManager::GetSubscriptionInfo(const CustomProductItem& item) const {
    const IStoreController* store = _purchaseManager.StoreController();
    IExtensionProvider* extensions = _purchaseManager.ExtensionProvider();
    std::optional<SubscriptionInfo> info;
    // On iOS the receipt in the item is enough, with the introductory price looked up by the
    // store's own id for the product. On other platforms the item is not used, and the info is
    // built from products that carry a receipt and that both the store and the catalogue call
    // subscriptions.
    if (store && extensions && Runtime::Options().platform == DevicePlatform::IOS) {
        const auto introductory = extensions->GetAppleExtensions().GetIntroductoryPriceDictionary();
        const auto found = introductory.find(item.StoreSpecificId);
        // A product without an introductory price is normal and passes as no value.
        info.emplace(item.Receipt, item.StoreSpecificId,
                     found == introductory.end() ? std::nullopt : std::optional(found->second));
    } else if (store) {
        for (const StoreProduct& product : store->Products()) {
            if (!product.HasReceipt() || product.definition.type != StoreProductType::Subscription) continue;
            if (!IsSubscriptionIn(_purchaseManager, product.definition.id)) continue;
            info.emplace(product, std::nullopt);
        }
    }
    _debugLogUtil.Log(info ? info->ToJson().Dump() : "LogSubscriptionInfo = null");
    return info;
}

void PlatformSubscriptionManager::CheckSubscription() {
    const StoreProduct* product = GetSubscriptionItem();
    if (!product) return;
    // Copies the texts out of the store's product, as they are what the record will keep.
    const CustomProductItem item{product->receipt, product->definition.storeSpecificId, product->transactionID};
    const auto info = GetSubscriptionInfo(item);
    // Only a clear True adds a record; an answer that is neither yes nor no adds nothing.
    if (!info || info->IsSubscribed() != SubscriptionResult::True) return;
    PurchaseDataManager& data = _purchaseManager.DataManager();
    const auto& records = data.Data().SubscriptionItems();
    // Keeps one record for each product id, so buying or renewing the same subscription again does
    // not add a second.
    if (std::ranges::find(records, info->GetProductId(), &SubscriptionItemData::ProductId) != records.end()) return;
    // The item is saved as JSON text, which CheckSubscriptionInfo turns back into the same
    // structure at a later start.
    data.AddSubscriptionItemData({.ProductId = info->GetProductId(), .InformationData = ToJsonText(item)});
}

// Must run only with the store ready. Without it GetSubscriptionInfo gives nothing, and the loop
// below removes a readable record that has no info. The purchase manager ensures this by queueing
// the method with CallOnInit.
void PlatformSubscriptionManager::CheckSubscriptionInfo() {
    PurchaseDataManager& data = _purchaseManager.DataManager();
    // A copy on purpose: RemoveSubscriptionData changes the stored list, which would upset a loop
    // running over it.
    const std::vector<SubscriptionItemData> records = data.Data().SubscriptionItems();
    for (const SubscriptionItemData& record : records) {
        CustomProductItem item;
        try {
            item = FromJsonText<CustomProductItem>(record.InformationData);
        } catch (const JsonError&) {
            // Left in place, for want of anything to ask the store.
            continue;
        }
        const auto info = GetSubscriptionInfo(item);
        // Expiry and cancellation need a clear True, so an undecided answer keeps the record.
        if (!info || info->IsExpired() == SubscriptionResult::True || info->IsCancelled() == SubscriptionResult::True) {
            data.RemoveSubscriptionData(record.ProductId);
        }
    }
}

}  // namespace Tidewater

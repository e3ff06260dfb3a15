// Keeps the purchase record's subscriptions: adds one when a subscription is bought and the store confirms it, and
// removes those that the store reports ended or cancelled when it starts.
#pragma once

#include <optional>

#include "core/logger.h"
#include "platform/hosted/store_service.h"
#include "platform/json/mapper.h"

namespace Tidewater {

class PlatformPurchaseManager;

// What a subscription record keeps of the product, as the JSON text of InformationData.
struct CustomProductItem {
    std::string Receipt;
    std::string StoreSpecificId;
    std::string TransactionId;
};
BOOST_DESCRIBE_STRUCT(CustomProductItem, (), (Receipt, StoreSpecificId, TransactionId))

class PlatformSubscriptionManager final : public Object {
public:
    explicit PlatformSubscriptionManager(PlatformPurchaseManager& purchaseManager);

    // After a purchase of a product that the catalogue lists as a subscription.
    void CheckSubscription();
    // Once the store is ready.
    void CheckSubscriptionInfo();

    // Whether the receipt comes from a store whose subscriptions can be read.
    bool CheckIfProductIsAvailableForSubscriptionManager(const std::string& receipt) const;

private:
    const StoreProduct* GetSubscriptionItem() const;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const CustomProductItem& item) const;

    PlatformPurchaseManager& _purchaseManager;
    ConsoleOutDebugLogUtil _debugLogUtil{"PlatformSubscriptionManager"};
};

}  // namespace Tidewater

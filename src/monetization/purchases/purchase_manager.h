// Store purchases, as the rest of the game sees them.
#pragma once

#include "core/events/safe_action.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(CustomProductType, Consumable, NonConsumable, Subscription)

struct CommonProductData {
    std::string ProductId;
    CustomProductType ProductType = CustomProductType::Consumable;
};

// A source of products for the store's catalogue.
class IPurchaseSupportable {
public:
    virtual ~IPurchaseSupportable() = default;

    virtual std::vector<CommonProductData> GetProducts() const = 0;
};

class IPurchaseManager {
public:
    virtual ~IPurchaseManager() = default;

    // Starts the store when it is not ready.
    virtual bool CheckInitialized() = 0;
    virtual bool IsProductBought(const std::string& productId) const = 0;
    virtual const ISafeAction<const CommonProductData&>& OnProcessPurchase() const = 0;
};

}  // namespace Tidewater

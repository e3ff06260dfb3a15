// The store's catalogue: settings/PurchaseProductsData.json names, in order, the settings assets that sell.
#pragma once

#include "monetization/purchases/purchase_products_data.h"

namespace Tidewater {

// Throws, naming it, for an asset that nothing here knows how to load.
PurchaseProductsData LoadPurchaseProductsData();

}  // namespace Tidewater

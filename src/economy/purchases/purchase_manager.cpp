/*
 * Builds a product's text for printing, with nothing after the last label while the product has no
 * transaction data.
 */
#include "economy/purchases/purchase_manager.h"

#include "platform/runtime/format.h"

namespace Tidewater {

std::string CommonProductData::ToString() const {
    return Format("ProductId: {0}\n{1}: {2}\n{3}: {4}", ProductId, "ProductType", EnumName(ProductType),
                  "CustomTransactionData", CustomTransactionData ? CustomTransactionData->ToString() : "");
}

}  // namespace Tidewater

// The settings asset that gathers the store's catalogue from the assets of the features that sell.
#pragma once

#include <memory>

#include "economy/purchases/purchase_manager.h"

namespace Tidewater {

class PurchaseProductsData final {
public:
    using Assets = std::vector<std::shared_ptr<const IPurchaseSupportable>>;

    PurchaseProductsData() = default;
    explicit PurchaseProductsData(Assets dataAssets) : _dataAssets(std::move(dataAssets)) {}

    // Asset by asset and product by product, in order; the first entry of an id wins, with its type.
    std::vector<CommonProductData> GetProducts() const;

    // The first asset of that type, or null.
    template <class T>
    std::shared_ptr<const T> GetData() const {
        for (const auto& asset : _dataAssets) {
            if (auto typed = std::dynamic_pointer_cast<const T>(asset)) return typed;
        }
        return nullptr;
    }

    const Assets& DataAssets() const { return _dataAssets; }

private:
    Assets _dataAssets;
};

}  // namespace Tidewater

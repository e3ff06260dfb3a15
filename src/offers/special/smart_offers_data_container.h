// The store products of the generator and active-task offers, whose packs name none: one option of three products
// for each offer level, and the discounted option for a player who never paid.
#pragma once

#include <array>

#include "economy/purchases/purchase_manager.h"

namespace Tidewater {

struct SmartOffersOptionData {
    // One for each shown pack position.
    std::array<std::string, 3> PricePoints;
};

struct SmartOffersDataContainer final : IPurchaseSupportable {
    static constexpr const char* LuckyPackName = "com.brightfold.tidewater_lucky_pack";
    static constexpr const char* LuckyPackDiscountName = "com.brightfold.tidewater_lucky_pack_discounted";
    static constexpr const char* ComfortPackName = "com.brightfold.tidewater_comfort_pack";
    static constexpr const char* ComfortPackDiscountName = "com.brightfold.tidewater_comfort_pack_discounted";
    static constexpr const char* FortunatePackName = "com.brightfold.tidewater_fortunate_pack";
    static constexpr const char* FortunatePackDiscountName = "com.brightfold.tidewater_fortunate_pack_discounted";
    static constexpr const char* ProsperousPackName = "com.brightfold.tidewater_prosperous_pack";
    static constexpr const char* ProfitablePackName = "com.brightfold.tidewater_profitable_pack";
    static constexpr const char* WealthyPackName = "com.brightfold.tidewater_wealthy_pack";
    static constexpr const char* ColossalPackName = "com.brightfold.tidewater_colossal_pack";

    static SmartOffersDataContainer Load() { return {}; }

    // The levels' options, 0 to 4.
    int OptionsCount() const { return static_cast<int>(_options.size()); }
    const SmartOffersOptionData& GetActualOfferOption(int index, bool isDiscount) const;
    // All ten, in the order of the constants.
    std::vector<CommonProductData> Products() const;
    std::vector<CommonProductData> GetProducts() const override { return Products(); }

    std::vector<SmartOffersOptionData> _options{
        {{LuckyPackName, ComfortPackName, FortunatePackName}},
        {{ComfortPackName, FortunatePackName, ProsperousPackName}},
        {{FortunatePackName, ProsperousPackName, ProfitablePackName}},
        {{ProsperousPackName, ProfitablePackName, WealthyPackName}},
        {{ProfitablePackName, WealthyPackName, ColossalPackName}},
    };
    SmartOffersOptionData _discountOption{{LuckyPackDiscountName, ComfortPackDiscountName, FortunatePackDiscountName}};
};

}  // namespace Tidewater

// The bundles of the limited-time offer, one a row of the sheet "LimitedTimeOffer" (column "Limited Time Offer Data",
// a bundle in JSON), with the built-in strong-start bundle that every player sees first. Sheet ids run from 1 to the
// number of rows.
#pragma once

#include <memory>
#include <vector>

#include "config/sheets/sheet_data.h"
#include "economy/purchases/purchase_manager.h"
#include "offers/content/offer_pack_item.h"

namespace Tidewater {

using LimitedTimeOfferBundle = OfferPacksBundleBaseItem<OfferPackItem>;
using LimitedTimeOfferBundlePtr = std::shared_ptr<const LimitedTimeOfferBundle>;
using LimitedTimeOfferSheetBundle = OfferPacksBundleItem<OfferPackItem>;

// The title key of the pack at a position: a mixed bundle's own for each, any other bundle's one for all.
const std::string& GetOfferTitleKey(const LimitedTimeOfferBundle& bundle, size_t position);

class LimitedTimeOfferServerDataContainer final : public SheetData, public IPurchaseSupportable {
public:
    static constexpr const char* FirstOfferProductId = "com.brightfold.tidewater_lto_strong_start";

    const std::vector<std::shared_ptr<LimitedTimeOfferSheetBundle>>& LimitedTimeOfferData() const { return _bundles; }

    // Made anew on every call.
    static std::shared_ptr<LimitedTimeOfferSheetBundle> GetFirstOffer();
    // 0 is the built-in bundle; an id that no row has gives none.
    LimitedTimeOfferBundlePtr GetOfferByIndex(int index) const;
    // Position i holds the i-th pack of the bundle packsId[i]. None when an id names no bundle, or its bundle has no
    // pack at that position, and for no ids at all.
    LimitedTimeOfferBundlePtr GetMixedPackOffers(const std::vector<int>& packsId) const;
    void SetData(std::vector<std::shared_ptr<LimitedTimeOfferSheetBundle>> bundles);

    // The built-in bundle's pack first, then the rows' in order; discounted ids are not sold.
    std::vector<CommonProductData> GetProducts() const override;

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<std::shared_ptr<LimitedTimeOfferSheetBundle>> _bundles;
};

}  // namespace Tidewater

// The bundles of the special offers and of the starter pack: assets/settings/OfferItemsDataContainer.json. The
// composition root loads it once and holds it for the whole run; the look-ups hand out the shared bundles themselves.
#pragma once

#include "config/remote/remote_config_data.h"
#include "economy/market/currency_offers.h"
#include "offers/content/offer_pack_item.h"

namespace Tidewater {

using GeneratorOfferBundle = OfferPacksBundleItem<OfferPackBaseItem>;
using ProductOfferBundle = OfferPacksBundleBaseItem<OfferPackItem>;
using NamedProductOfferBundle = OfferPacksBundleItem<OfferPackItem>;

template <class T>
using BundlePtr = std::shared_ptr<const T>;

struct OfferItemsDataContainer final : OfferItemsDataBaseContainer {
    static OfferItemsDataContainer Load();

    void Init(const IRemoteConfigData& remoteConfigData) { _remoteConfigData = &remoteConfigData; }

    const std::vector<std::shared_ptr<GeneratorOfferBundle>>& GeneratorOffers() const { return _generatorOffers; }
    const std::vector<std::shared_ptr<GeneratorOfferBundle>>& ActiveTaskOffers() const { return _activeTaskOffers; }
    const std::vector<std::shared_ptr<ProductOfferBundle>>& EnergyOffers() const { return _energyOffers; }
    const std::vector<std::shared_ptr<ProductOfferBundle>>& ConversionOffers() const { return _conversionOffers; }
    const std::vector<std::shared_ptr<NamedProductOfferBundle>>& RemoteOffers() const { return _remoteOffers; }
    // 1 is the main offer, 2 its discount.
    const std::vector<std::shared_ptr<ProductOfferBundle>>& StarterPackOffers() const { return _starterPackOffers; }

    // Each gives the first bundle of that id, or none. Under the remote "SmartOfferPackContent_AbScenario" B the two
    // smart offers give a copy with more crystals.
    BundlePtr<GeneratorOfferBundle> GetGeneratorOffer(int id) const;
    BundlePtr<GeneratorOfferBundle> GetActiveTaskOffer(int id) const;
    BundlePtr<ProductOfferBundle> GetEnergyOffer(int id) const;
    BundlePtr<ProductOfferBundle> GetConversionOffer(int id) const;
    BundlePtr<NamedProductOfferBundle> GetRemoteOffer(int id) const;
    BundlePtr<ProductOfferBundle> GetStarterPackOffer(int id) const;

    static BundlePtr<GeneratorOfferBundle> GetMultipliedCurrencyOfferPack(const GeneratorOfferBundle& bundle,
                                                                          float multiplier);

    // The products of the packs that name their own: energy, conversion, remote and starter pack, in that order.
    std::vector<CommonProductData> GetProducts() const override;

    const IRemoteConfigData* _remoteConfigData = nullptr;
    std::vector<std::shared_ptr<GeneratorOfferBundle>> _generatorOffers;
    std::vector<std::shared_ptr<GeneratorOfferBundle>> _activeTaskOffers;
    std::vector<std::shared_ptr<ProductOfferBundle>> _energyOffers;
    std::vector<std::shared_ptr<ProductOfferBundle>> _conversionOffers;
    std::vector<std::shared_ptr<NamedProductOfferBundle>> _remoteOffers;
    std::vector<std::shared_ptr<ProductOfferBundle>> _starterPackOffers;

private:
    BundlePtr<GeneratorOfferBundle> WithPackContent(BundlePtr<GeneratorOfferBundle> bundle) const;
};
BOOST_DESCRIBE_STRUCT(OfferItemsDataContainer, (),
                      (_generatorOffers, _activeTaskOffers, _energyOffers, _conversionOffers, _remoteOffers,
                       _starterPackOffers))

}  // namespace Tidewater

/*
 * Loads the per-season entries from settings, ties each to its reward table and finds them by
 * index or by decor look; the store products are loaded here too.
 */
#include "monetization/battle_pass/data/battle_pass_assets_data.h"

#include "config/sheets/server_data_container.h"
#include "platform/runtime/format.h"
#include "platform/storage/settings.h"

namespace Tidewater {

BattlePassAssetsDataContainer::BattlePassAssetsDataContainer(const ServerDataContainer& sheets)
    : _assetsDataArray(LoadSettings<std::vector<BattlePassAssetsData>>("BattlePassAssetsDataContainer")) {
    // The pointer leads into the data of sheets, which must therefore outlive the entries. Index 2
    // takes the table named "2".
    for (auto& assets : _assetsDataArray)
        assets.BattlePassRewardsContainerData =
            &sheets.GetData<BattlePassRewardsContainerData>(Format("{0}", assets.Index));
}

const BattlePassAssetsData* BattlePassAssetsDataContainer::GetData(int index) const {
    for (const auto& assets : _assetsDataArray) {
        if (assets.Index == index) return &assets;
    }
    return nullptr;
}

std::string BattlePassAssetsDataContainer::GetThemeByVariationIndex(int variationIndex) const {
    for (const auto& assets : _assetsDataArray) {
        // When two seasons share a look, the first entry listed gives the icon.
        if (assets.DecorVariationIndex == variationIndex) return assets.ThemeIcon;
    }
    return {};
}

BattlePassProductsData BattlePassProductsData::Load() {
    return LoadSettings<BattlePassProductsData>("BattlePassProductsData");
}

std::vector<CommonProductData> BattlePassProductsData::GetProducts() const {
    return {{ProductID, CustomProductType::Consumable}, {ExpandingID, CustomProductType::Consumable}};
}

}  // namespace Tidewater

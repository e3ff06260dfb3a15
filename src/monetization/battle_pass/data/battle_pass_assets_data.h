// What tells one season from another: its pictures, the look of a decor that its rewards unlock and its reward table.
// assets/settings/BattlePassAssetsDataContainer.json lists one entry per season index; the remote record picks one by
// its "Index".
#pragma once

#include <string>
#include <vector>

#include "economy/purchases/purchase_manager.h"
#include "monetization/battle_pass/data/battle_pass_rewards_container_data.h"

namespace Tidewater {

class ServerDataContainer;

struct BattlePassAssetsData {
    int Index = 1;
    // The alternative look of a decor that this season's decor rewards unlock.
    int DecorVariationIndex = 1;
    // Sprite names.
    std::string ThemeIcon;
    // Template of the season's icon on the garden's pass buttons ("MetaIcon").
    std::string BattlePassIconSceneObject;
    // Of the rewards screen ("ProgressPopup"); the animation is a template drawn behind the ladder.
    std::string ProgressBackgroundImage;
    std::string ProgressIconImage;
    std::string ProgressBackgroundAnimation;
    std::string InfoIconImage;
    std::string ShowCaseBgSprite;
    std::string ExtendPopupBgSprite;

    // Set by the container from the sheet of this index.
    const Tidewater::BattlePassRewardsContainerData* BattlePassRewardsContainerData = nullptr;
};
BOOST_DESCRIBE_STRUCT(BattlePassAssetsData, (),
                      (Index, DecorVariationIndex, ThemeIcon, BattlePassIconSceneObject, ProgressBackgroundImage,
                       ProgressIconImage, ProgressBackgroundAnimation, InfoIconImage, ShowCaseBgSprite,
                       ExtendPopupBgSprite))

class BattlePassAssetsDataContainer final : public Object {
public:
    // Each entry takes the reward table whose item name is its index.
    explicit BattlePassAssetsDataContainer(const ServerDataContainer& sheets);
    BattlePassAssetsDataContainer(std::vector<BattlePassAssetsData> assets) : _assetsDataArray(std::move(assets)) {}

    // The entry of that index, or null.
    const BattlePassAssetsData* GetData(int index) const;
    // The theme icon of the season whose decor rewards unlock that look, or empty.
    std::string GetThemeByVariationIndex(int variationIndex) const;
    const std::vector<BattlePassAssetsData>& AssetsDataArray() const { return _assetsDataArray; }

private:
    std::vector<BattlePassAssetsData> _assetsDataArray;
};

// The two store products of the pass: the paid track and the extension at the end of a season.
struct BattlePassProductsData : IPurchaseSupportable {
    std::string ProductID;
    std::string ExpandingID;

    static BattlePassProductsData Load();
    // Both consumable: the paid track and the extension.
    std::vector<CommonProductData> GetProducts() const override;
};
BOOST_DESCRIBE_STRUCT(BattlePassProductsData, (), (ProductID, ExpandingID))

}  // namespace Tidewater

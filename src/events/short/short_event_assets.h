// The look of each short event, by the Index its settings name, and what merging its items gives on its board. Both
// are settings assets: assets/settings/ShortEventAssetsDataContainer.json and ShortEventDropRewardDataContainer.json.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "board/engine/elements/element_item_counting.h"

namespace Tidewater {

struct ShortEventAssetsData {
    int Index = 1;
    std::string ShowCaseBgSprite;
    // The template of the icon in the garden's event buttons.
    std::string ShortEvenIconSceneObject;
    // One per item level, in level order: the progress panel has as many steps.
    std::vector<std::string> EventItems;
    // The sprite shown inline in the showcase's texts.
    std::string SpriteAsset;
};
BOOST_DESCRIBE_STRUCT(ShortEventAssetsData, (),
                      (Index, ShowCaseBgSprite, ShortEvenIconSceneObject, EventItems, SpriteAsset))

class ShortEventAssetsDataContainer {
public:
    static ShortEventAssetsDataContainer Load();

    // The record of that Index, or null.
    const ShortEventAssetsData* FindData(int index) const;
    // A stored event of an Index the game no longer knows is shown with the look of the first.
    const ShortEventAssetsData& GetData(int index) const;
    const std::string& GetGameplayTemplate() const { return _shortEventGameplayController; }

    std::vector<ShortEventAssetsData> _assetsDataArray;
    std::string _shortEventGameplayController = "Events/ShortEventGameplay";
};
BOOST_DESCRIBE_STRUCT(ShortEventAssetsDataContainer, (), (_assetsDataArray, _shortEventGameplayController))

struct ShortEventDropRewardDataItem {
    // Of the merged item, zero-based.
    int Level = 0;
    // Their levels are zero-based here.
    std::vector<ElementItemCountingServerDataSaveFormat> Rewards;
};
BOOST_DESCRIBE_STRUCT(ShortEventDropRewardDataItem, (), (Level, Rewards))

class ShortEventDropRewardDataContainer {
public:
    static ShortEventDropRewardDataContainer Load();
    // The first row of that level, or null.
    const ShortEventDropRewardDataItem* GetRewardData(int level) const;

    std::vector<ShortEventDropRewardDataItem> _shortEventDropRewardDataItems;
};
BOOST_DESCRIBE_STRUCT(ShortEventDropRewardDataContainer, (), (_shortEventDropRewardDataItems))

}  // namespace Tidewater

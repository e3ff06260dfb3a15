/*
 * Finds a unit's sprite in two steps: first its type's entry in a list loaded from settings, then
 * the sprite name stored at that level.
 */
#include "board/engine/art/element_view_assets_manager.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/storage/settings.h"

namespace Tidewater {

// Boost.Describe exposes the listed members by name, so code that walks the descriptions does not
// see a field left out here.
BOOST_DESCRIBE_STRUCT(ElementViewItemLevelData, (), (_sprite))
BOOST_DESCRIBE_STRUCT(ElementViewItemData, (), (_unitType, _elementViewItemsLevelData, _elementViewPuppetAsset))
BOOST_DESCRIBE_STRUCT(ElementViewDataContainer, (), (_elementViewItemsData))

Sprite ElementViewItemData::GetSpriteByLevel(int level) const {
    // With three entries, levels 0 to 2 pass, while 3 throws and is reported as level 4.
    if (level < 0 || level >= std::ssize(_elementViewItemsLevelData)) {
        throw std::out_of_range(Format("{0} view for level {1} was out og range!", _unitType, level + 1));
    }
    return Sprite::Named(_elementViewItemsLevelData[level]._sprite);
}

ElementViewDataContainer ElementViewDataContainer::Load() {
    return LoadSettings<ElementViewDataContainer>("ElementViewDataContainer");
}

const ElementViewItemData& ElementViewDataContainer::GetItem(UnitType unitType) const {
    // A linear search, so the first of two entries for one type wins.
    const auto found = std::ranges::find(_elementViewItemsData, unitType, &ElementViewItemData::_unitType);
    if (found == _elementViewItemsData.end()) throw std::out_of_range(Format("{0} has no view", unitType));
    return *found;
}

}  // namespace Tidewater

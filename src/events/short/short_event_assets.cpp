/*
 * Loads the two settings assets and finds their rows by a linear search, in which the first row of
 * a repeated key wins. A missing key gives null, except in GetData, which falls back to another
 * row.
 */
#include "events/short/short_event_assets.h"

#include <algorithm>
#include <stdexcept>

#include "platform/storage/settings.h"

namespace Tidewater {

ShortEventAssetsDataContainer ShortEventAssetsDataContainer::Load() {
    return LoadSettings<ShortEventAssetsDataContainer>("ShortEventAssetsDataContainer");
}

// The pointer leads into the array, so it holds only while the container lives and its array is
// unchanged.
const ShortEventAssetsData* ShortEventAssetsDataContainer::FindData(int index) const {
    const auto found = std::ranges::find(_assetsDataArray, index, &ShortEventAssetsData::Index);
    return found == _assetsDataArray.end() ? nullptr : &*found;
}

// If Index 7 has no row, the row of Index 1 is returned; without that one too, it throws.
const ShortEventAssetsData& ShortEventAssetsDataContainer::GetData(int index) const {
    if (const ShortEventAssetsData* data = FindData(index)) return *data;
    if (const ShortEventAssetsData* first = FindData(1)) return *first;
    throw std::out_of_range("The short event has no look of Index 1");
}

ShortEventDropRewardDataContainer ShortEventDropRewardDataContainer::Load() {
    return LoadSettings<ShortEventDropRewardDataContainer>("ShortEventDropRewardDataContainer");
}

const ShortEventDropRewardDataItem* ShortEventDropRewardDataContainer::GetRewardData(int level) const {
    const auto found = std::ranges::find(_shortEventDropRewardDataItems, level, &ShortEventDropRewardDataItem::Level);
    return found == _shortEventDropRewardDataItems.end() ? nullptr : &*found;
}

}  // namespace Tidewater

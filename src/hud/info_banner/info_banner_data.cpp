/*
 * Settles at construction whether the unit is blocked: a bubble is enough by itself, a layer
 * counts only when unlocking is available, and no unit gives false.
 */
#include "hud/info_banner/info_banner_data.h"

#include "board/engine/units/keystone_unit.h"

namespace Tidewater {

InfoBannerPanelData::InfoBannerPanelData(KeystoneUnit* currentUnit, const MergeableStorableData* removedUnit,
                                         bool isUnlockAvailable)
    : CurrentUnit(currentUnit),
      RemovedUnit(removedUnit),
      IsUnitInBlockedState(currentUnit && (currentUnit->Data().IsInBubble() ||
                                           (currentUnit->Data().HasLayer.Value() && isUnlockAvailable))) {}

}  // namespace Tidewater

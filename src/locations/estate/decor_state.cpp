/*
 * Prints a decor's state, and the pack that holds it, as labelled lines with the values current at
 * the call.
 */
#include "locations/estate/decor_state.h"

#include "platform/runtime/format.h"

namespace Tidewater {

std::string MetaSceneZoneItemData::ToString() const {
    return Format("Id: {0}\nItemVariation: {1}\nIsAvailable: {2}\nIsVisible: {3}\nType: {4}", Id, ItemVariation.Value(),
                  IsAvailable.Value(), IsVisible.Value(), Type);
}

// The pack needs a state object here, as its pointer is followed unchecked. An alternative decor
// prints just the common fields, because the state's ToString is not virtual.
std::string DecorInformationPack::ToString() const {
    return Format("QuestID: {0}\nMetaSceneZoneName: {1}\nMetaSceneDecorServerData: {2}\nMetaSceneZoneItemData: {3}",
                  QuestID, MetaSceneZoneName, MetaSceneDecorServerData.ToString(), MetaSceneZoneItemData->ToString());
}

}  // namespace Tidewater

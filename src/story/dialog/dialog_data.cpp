/*
 * Looks up authored dialog records by side or id and resolves their text and settings asset. The
 * lookups scan in authored order, and a miss gives null.
 */
#include "story/dialog/dialog_data.h"

#include <algorithm>

#include "platform/storage/settings.h"
#include "platform/text/translations.h"

namespace Tidewater {

std::string DialogPageData::Text() const {
    return Translate("Dialog/" + TextLocalizationKey);
}

const DialogUnitData* DialogPageData::FindUnit(DialogUnitItemSide side) const {
    const auto found = std::ranges::find(DialogUnitsData, side, &DialogUnitData::DialogUnitItemSide);
    // The pointer is into DialogUnitsData itself, so it holds only while that vector is unchanged.
    return found == DialogUnitsData.end() ? nullptr : &*found;
}

DialogDataContainer DialogDataContainer::Load(DialogType type) {
    return LoadSettings<DialogDataContainer>(EnumName(type) + "DialogDataContainer");
}

const DialogData* DialogDataContainer::GetData(const std::string& id) const {
    const auto found = std::ranges::find(_dialogItemsData, id, &DialogData::Id);
    // Points into the container, with the same limit.
    return found == _dialogItemsData.end() ? nullptr : &*found;
}

}  // namespace Tidewater

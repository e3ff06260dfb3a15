// The saved state of one decor, which its view follows, and the pack that joins it to its sheet row and its task.
#pragma once

#include "core/events/updating_value.h"
#include "locations/estate/decor_row.h"

namespace Tidewater {

struct MetaSceneZoneItemData {
    MetaSceneZoneItemData(std::string id, MetaSceneServerDataItemType type) : Id(std::move(id)), Type(type) {}
    virtual ~MetaSceneZoneItemData() = default;
    std::string ToString() const;

    const std::string Id;
    UpdatingValue<MetaSceneZoneItemVariation> ItemVariation{MetaSceneZoneItemVariation::Default};
    // Its task is done.
    UpdatingValue<bool> IsAvailable{false};
    UpdatingValue<bool> IsVisible{true};
    const MetaSceneServerDataItemType Type;
};
using DecorStatePtr = std::shared_ptr<MetaSceneZoneItemData>;

// A decor whose looks are collected from battle passes.
struct AlternativeDecorZoneItemData final : MetaSceneZoneItemData {
    static constexpr int kOwnLook = 1;

    using MetaSceneZoneItemData::MetaSceneZoneItemData;

    UpdatingValue<int> AlternativeItemVariation{kOwnLook};
    std::vector<int> CollectedVariationIndexes{kOwnLook};
};

struct DecorInformationPack {
    const std::string& DecorID() const { return MetaSceneDecorServerData.ID; }
    // Null for a regular decor.
    AlternativeDecorZoneItemData* AsAlternative() const {
        return dynamic_cast<AlternativeDecorZoneItemData*>(MetaSceneZoneItemData.get());
    }
    std::string ToString() const;

    // The task that makes the decor available.
    std::string QuestID;
    Tidewater::MetaSceneZoneName MetaSceneZoneName;
    Tidewater::MetaSceneDecorServerData MetaSceneDecorServerData;
    // The very object that is saved.
    DecorStatePtr MetaSceneZoneItemData;
};
using DecorPackPtr = std::shared_ptr<const DecorInformationPack>;

}  // namespace Tidewater

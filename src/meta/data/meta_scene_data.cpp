/*
 * Converts the estate record between its saved and live forms, and extends it to cover the decor
 * sheet. Regular and alternative decors sit in separate lists of each zone, which AllItems joins
 * for searching. Live decors are held by shared pointers, so whoever obtains one changes the
 * record itself. Loading a save adds neither zones nor decors, so CheckNewIds has to run before a
 * lookup by sheet row can be relied on.
 */
#include "meta/data/meta_scene_data.h"

#include <set>

#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

// Fills the fields that both kinds of decor share. The two that only alternative decors have are
// left to the caller.
template <class T>
std::shared_ptr<T> ReadItem(const MetaSceneZoneItemDataSaveFormat& saved) {
    auto item = std::make_shared<T>(saved.Id, saved.Type);
    item->ItemVariation = saved.itemVariation;
    item->IsAvailable = saved.IsAvailable;
    // The empty string is tested first, so it counts as visible and never reaches the Json
    // conversion.
    item->IsVisible = saved.IsVisible.empty() || Json(saved.IsVisible).AsBool();
    return item;
}

// The values are matched to the save struct by position, so their order must follow its field
// order: Id, itemVariation, IsAvailable, IsVisible, Type.
MetaSceneZoneItemDataSaveFormat WriteItem(const MetaSceneZoneItemData& item) {
    return {item.Id, item.ItemVariation.Value(), item.IsAvailable.Value(), item.IsVisible.Value() ? "True" : "False",
            item.Type};
}

}  // namespace

MetaSceneZoneData::MetaSceneZoneData(const MetaSceneZoneDataSaveFormat& saved) : ZoneName(saved.ZoneName) {
    for (const auto& item : saved.MetaSceneZoneItemsData)
        MetaSceneZoneItemsData.push_back(ReadItem<MetaSceneZoneItemData>(item));
    for (const auto& savedItem : saved.MetaSceneZoneAlternativeItemsData) {
        auto item = ReadItem<AlternativeDecorZoneItemData>(savedItem);
        item->AlternativeItemVariation = savedItem.AlternativeItemVariation;
        item->CollectedVariationIndexes = savedItem.CollectedVariationIndexes;
        MetaSceneZoneAlternativeItemsData.push_back(std::move(item));
    }
}

MetaSceneZoneDataSaveFormat MetaSceneZoneData::ToSaveFormat() const {
    MetaSceneZoneDataSaveFormat saved{.ZoneName = ZoneName};
    for (const auto& item : MetaSceneZoneItemsData) saved.MetaSceneZoneItemsData.push_back(WriteItem(*item));
    for (const auto& item : MetaSceneZoneAlternativeItemsData) {
        // The first value fills the base struct, and the other two fill the fields that the
        // alternative format adds.
        saved.MetaSceneZoneAlternativeItemsData.push_back(
            {WriteItem(*item), item->AlternativeItemVariation.Value(), item->CollectedVariationIndexes});
    }
    return saved;
}

// The list is a copy but its pointers are not. Changing a decor through it changes the record,
// while adding to the list does not.
std::vector<DecorStatePtr> MetaSceneZoneData::AllItems() const {
    std::vector<DecorStatePtr> items = MetaSceneZoneItemsData;
    items.insert(items.end(), MetaSceneZoneAlternativeItemsData.begin(), MetaSceneZoneAlternativeItemsData.end());
    return items;
}

// Regular decors are searched first. Gives null when neither list has the id.
DecorStatePtr MetaSceneZoneData::FindItem(const std::string& id) const {
    for (const DecorStatePtr& item : AllItems()) {
        if (item->Id == id) return item;
    }
    return nullptr;
}

MetaSceneData::MetaSceneData(const MetaSceneDataSaveFormat& saved)
    : MetaSceneZonesData(ConvertRecords<MetaSceneZoneData>(saved.MetaSceneZonesData)), FixedDecors(saved.FixedDecors) {}

MetaSceneDataSaveFormat MetaSceneData::ToSaveFormat() const {
    return {ConvertRecords<MetaSceneZoneDataSaveFormat>(MetaSceneZonesData), FixedDecors};
}

// The set of ids starts afresh for each zone, so only a repeat within one zone is refused. The
// repeat is tested before the lookup in the record: with rows A, B, A in a zone whose save already
// holds A, the second A still throws instead of being passed over as known.
std::vector<std::string> MetaSceneData::CheckNewIds(const std::vector<MetaSceneDecorServerData>& rows) {
    AddMissingZones();
    std::vector<std::string> added;
    for (MetaSceneZoneData& zone : MetaSceneZonesData) {
        std::set<std::string> ids;
        for (const MetaSceneDecorServerData& row : rows) {
            if (row.ZoneName != zone.ZoneName) continue;
            if (!ids.insert(row.ID).second)
                throw std::invalid_argument(Format("DecorId: {0} is declared twice in {1}!", row.ID, row.ZoneName));
            if (zone.FindItem(row.ID)) continue;
            // The row's type decides both the list and the class of the object. Code that needs
            // the collected variations casts to the alternative class, so the two must agree.
            if (row.Type == MetaSceneServerDataItemType::AlternativeDecor) {
                zone.MetaSceneZoneAlternativeItemsData.push_back(
                    std::make_shared<AlternativeDecorZoneItemData>(row.ID, row.Type));
            } else {
                zone.MetaSceneZoneItemsData.push_back(std::make_shared<MetaSceneZoneItemData>(row.ID, row.Type));
            }
            added.push_back(row.ID);
        }
    }
    return added;
}

// The pointer leads into the vector of zones, so adding a zone can invalidate it.
const MetaSceneZoneData* MetaSceneData::FindZone(MetaSceneZoneName zone) const {
    const auto found = std::ranges::find(MetaSceneZonesData, zone, &MetaSceneZoneData::ZoneName);
    return found == MetaSceneZonesData.end() ? nullptr : &*found;
}

// Zones already present keep their place and missing ones go to the end, so the order of zones can
// differ between saves.
void MetaSceneData::AddMissingZones() {
    for (const MetaSceneZoneName zone : MetaSceneZoneNameUtil::Names()) {
        if (!FindZone(zone)) MetaSceneZonesData.emplace_back(zone);
    }
}

}  // namespace Tidewater

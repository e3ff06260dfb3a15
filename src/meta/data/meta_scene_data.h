// The saved record of the whole estate. Nothing is ever removed from it.
#pragma once

#include "locations/estate/decor_state.h"

namespace Tidewater {

struct MetaSceneZoneItemDataSaveFormat {
    std::string Id;
    MetaSceneZoneItemVariation itemVariation = MetaSceneZoneItemVariation::Default;
    bool IsAvailable = false;
    // "True" or "False". Older saves lack it, which means visible.
    std::string IsVisible;
    MetaSceneServerDataItemType Type = MetaSceneServerDataItemType::Decor;
};
BOOST_DESCRIBE_STRUCT(MetaSceneZoneItemDataSaveFormat, (), (Id, itemVariation, IsAvailable, IsVisible, Type))

struct AlternativeDecorZoneItemDataSaveFormat : MetaSceneZoneItemDataSaveFormat {
    int AlternativeItemVariation = 0;
    std::vector<int> CollectedVariationIndexes;
};
BOOST_DESCRIBE_STRUCT(AlternativeDecorZoneItemDataSaveFormat, (MetaSceneZoneItemDataSaveFormat),
                      (AlternativeItemVariation, CollectedVariationIndexes))

struct MetaSceneZoneDataSaveFormat {
    MetaSceneZoneName ZoneName = MetaSceneZoneName::Room1;
    std::vector<MetaSceneZoneItemDataSaveFormat> MetaSceneZoneItemsData;
    std::vector<AlternativeDecorZoneItemDataSaveFormat> MetaSceneZoneAlternativeItemsData;
};
BOOST_DESCRIBE_STRUCT(MetaSceneZoneDataSaveFormat, (),
                      (ZoneName, MetaSceneZoneItemsData, MetaSceneZoneAlternativeItemsData))

// A scene object that has no sheet row, and is only switched on and off.
struct FixedDecorData {
    std::string Id;
    bool IsVisible = false;
};
BOOST_DESCRIBE_STRUCT(FixedDecorData, (), (Id, IsVisible))

struct MetaSceneDataSaveFormat {
    std::vector<MetaSceneZoneDataSaveFormat> MetaSceneZonesData;
    std::vector<FixedDecorData> FixedDecors;
};
BOOST_DESCRIBE_STRUCT(MetaSceneDataSaveFormat, (), (MetaSceneZonesData, FixedDecors))

struct MetaSceneZoneData {
    explicit MetaSceneZoneData(MetaSceneZoneName zoneName) : ZoneName(zoneName) {}
    explicit MetaSceneZoneData(const MetaSceneZoneDataSaveFormat& saved);
    MetaSceneZoneDataSaveFormat ToSaveFormat() const;

    // The regular decors, and then the alternative ones.
    std::vector<DecorStatePtr> AllItems() const;
    DecorStatePtr FindItem(const std::string& id) const;

    MetaSceneZoneName ZoneName;
    std::vector<DecorStatePtr> MetaSceneZoneItemsData;
    std::vector<std::shared_ptr<AlternativeDecorZoneItemData>> MetaSceneZoneAlternativeItemsData;
};

struct MetaSceneData {
    MetaSceneData() { AddMissingZones(); }
    explicit MetaSceneData(const MetaSceneDataSaveFormat& saved);
    MetaSceneDataSaveFormat ToSaveFormat() const;

    // Adds the zones and decors that the record lacks, and gives the ids of the decors it added. Throws when a zone has
    // two rows of one id.
    std::vector<std::string> CheckNewIds(const std::vector<MetaSceneDecorServerData>& rows);
    const MetaSceneZoneData* FindZone(MetaSceneZoneName zone) const;

    std::vector<MetaSceneZoneData> MetaSceneZonesData;
    std::vector<FixedDecorData> FixedDecors;

private:
    void AddMissingZones();
};

}  // namespace Tidewater

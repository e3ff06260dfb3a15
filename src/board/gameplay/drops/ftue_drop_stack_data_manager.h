// A new player's first chests do not drop at random: each empties a hand-made stack of units. A stack is bound to the
// first generator of its type and level that is placed on the board, and is removed once it is empty.
#pragma once

#include "board/engine/saves/mergeable_storable_data.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

class IRemoteConfigData;

struct FTUEDropStackDataItemSaveFormat {
    std::string UnitType;
    int OneBasedUnitLevel = 0;
    std::string UniqueId;
    Tidewater::DropType DropType{};
    std::vector<ElementItemCountingServerData> DropStack;
};
BOOST_DESCRIBE_STRUCT(FTUEDropStackDataItemSaveFormat, (), (UnitType, OneBasedUnitLevel, UniqueId, DropType, DropStack))

struct FTUEDropStackDataItem {
    using SaveFormat = FTUEDropStackDataItemSaveFormat;

    FTUEDropStackDataItem() = default;
    FTUEDropStackDataItem(Tidewater::UnitType unitType, int oneBasedUnitLevel, Tidewater::DropType dropType,
                          std::vector<ElementItemCountingServerData> dropStack);
    explicit FTUEDropStackDataItem(const SaveFormat& saved);
    SaveFormat ToSaveFormat() const;

    int UnitLevel() const { return OneBasedUnitLevel - 1; }
    std::string ToString() const;

    // The generator.
    Tidewater::UnitType UnitType{};
    int OneBasedUnitLevel = 0;
    std::string UniqueId;  // Empty while unbound.
    Tidewater::DropType DropType{};
    std::vector<ElementItemCountingServerData> DropStack;
};

struct FTUEDropStackData {
    std::vector<FTUEDropStackDataItem> DropsStackData;
};
BOOST_DESCRIBE_STRUCT(FTUEDropStackData, (), (DropsStackData))

class IFTUEDropStackDataManager {
public:
    virtual ~IFTUEDropStackDataManager() = default;
    virtual const FTUEDropStackData& Data() const = 0;
    // Takes one unit out of the generator's stack: its type and zero-based level.
    virtual std::optional<std::pair<UnitType, int>> GetStackGeneratorData(const MergeableStorableData& unitData,
                                                                          DropType dropType) = 0;
    // Binds a free stack to a unit that is about to be placed, and gives it as many charges. Returns the same record.
    virtual MergeableStorableDataPtr CheckDropData(MergeableStorableDataPtr unitData) = 0;
};

class FTUEDropStackDataManager final : public BaseDataManager<FTUEDropStackData>, public IFTUEDropStackDataManager {
public:
    FTUEDropStackDataManager(IDataManager& dataManager, const IRemoteConfigData& remoteConfigData,
                             bool isNewDataNeeded);

    // Replaces all stacks by the fresh, unbound ones of the player's scenario.
    void GenerateNewData();

    const FTUEDropStackData& Data() const override { return BaseDataManager::Data(); }
    std::optional<std::pair<UnitType, int>> GetStackGeneratorData(const MergeableStorableData& unitData,
                                                                  DropType dropType) override;
    MergeableStorableDataPtr CheckDropData(MergeableStorableDataPtr unitData) override;

private:
    const IRemoteConfigData& _remoteConfigData;
};

}  // namespace Tidewater

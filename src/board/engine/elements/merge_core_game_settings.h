// Which unit types behave specially on which board: assets/settings/MergeCoreGameSettingsContainer.json.
#pragma once

#include "board/engine/elements/element_item_counting.h"

namespace Tidewater {

struct MergeCoreGameSettingsData {
    const std::string& GameName() const { return _gameName; }
    bool IsDefaultGame() const { return _gameName == kDefaultGameName; }
    // What daily tasks may ask for.
    const std::vector<UnitType>& ValidUnitTypes() const { return _validUnitTypes; }
    const std::vector<UnitType>& GeneratorDropHaveLayer() const { return _generatorDropHaveLayer; }

    bool IsGeneratorDropHaveLayer(UnitType unitType) const;
    bool IsUnitUnsaleable(UnitType unitType) const;
    // Sold without a confirmation.
    bool IsSaleableGenerator(UnitType unitType) const;
    bool IsUnitNotTakeEnergy(UnitType unitType) const;
    // Whether a merge into that zero-based level always leaves a bubble.
    bool IsConstantBubbleDrop(UnitType unitType, int level) const;
    bool IsNotWhereToFindPopup(UnitType unitType) const;
    bool IsWhatContainShowingType(UnitType unitType) const;
    bool IsStackableUnitType(UnitType unitType) const;
    bool IsIgnoreBattlePassXpDrop(UnitType unitType) const;
    bool IsShortEventItemDropIgnoreType(UnitType unitType) const;

    std::string _gameName;
    std::vector<UnitType> _validUnitTypes;
    std::vector<UnitType> _generatorDropHaveLayer;
    std::vector<UnitType> _nonSaleableUnitTypes;
    std::vector<UnitType> _saleableGeneratorTypes;
    std::vector<UnitType> _nonEnergyNeedGeneratorTypes;
    std::vector<ElementItemCountingServerData> _constantBubbleDrops;
    std::vector<UnitType> _nonWhereToFindTypes;
    std::vector<UnitType> _whatContainShowingTypes;
    std::vector<UnitType> _stackableUnitTypes;
    std::vector<UnitType> _battlePassXpIgnoreUnits;
    std::vector<UnitType> _shortEventItemIgnoreUnits;
};

struct MergeCoreGameSettingsContainer {
    static MergeCoreGameSettingsContainer Load();

    const std::vector<MergeCoreGameSettingsData>& Settings() const { return _settings; }
    std::vector<std::string> AllSettingsNames() const;
    // Throws for a game that has none.
    const MergeCoreGameSettingsData& GetSettings(std::string_view gameName) const;
    // Empty lists, and an error in the log, when the main board has none.
    const MergeCoreGameSettingsData& GetDefaultSettings() const;

    // The information popups serve every board, so a type that any game lists counts.
    bool IsUnitUnsaleable(UnitType unitType) const;
    bool IsNotWhereToFindPopup(UnitType unitType) const;
    bool IsGeneratorDropHaveLayer(UnitType unitType) const;
    bool IsUnitNotTakeEnergy(UnitType unitType) const;
    bool IsWhatContainShowingType(UnitType unitType) const;

    std::vector<MergeCoreGameSettingsData> _settings;
};

}  // namespace Tidewater

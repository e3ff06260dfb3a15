// What the testers' view of one board unit is opened with.
#pragma once

#include "board/engine/units/keystone_unit.h"
#include "ui/popups/popup_data.h"

namespace Tidewater {

class IGeneratorUnitSpeedUpManager;

struct UnitInfoDevPopupData : BasePopupData {
    UnitInfoDevPopupData() = default;
    UnitInfoDevPopupData(KeystoneUnit& unit, IGeneratorUnitSpeedUpManager& generatorUnitSpeedUpManager)
        : Unit(&unit), GeneratorUnitSpeedUpManager(&generatorUnitSpeedUpManager) {}

    // Null once the unit has left the board.
    Ref<KeystoneUnit> Unit;
    IGeneratorUnitSpeedUpManager* GeneratorUnitSpeedUpManager = nullptr;
};

}  // namespace Tidewater

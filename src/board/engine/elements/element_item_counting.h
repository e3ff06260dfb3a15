// A count of units of one kind, as tasks, rewards, offers and queues pass them around. Its level is ONE-based, unlike
// the level of a unit on the board. The records can be fields of any saved record as they are.
#pragma once

#include "board/engine/unit_type.h"
#include "core/saves/record_conversion.h"

namespace Tidewater {

struct ElementItemCountingServerDataSaveFormat {
    Tidewater::UnitType UnitType{};
    int UnitLevel = 0;  // One-based.
    int UnitCount = 0;
};
BOOST_DESCRIBE_STRUCT(ElementItemCountingServerDataSaveFormat, (), (UnitType, UnitLevel, UnitCount))

struct ElementItemCountingServerData {
    using SaveFormat = ElementItemCountingServerDataSaveFormat;

    ElementItemCountingServerData() = default;
    ElementItemCountingServerData(Tidewater::UnitType unitType, int oneBasedUnitLevel, int unitCount)
        : UnitType(unitType), OneBasedUnitLevel(oneBasedUnitLevel), UnitCount(unitCount) {}
    ElementItemCountingServerData(const SaveFormat& saved)
        : ElementItemCountingServerData(saved.UnitType, saved.UnitLevel, saved.UnitCount) {}
    SaveFormat ToSaveFormat() const { return {UnitType, OneBasedUnitLevel, UnitCount}; }

    // Zero-based, as on the board.
    int UnitLevel() const { return OneBasedUnitLevel - 1; }
    bool Matches(Tidewater::UnitType unitType, int zeroBasedLevel) const {
        return UnitType == unitType && UnitLevel() == zeroBasedLevel;
    }
    std::string ToString() const;
    std::string GetAnalyticsReportText() const;
    bool operator==(const ElementItemCountingServerData&) const = default;

    Tidewater::UnitType UnitType{};
    int OneBasedUnitLevel = 0;
    int UnitCount = 0;
};

struct ElementItemCountingCalculableData : ElementItemCountingServerData {
    using ElementItemCountingServerData::ElementItemCountingServerData;

    // The count stops at 0.
    void ChangeCount(int count);
};

using ElementItemCountingDataArray =
    ElementItemCountingBaseDataArray<ElementItemCountingServerData, ElementItemCountingServerDataSaveFormat>;
using ElementItemCountingDataArraySaveFormat = ElementItemCountingDataArray::SaveFormat;
using ElementItemCalculatingDataArray =
    ElementItemCountingBaseDataArray<ElementItemCountingCalculableData, ElementItemCountingServerDataSaveFormat>;

}  // namespace Tidewater

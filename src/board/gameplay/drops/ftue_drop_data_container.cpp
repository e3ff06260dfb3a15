/*
 * Loads the scripted drop rules from the settings and picks the entries that apply to the player's
 * present tasks.
 */
#include "board/gameplay/drops/ftue_drop_data_container.h"

#include <algorithm>

#include "platform/storage/settings.h"

namespace Tidewater {

// Reflection sees just the members listed here, so a new field has to be added to its list as
// well.
BOOST_DESCRIBE_STRUCT(FTUEGeneratorData, (),
                      (GeneratorType, DropType, GeneratorOneBasedLevel, ConditionTypes, Elements))
BOOST_DESCRIBE_STRUCT(FTUEDropData, (), (StartedTaskId, CompletedTaskId, GeneratorsData))
BOOST_DESCRIBE_STRUCT(FTUEDropDataContainer, (), (_dropsData))

bool FTUEGeneratorData::Has(FTUEGeneratingConditionType condition) const {
    return std::ranges::count(ConditionTypes, condition) > 0;
}

FTUEDropDataContainer FTUEDropDataContainer::Load() {
    return LoadSettings<FTUEDropDataContainer>(FileName);
}

std::vector<const FTUEDropData*> FTUEDropDataContainer::GetCurrentTaskDropsData(
    const std::vector<std::string>& startedIds, const std::vector<std::string>& completedIds) const {
    const auto isAmong = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::ranges::count(ids, id) > 0;
    };
    std::vector<const FTUEDropData*> current;
    for (const FTUEDropData& entry : _dropsData) {
        // A started task leaves one list for the other when completed, so both are searched. For
        // an entry from A to B, A started or completed makes it current, and B completed ends it.
        const bool hasBegun = isAmong(startedIds, entry.StartedTaskId) || isAmong(completedIds, entry.StartedTaskId);
        // The pointers lead into _dropsData and hold while it is unchanged.
        if (hasBegun && !isAmong(completedIds, entry.CompletedTaskId)) current.push_back(&entry);
    }
    return current;
}

}  // namespace Tidewater

/*
 * Prepares hand-made stacks of units, ties each to one generator by its unique id, and deals the
 * units out one at a time. CheckDropData has to see a generator first: it writes the generator's
 * id into an unbound stack, and GetStackGeneratorData then searches for exactly that id. A
 * generator that got no stack gives nullopt there. Both methods work on the list in LocalData(),
 * which the constructor loads before it may replace it with new stacks.
 */
#include "board/gameplay/drops/ftue_drop_stack_data_manager.h"

#include <algorithm>

#include "config/remote/remote_config_data.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"

namespace Tidewater {
namespace {

using enum UnitType;
// Each entry is a type, a one-based level and a count.
using Stack = std::vector<ElementItemCountingServerData>;

// Brown chests get the same stacks in every scenario and only the blue ones differ. Each addChests
// call adds one stack for level 1 and one for level 2, so None, A and B give four stacks in all
// and C gives eight. A scenario outside these four leaves just the brown pair.
std::vector<FTUEDropStackDataItem> NewStacks(AbTestScenario scenario) {
    std::vector<FTUEDropStackDataItem> stacks;
    const auto addChests = [&](UnitType chest, const Stack& firstLevel, const Stack& secondLevel) {
        stacks.emplace_back(chest, 1, DropType::DoubleClick, firstLevel);
        stacks.emplace_back(chest, 2, DropType::DoubleClick, secondLevel);
    };

    addChests(BrownChest,
              {{GardeningToolbox, 1, 4}, {PlantedBush, 1, 2}, {Energy, 1, 1}, {Drawer, 1, 2}, {BronzeCoins, 2, 1}},
              {{GardeningToolbox, 1, 8},
               {PlantedBush, 1, 5},
               {Energy, 2, 1},
               {Energy, 1, 1},
               {Drawer, 1, 4},
               {BronzeCoins, 2, 2},
               {BronzeCoins, 1, 1}});

    if (scenario == AbTestScenario::None || scenario == AbTestScenario::A) {
        const Stack stack{{BroomCabinet, 1, 2}, {BroomCabinet, 2, 3}, {Toolbox, 1, 2}, {Toolbox, 2, 3},
                          {Tree, 1, 2},         {Tree, 2, 1},         {ToyCar, 2, 3}};
        addChests(BlueChest, stack, stack);
    } else if (scenario == AbTestScenario::B) {
        const Stack stack{{BroomCabinet, 1, 1}, {BroomCabinet, 2, 4}, {ToyCar, 2, 3}, {Toolbox, 2, 3}, {Tree, 2, 2}};
        addChests(BlueChest, stack, stack);
    } else if (scenario == AbTestScenario::C) {
        const Stack first{{ToyCar, 1, 2},       {ToyCar, 2, 1}, {Tree, 1, 2},   {BroomCabinet, 1, 1},
                          {BroomCabinet, 2, 1}, {Energy, 1, 1}, {Energy, 2, 1}, {BronzeCoins, 1, 1},
                          {BronzeCoins, 2, 1},  {Toolbox, 1, 2}};
        const Stack second{{ToyCar, 1, 2},      {ToyCar, 2, 1},       {Toolbox, 1, 2},      {Toolbox, 2, 1},
                           {Energy, 2, 1},      {Energy, 3, 2},       {BronzeCoins, 1, 1},  {BronzeCoins, 2, 1},
                           {BronzeCoins, 3, 1}, {BroomCabinet, 1, 2}, {BroomCabinet, 2, 2}, {Tree, 2, 1}};
        // One stack serves one generator, so three rounds let up to three blue chests of each
        // level find a stack. In the other scenarios only the first of each level does.
        for (int i = 0; i < 3; ++i) addChests(BlueChest, first, second);
    }
    return stacks;
}

// The empty id finds an unbound stack.
auto FindStack(std::vector<FTUEDropStackDataItem>& stacks, const MergeableStorableData& generator, DropType dropType,
               std::string_view uniqueId) {
    // Equal stacks are used up in list order. Once a stack is bound its id is no longer empty, so
    // the search for an unbound one passes over it. Matches is given the zero-based level, hence
    // UnitLevel() and not the stored one-based field.
    return std::ranges::find_if(stacks, [&](const FTUEDropStackDataItem& stack) {
        return generator.Matches(stack.UnitType, stack.UnitLevel()) && stack.DropType == dropType &&
               stack.UniqueId == uniqueId;
    });
}

}  // namespace

FTUEDropStackDataItem::FTUEDropStackDataItem(Tidewater::UnitType unitType, int oneBasedUnitLevel,
                                             Tidewater::DropType dropType,
                                             std::vector<ElementItemCountingServerData> dropStack)
    : UnitType(unitType), OneBasedUnitLevel(oneBasedUnitLevel), DropType(dropType), DropStack(std::move(dropStack)) {}

FTUEDropStackDataItem::FTUEDropStackDataItem(const SaveFormat& saved)
    : FTUEDropStackDataItem(UnitTypeUtil::Parse(saved.UnitType), saved.OneBasedUnitLevel, saved.DropType,
                            saved.DropStack) {
    // The constructor called above leaves the id empty. Without this line a loaded stack would
    // count as unbound and could go to another generator.
    UniqueId = saved.UniqueId;
}

FTUEDropStackDataItemSaveFormat FTUEDropStackDataItem::ToSaveFormat() const {
    // The values fill the struct by position, so their order must follow its fields.
    return {EnumName(UnitType), OneBasedUnitLevel, UniqueId, DropType, DropStack};
}

std::string FTUEDropStackDataItem::ToString() const {
    std::string text =
        Format("UnitType {0}({1})<{2}>\nUniqueId: {3}\nDropStack\n", UnitType, OneBasedUnitLevel, DropType, UniqueId);
    for (const auto& entry : DropStack) text += entry.ToString() + "\n--- --- ---\n";
    return text;
}

FTUEDropStackDataManager::FTUEDropStackDataManager(IDataManager& dataManager, const IRemoteConfigData& remoteConfigData,
                                                   bool isNewDataNeeded)
    : BaseDataManager(dataManager, {.className = "FTUEDropStackDataManager", .oldNames = {"DropGeneratorData"}}),
      _remoteConfigData(remoteConfigData) {
    LoadData();
    if (isNewDataNeeded) GenerateNewData();
}

void FTUEDropStackDataManager::GenerateNewData() {
    // The whole list is replaced, bindings included: a generator bound earlier no longer finds a
    // stack under its id.
    LocalData().DropsStackData =
        NewStacks(_remoteConfigData.GetData(RemoteConfigDataCustomKey::FTUEDropAbScenario).GetAbScenario());
    SaveData(true);
}

// Goes through all drop types, so one generator can bind one stack for each of them. The stacks
// made above are all for DoubleClick. A unit without a matching stack comes back unchanged. The
// pointer must not be null.
MergeableStorableDataPtr FTUEDropStackDataManager::CheckDropData(MergeableStorableDataPtr unitData) {
    auto& stacks = LocalData().DropsStackData;
    for (DropType dropType : EnumValues<DropType>()) {
        const auto stack = FindStack(stacks, *unitData, dropType, "");
        if (stack == stacks.end()) continue;
        int size = 0;
        // Charges are counted in units, not entries: the first-level brown stack has five entries
        // but gives 4 + 2 + 1 + 2 + 1 = 10 charges, so that charges and stack run out together.
        for (const auto& entry : stack->DropStack) size += entry.UnitCount;
        const int oldCount = std::exchange(unitData->GetMergeableDropData(dropType).DropsCount, size);
        stack->UniqueId = unitData->UniqueId;
        DebugLogUtil.Log(Format("DropCount changed from <{0}> to <{1}>\n{2}", oldCount, size, *unitData));
        SaveData();
    }
    return unitData;
}

std::optional<std::pair<UnitType, int>> FTUEDropStackDataManager::GetStackGeneratorData(
    const MergeableStorableData& unitData, DropType dropType) {
    auto& stacks = LocalData().DropsStackData;
    const auto stack = FindStack(stacks, unitData, dropType, unitData.UniqueId);
    if (stack == stacks.end()) return std::nullopt;
    Stack& entries = stack->DropStack;
    if (entries.empty()) {
        stacks.erase(stack);
        return std::nullopt;
    }

    // Entries weigh the same, whatever their counts: a large one only lasts longer.
    const auto picked = entries.begin() + Random::Range(0, static_cast<int>(entries.size()));
    // This has to be a copy, because the erase below invalidates the picked entry and the result
    // is still built from it at the end.
    const ElementItemCountingServerData unit = *picked;
    entries.erase(picked);
    // The rest of the entry goes back with one unit less: a count of 4 returns as 3, a count of 1
    // is gone.
    if (unit.UnitCount > 1) entries.emplace_back(unit.UnitType, unit.OneBasedUnitLevel, unit.UnitCount - 1);

    DebugLogUtil.Log(Format("Left in stack: {0}", *stack));
    // Comes after the log line, which still reads the stack; from here on neither stack nor
    // entries may be used.
    if (entries.empty()) stacks.erase(stack);
    SaveData();
    return std::pair(unit.UnitType, unit.UnitLevel());
}

}  // namespace Tidewater

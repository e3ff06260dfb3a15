// Which merges leave a bubble, and what popping one costs. On the main board a bubble holds something that the player
// is short of; the remote scenario can add a chance (B), allow each reason only once (C), do both (D), or replace all
// of that by chance alone (E), which is also the rule of the event boards. Each decision is written to the log.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/gameplay/bubbles/bubbling_data_manager.h"

namespace Tidewater {

class BoardElementsData;
class IBoardDataManager;
class IRemoteConfigData;
class ITodoListDataManager;
class ITutorialManager;
struct InventoryDataItem;
struct MergeCoreGameSettingsData;
struct ToDoListTaskData;

class BubblingRules final {
public:
    static constexpr int DiscountPriceFromAd = 5;

    struct Services {
        const MergeCoreGameSettingsData& settings;
        const BoardElementsData& elements;
        const IRemoteConfigData& remoteConfig;
        const IBoardDataManager& board;
        const InventoryDataItem& inventory;
        const ITutorialManager& tutorial;
        const ITodoListDataManager& todoListData;
        const BubblingDataManager& data;
        Fn<std::vector<const ToDoListTaskData*>()> getAvailableTasks;
    };

    explicit BubblingRules(Services services) : _services(std::move(services)) {}

    bool IsFeatureActive() const;
    // For the result of a merge; empty for no bubble.
    std::vector<BubblingReason> GetGenerateBubbleReasons(const MergeableStorableData& unitData) const;
    // In crystals.
    Currency GetBubbleFinalCost(const MergeableStorableData& unitData) const;
    // How much of the unit the tasks still lack: 100 for each whole one.
    int GetUnitNeedPercentage(const MergeableStorableData& unitData) const;

private:
    class Decision;

    bool IsTaskRequiredItem(const MergeableStorableData& unitData, Decision& decision) const;
    bool IsValidGenerator(const MergeableStorableData& unitData, Decision& decision) const;
    bool IsCanBeGenerator(const MergeableStorableData& unitData, Decision& decision) const;
    bool IsValidCoin(const MergeableStorableData& unitData, Decision& decision) const;

    Services _services;
    ConsoleOutDebugLogUtil _debugLogUtil{"BubblingManager"};
};

}  // namespace Tidewater

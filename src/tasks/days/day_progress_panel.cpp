/*
 * Shows the tasks of a day as a row of items, and builds the flight of the day's final reward out
 * of the chest. Init fills the row and keeps the animation factory, so it must come before
 * PlayRewardAnimation.
 */
#include "tasks/days/day_progress_panel.h"

#include "core/commands/flow.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/days/day_reward_flight.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {

class DayProgressPanelItem final : public Component {
public:
    // The lock is for a task that is neither under way nor done. The selector is independent of
    // these states and may go with any of them.
    void Init(bool isOnProcess, bool isCompleted, bool isSelected) {
        Require("Lock").SetActive(!isOnProcess && !isCompleted);
        Require("Active").SetActive(isOnProcess);
        Require("Done").SetActive(isCompleted);
        Require("Selector").SetActive(isSelected);
        SetActive(true);
    }
};

REGISTER_COMPONENT(DayProgressPanel);
REGISTER_COMPONENT(DayProgressPanelItem);

void DayProgressPanel::Awake() {
    _items = {"Economy/DayProgressPanelItem", Require("Items")};
}

void DayProgressPanel::Init(const ITodoListDataManager& todoListData, const DayProgressDataManager& dayData,
                            CollectableItemAnimationUiFactory& animationFactory, const ToDoListTaskData& currentTask,
                            const std::vector<const ToDoListTaskData*>& dayTasks) {
    _animationFactory = animationFactory;
    SetActive(!currentTask.IsNotBelongDay);
    // Items are used again from one call to the next, and only those filled below are shown. After
    // a day of five tasks, a day of three leaves the last two hidden.
    _items.HideAll();
    if (currentTask.IsNotBelongDay) return;
    for (size_t i = 0; i < dayTasks.size(); ++i) {
        const std::string& id = dayTasks[i]->ID;
        _items.At(i).Init(todoListData.Data().IsTaskOnProcess(id), todoListData.Data().IsTaskCompleted(id),
                          id == currentTask.ID);
    }
    Require<Label>("DayText").SetText(Format(Translate("DayProgressPopup_Day"), dayData.CurrentDayNumber()));
}

CommandPtr DayProgressPanel::PlayRewardAnimation(const DayProgressItemData& dayItem) {
    constexpr float kFlightSeconds = 0.8f;
    Node& chest = Require("RewardChest");
    std::vector<CommandPtr> flights;
    // The delay comes from the number of flights already in the list, so elements leave at 0, 0.2
    // and 0.4 seconds. The money must be added after the loop, or it would push each of them back
    // by one interval.
    for (const auto& element : dayItem.DayEndRewardData.RewardData.ElementItems)
        flights.push_back(_animationFactory->GetAnimationCommand(
            element, chest, static_cast<float>(flights.size()) * kRewardFlightInterval, kFlightSeconds));
    flights.push_back(GetMoneyFlightCommand(*_animationFactory, dayItem.DayEndRewardData, chest, kFlightSeconds));
    return Parallel(flights);
}

}  // namespace Tidewater

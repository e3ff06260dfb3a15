// Where a to-do task is claimed: what it asks for, what it pays, and either the claim or the way to the board.
#pragma once

#include "guidance/tutorial_step_name.h"
#include "locations/estate/decor_state.h"
#include "tasks/items/task_item.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/blockers/blocker.h"
#include "ui/popups/popup.h"
#include "ui/widgets/view_list.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class DayProgressManager;
class IBoardDataManager;
class IElementInfoManager;
class IItemViewAssetsManager;
class IPopupManager;
class ITodoListManager;
class ITutorialManager;
class PopupRewardItem;
class TutorialStepCommand;
class TutorialStepController;

struct TaskDescriptionPopupData : BasePopupData {
    const ITodoListManager& TodoList;
    const IBoardDataManager& BoardDataManager;
    IPopupManager& PopupManager;
    const IItemViewAssetsManager& ElementViewAssetsManager;
    IElementInfoManager& ElementInfoManager;
    ITutorialManager& TutorialBaseManager;
    Ref<Tidewater::TutorialStepController> TutorialStepController;
    Tidewater::DayProgressManager& DayProgressManager;
    IHudVisibilityManager& HudVisibilityManager;
    CollectableItemAnimationUiFactory& CollectableItemAnimationFactory;
    const ToDoListTaskData& TaskData;
    Fn<CommandPtr(bool isForce)> OnTaskComplete;
    DecorPackPtr DecorInformationPack;
    bool IsInDebug = false;
    // For the opener to read after the closing.
    bool IsPlayButtonPressed = false;
};

class TaskDescriptionPopup final : public PopupWith<TaskDescriptionPopupData> {
public:
    // The opener hides these, and the popup brings them back.
    static std::vector<HudPanelType> HiddenPanels() {
        return {HudPanelType::Bottom, HudPanelType::Left, HudPanelType::Right, HudPanelType::Top};
    }

    bool IsCloseButtonActive() const override;
    bool CanComplete() const;

private:
    void Awake() override;
    void StartUp() override;
    void OnOpeningComplete() override;
    void OnClosingStarted() override;
    void Dispose() override;

    void SetPopupItemsView();
    void InitTaskItems();
    void InitRewardItems();
    Callback GetInfoAction(const ElementItemCountingServerData& element);
    void TryStartTutorial();
    // The popup has no close button: it says how it closes, while it may.
    void UpdateCloseHint();
    bool MayCloseByBackground() const;
    void TryCompleteTask();
    void CompleteTask(bool isForce);
    CommandPtr GetRewardFlightsCommand();

    ViewList<TaskItem> _taskItemsList;
    ViewList<PopupRewardItem> _rewardItemsList;
    std::shared_ptr<TutorialStepCommand> _currentTutorialStep;
    std::optional<KeystoneTutorialStepName> _tutorialStepName;
    bool _isClaimed = false;
};

struct NeedItemsForTaskPopupData : BasePopupData {
    const IItemViewAssetsManager& ElementViewAssetsManager;
    std::vector<ElementItemCountingServerData> InventoriedElements;
    Callback ConfirmAction;
};

// Asks before a claim takes units out of the inventory.
class NeedItemsForTaskPopup final : public PopupWith<NeedItemsForTaskPopupData> {
    void Awake() override;
    void StartUp() override;
    void Dispose() override { _itemsList.HideAll(); }

    ViewList<InventoriedItem> _itemsList;
};

}  // namespace Tidewater

// The daily page of the tasks popup. Tasks that can be claimed rise to the top, and claimed ones sink to the bottom.
#pragma once

#include "tasks/daily/daily_task_data_manager.h"
#include "tasks/daily/daily_tasks_progress_container.h"
#include "tasks/popup/task_base_tab.h"

namespace Tidewater {

class IElementInfoManager;
class IItemViewAssetsManager;

struct DailyTaskItemServices {
    ISoundManager& sound;
    const IBoardDataManager& board;
    const IItemViewAssetsManager& elementViews;
    IElementInfoManager& elementInfo;
    const IDailyTaskDataManager& data;
};

using DailyTaskClaimAction = Fn<void(const std::string& id, bool isForce, Vec2 screenPosition)>;

struct DailyTaskTabData final : TaskBaseTabData {
    DailyTaskTabData(bool isFeatureActive, std::string unlockDataText, const DailyTaskItemServices& services,
                     Tidewater::DailyTasksProgressContainerData progress)
        : TaskBaseTabData(isFeatureActive, std::move(unlockDataText)),
          Services(services),
          DailyTasksProgressContainerData(std::move(progress)) {}

    Tidewater::TaskTabType TaskTabType() const override { return Tidewater::TaskTabType::DailyTask; }

    DailyTaskItemServices Services;
    Tidewater::DailyTasksProgressContainerData DailyTasksProgressContainerData;
    DailyTaskClaimAction OnTaskCompletePressed;
    Callback SetTasksSeenState;
    // Shows the button that claims a task without its unit.
    bool IsQaModeActive = false;
    bool IsPlayButtonPressed = false;
};

class ElementDailyTaskItem final : public Component {
public:
    struct Setup {
        DailyTaskItemServices services;
        // Where the view waits while the list changes order.
        Node& viewContainer;
        Callback onPlay;
        DailyTaskClaimAction onComplete;
        bool canForce = false;
    };

    // It stays hidden, at the end of its list.
    void Init(const Setup& setup, const DailyTaskData& task);
    void Dispose() { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }

    const std::string& ID() const { return _task.ID; }
    // As it is now, or as last seen once its day is over.
    const DailyTaskData& TaskData() const;
    bool CanCompleted() const;

    void CheckState();
    CommandPtr ChangeVisibility(bool isVisible, float duration);
    CommandPtr ChangeContainer();
    CommandPtr ReturnToCenter();

private:
    void Awake() override { _viewLayoutBox = &Require("View"); }
    void ShowElement(std::string_view node, const ElementItemCountingServerData& element);
    void OnCompletePressed(bool isForce);

    Node* _viewLayoutBox = nullptr;
    std::optional<Setup> _setup;
    DailyTaskData _task;
    bool _isInitialized = false;
};

class DailyTaskTab final : public TaskBaseTab {
public:
    Tidewater::TaskTabType TaskTabType() const override { return Tidewater::TaskTabType::DailyTask; }
    void Init(std::shared_ptr<TaskBaseTabData> data, TaskTabHost host) override;
    void Dispose() override;
    void OnOpeningComplete() override { CheckState(); }
    void CheckState();

private:
    using Items = std::vector<ElementDailyTaskItem*>;

    void Awake() override;
    CommandPtr GetCheckListCommand();
    // The item of the task, and whether it was set up for it now.
    std::pair<ElementDailyTaskItem*, bool> ResolveItem(const DailyTaskData& task);
    CommandPtr GetRemoveCommand(ElementDailyTaskItem& item);
    CommandPtr GetMoveCommand(const Items& items, bool isUp);
    // Runs the change with every view parked, and then lets the views glide to their items.
    CommandPtr GetRearrangeCommand(const std::vector<CommandPtr>& change);

    DailyTasksProgressContainer* _dailyTasksProgressContainer = nullptr;
    Node* _tasksContent = nullptr;
    // In the order they were made. They are reused, and never destroyed.
    Items _dailyTaskListItems;
    std::shared_ptr<DailyTaskTabData> _data;
};

}  // namespace Tidewater

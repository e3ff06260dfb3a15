// The screen with a tab for the to-do list and one for the daily tasks.
#pragma once

#include "platform/render/sprite.h"
#include "tasks/popup/task_base_tab.h"
#include "ui/popups/popup.h"

namespace Tidewater {

struct TasksPopupData : BasePopupData {
    // One for each tab.
    std::vector<std::shared_ptr<TaskBaseTabData>> TabsData;
    // The tab to open, and after the closing the one that was open.
    TaskTabType CurrentTab = TaskTabType::DailyTask;
};

class TaskTabButton final : public Component {
public:
    // A locked one shows the text in place of its title, and ignores presses.
    void Init(const IUpdatingValue<Tidewater::TaskTabType>& currentTabType, Callback onPressed, bool isFeatureActive,
              std::string unlockText);
    void Dispose();
    Tidewater::TaskTabType TaskTabType() const { return _taskTabType; }

private:
    void Load(const Json& properties) override;
    void OnTabTypeChanged();

    Sprite _enabledSprite;
    Sprite _disabledSprite;
    Sprite _blockedSprite;
    Tidewater::TaskTabType _taskTabType{};
    const IUpdatingValue<Tidewater::TaskTabType>* _currentTabType = nullptr;
    bool _isFeatureActive = false;
};

class TasksPopup final : public PopupWith<TasksPopupData> {
    void Awake() override;
    void StartUp() override;
    void OnOpeningComplete() override;
    void OnClosingStarted() override;
    void Dispose() override;

    const std::shared_ptr<TaskBaseTabData>& GetTabData(TaskTabType tab) const;
    void OnTabPressed(TaskTabType tab);
    void CheckTabs();
    // Tasks come and go while it is open, so the frame follows its page each frame.
    void LateUpdate() override { FitFrameToThePage(); }
    // The daily page fills the frame as the template has it. A short to-do list ends the frame below its last task,
    // rather than leave an empty panel under it; a long one scrolls in the frame's full height.
    void FitFrameToThePage();

    std::vector<TaskTabButton*> _tabButtons;
    std::vector<TaskBaseTab*> _tabs;
    UpdatingValue<TaskTabType> _currentTab;
    float _fullFrameHeight = 0;
};

}  // namespace Tidewater

/*
 * Shows the pages of the tasks popup with their tab buttons, and sizes the frame to the page on
 * view. One value, _currentTab, ties them together: a press changes it, and the buttons, the pages
 * and the popup react through their subscriptions. StartUp takes the starting tab from the popup's
 * data before anyone subscribes, OnClosingStarted writes the last tab back, and Dispose ends the
 * subscriptions, so that a later StartUp does not add second ones.
 */
#include "tasks/popup/tasks_popup.h"

#include "platform/render/image.h"
#include "platform/render/sprite_json.h"
#include "platform/runtime/format.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "tasks/daily/daily_task_data_manager.h"
#include "tasks/daily/daily_task_generator.h"
#include "tasks/daily/daily_task_manager.h"
#include "tasks/daily/daily_task_tab.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {

REGISTER_COMPONENT(TaskTabButton);
namespace {

// Past the level that unlocks the daily tasks, with the day's first six set, as the board's button opens it; or before
// that level, with the daily tab saying when it opens.
TasksPopupData TasksSample(PopupSample& game, TaskTabType tab, bool dailyOpen = true) {
    auto& dailyData = game.Get<DailyTaskDataManager>();
    if (!dailyData.Data().IsUnlocked) dailyData.UnlockSystem(DailyTaskStackGeneratorManager::GetTasks());
    const auto daily =
        std::dynamic_pointer_cast<DailyTaskTabData>(game.Get<IDailyTaskManager>().GetTaskTabData(true).data);
    // IsFeatureActive is const, so showing the tab locked takes a new record; the two handlers are
    // not constructor arguments and are carried over one by one.
    auto shown = std::make_shared<DailyTaskTabData>(dailyOpen, dailyOpen ? "" : daily->UnlockDataText, daily->Services,
                                                    daily->DailyTasksProgressContainerData);
    shown->OnTaskCompletePressed = daily->OnTaskCompletePressed;
    shown->SetTasksSeenState = daily->SetTasksSeenState;
    return TasksPopupData{.TabsData = {game.Get<ITodoListManager>().GetTaskTabData(true).data, shown},
                          .CurrentTab = tab};
}

}  // namespace

REGISTER_POPUP(TasksPopup, [](PopupSample& game) { return TasksSample(game, TaskTabType::DailyTask); });
REGISTER_POPUP_STATE(TasksPopup, ToDo, [](PopupSample& game) { return TasksSample(game, TaskTabType::ToDoTask); });
REGISTER_POPUP_STATE(TasksPopup, DailyLocked,
                     [](PopupSample& game) { return TasksSample(game, TaskTabType::ToDoTask, false); });

void TaskTabButton::Load(const Json& properties) {
    ReadProperty(properties, "tab", _taskTabType);
    ReadProperty(properties, "enabledSprite", _enabledSprite);
    ReadProperty(properties, "disabledSprite", _disabledSprite);
    ReadProperty(properties, "blockedSprite", _blockedSprite);
}

void TaskTabButton::Init(const IUpdatingValue<Tidewater::TaskTabType>& currentTabType, Callback onPressed,
                         bool isFeatureActive, std::string unlockText) {
    _currentTabType = &currentTabType;
    _isFeatureActive = isFeatureActive;
    currentTabType.Subscribe(Bind(&TaskTabButton::OnTabTypeChanged));
    // Needs _currentTabType and _isFeatureActive, both set above, and gives the button its look
    // before the first switch.
    OnTabTypeChanged();
    Require<Label>("UnlockText").SetText(std::move(unlockText));
    Require<Button>().SetOnClick(isFeatureActive ? std::move(onPressed) : Callback());
}

void TaskTabButton::Dispose() {
    if (_currentTabType) _currentTabType->UnsubscribeAll(*this);
}

void TaskTabButton::OnTabTypeChanged() {
    const bool isCurrent = _currentTabType->Value() == _taskTabType;
    // Being current wins over being locked: a locked tab has the blocked sprite only while another
    // tab is open. The texts below depend on the lock alone.
    Require<Image>().SetSprite(isCurrent ? _enabledSprite : _isFeatureActive ? _disabledSprite : _blockedSprite);
    Require("TabText").SetActive(_isFeatureActive);
    Require("UnlockText").SetActive(!_isFeatureActive);
}

void TasksPopup::Awake() {
    _tabButtons = GetNode().GetComponentsInChildren<TaskTabButton>();
    _tabs = GetNode().GetComponentsInChildren<TaskBaseTab>();
}

void TasksPopup::StartUp() {
    _currentTab = Data().CurrentTab;
    for (TaskTabButton* button : _tabButtons) {
        const TaskTabType tab = button->TaskTabType();
        // GetTabData throws when there is no record, so every button and page in the popup's node
        // needs an entry in TabsData.
        const TaskBaseTabData& data = *GetTabData(tab);
        button->Init(_currentTab, Bind([this, tab] { OnTabPressed(tab); }), data.IsFeatureActive,
                     Format(Translate("TasksPopup_UnlockTitle"), data.UnlockDataText));
    }
    for (TaskBaseTab* tab : _tabs) {
        tab->Init(GetTabData(tab->TaskTabType()),
                  {_currentTab, Bind(&Popup::Close), Bind(&Popup::SetUIBlockerVisibility)});
    }
    _currentTab.Subscribe(Bind(&TasksPopup::CheckTabs));
    // Before it opens, which places a tall frame under the HUD's counters by the height that it has then: not the
    // height that the page of its last showing gave it.
    RebuildLayout(GetNode());
    // Reads sizes, so it must follow the page Init calls, which show the right page, and the
    // layout pass above.
    FitFrameToThePage();
}

const std::shared_ptr<TaskBaseTabData>& TasksPopup::GetTabData(TaskTabType tab) const {
    for (const auto& data : Data().TabsData) {
        if (data->TaskTabType() == tab) return data;
    }
    throw std::invalid_argument("No data for the tab " + EnumName(tab));
}

void TasksPopup::OnTabPressed(TaskTabType tab) {
    PlayClickSound();
    // A press on the open tab clicks but changes nothing.
    if (_currentTab.Value() != tab) _currentTab = tab;
}

void TasksPopup::CheckTabs() {
    for (TaskBaseTab* tab : _tabs) tab->OnOpeningComplete();
}

void TasksPopup::OnOpeningComplete() {
    Popup::OnOpeningComplete();
    CheckTabs();
}

void TasksPopup::FitFrameToThePage() {
    // Below the last row, as much room as between the rows.
    constexpr float kRoomUnderTheList = 24;
    Node& frame = PopupContent();
    // Taken once, on the first run, before this method has shrunk the frame; a later reading could
    // give the shortened height and the frame could not grow back.
    if (_fullFrameHeight <= 0) _fullFrameHeight = frame.Size().y;
    float height = _fullFrameHeight;
    if (_currentTab.Value() == TaskTabType::ToDoTask) {
        const Node& page = Require("ToDoTab");
        const Node& empty = page.Require("Empty");
        // What stands over and under the page, which follows the frame's height.
        const float rims = frame.Size().y - page.Size().y;
        // With no list to measure, the bottom edge of "Empty" counts: its centre at y = -150 and a
        // height of 100 give 150 + 50 = 200.
        const float used = empty.IsActiveSelf() ? -empty.AnchoredPosition().y + empty.Size().y / 2
                                                : page.Require("List/Content").Size().y;
        // With a full height of 1200, a frame of 1200, a page of 1000 and a list of 400, this is
        // 200 + 400 + 24 = 624. On the next frame the page is 424 high, so the rims are still 200
        // and the height stays at 624. A list of 1100 would need 1324 and is held to 1200.
        height = std::min(_fullFrameHeight, rims + used + kRoomUnderTheList);
    }
    if (frame.Size().y != height) frame.SetSize({frame.Size().x, height});
}

void TasksPopup::OnClosingStarted() {
    // The complete callback set by TasksManager reads this field to choose whose onClosed runs, so
    // it must hold the last tab by the time the popup completes.
    Data().CurrentTab = _currentTab.Value();
    Popup::OnClosingStarted();
    for (TaskBaseTab* tab : _tabs) tab->OnClosingStarted();
}

void TasksPopup::Dispose() {
    for (TaskTabButton* button : _tabButtons) button->Dispose();
    _currentTab.UnsubscribeAll(*this);
    for (TaskBaseTab* tab : _tabs) tab->Dispose();
}

}  // namespace Tidewater

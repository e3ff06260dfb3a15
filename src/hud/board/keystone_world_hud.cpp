#include "hud/board/keystone_world_hud.h"

#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/units/keystone_unit.h"
#include "config/remote/experiments_manager.h"
#include "core/view/layout_box.h"
#include "economy/inventory/inventory_button.h"
#include "economy/inventory/inventory_manager.h"
#include "economy/market/combined_market_manager.h"
#include "hud/board/unit_queue_button.h"
#include "hud/info_banner/element_info_banner.h"
#include "hud/widgets/narrow_screen_scaler.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "platform/widgets/layout.h"
#include "tasks/daily/daily_task_button.h"
#include "tasks/daily/daily_task_data_manager.h"
#include "tasks/daily/daily_task_manager.h"
#include "tasks/tasks_manager.h"
#include "tasks/todo/to_do_list_hud_panel.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/buttons/button_with_properties.h"
#include "ui/buttons/click.h"

namespace Tidewater {

namespace {
// Until it is done, there is nothing to go home to.
constexpr const char* kBackButtonTaskId = "5";

constexpr float kBottomRowHeight = 188;
constexpr float kBottomRowLift = 10;
constexpr float kTopRowDrop = 268;
// Of the height that a narrow screen has over a 9:16 one: the banner grows into some, both rows move towards the
// board by some, and the rest is left between the rows and the board.
constexpr float kBottomRowShare = 0.13f;
constexpr float kBottomRowLiftShare = 0.1f;
constexpr float kTopRowDropShare = 0.22f;
constexpr float kUsualHeight = 1920;
// From the banner to the edge of its row, with and without a button between them.
constexpr float kBesideButton = 176;
constexpr float kBesideEdge = 20;
}  // namespace

REGISTER_COMPONENT(KeystoneWorldHud);

void KeystoneWorldHud::FollowCamera() {
    const Affine screenToWorld = Camera::MainView().Inverse();
    const Vec2 pixels(Screen::Size());
    const Vec2 size = pixels / Canvas::ScaleFactor();
    const Vec2 centre = screenToWorld.Apply(pixels / 2.f);
    const float scale =
        screenToWorld.y.y * Canvas::ScaleFactor() / (GetNode().Parent() ? GetNode().Parent()->WorldScale().y : 1);

    Node& node = GetNode();
    if (node.SizeDelta() == size && node.LocalScale().y == scale && Vec2(node.Position()) == centre) return;
    node.SetSizeDelta(size);
    node.SetLocalScale(scale);
    node.SetPosition(centre);
    Require<NarrowScreenScaler>("Scaled").Fit();
    FitBottomRow();
}

// The banner takes the place of a button that is not there yet. A screen taller than 9:16 gives its extra height to
// space: the banner grows into some, so that a long description keeps its size, and the rows come closer to the board,
// which is as wide as the screen and can grow no taller.
void KeystoneWorldHud::FitBottomRow() {
    Node& row = Require("BottomRow");
    const float spareHeight = std::max(0.f, Require("Scaled").Size().y - kUsualHeight);
    row.SetSizeDelta({row.SizeDelta().x, kBottomRowHeight + spareHeight * kBottomRowShare});
    row.SetAnchoredPosition({row.AnchoredPosition().x, kBottomRowLift + spareHeight * kBottomRowLiftShare});
    Node& top = Require("TopRow");
    top.SetAnchoredPosition({top.AnchoredPosition().x, -kTopRowDrop - spareHeight * kTopRowDropShare});

    const auto beside = [](const Button& button) { return button.IsActiveSelf() ? kBesideButton : kBesideEdge; };
    CustomLayoutBoxExtensions::SetOffset(
        row.Require("ElementInfoBannerBottom"),
        {.left = beside(row.Require<Button>("InventoryButton/InnerButton")), .right = beside(BackButton())});
}

bool KeystoneWorldHud::IsMainBoard() const {
    return !_services || _services->settings.IsDefaultGame();
}

ElementInfoBanner& KeystoneWorldHud::ElementInfoBanner() const {
    return Require<Tidewater::ElementInfoBanner>(IsMainBoard() ? "ElementInfoBannerBottom" : "ElementInfoBannerTop");
}

UnitQueueButton& KeystoneWorldHud::UnitQueueButton() const {
    return Require<Tidewater::UnitQueueButton>(IsMainBoard() ? "UnitQueueButtonTop" : "UnitQueueButtonBottom");
}

InventoryButton& KeystoneWorldHud::InventoryButton() const {
    return Require<Tidewater::InventoryButton>("InventoryButton");
}

ToDoListHudPanel& KeystoneWorldHud::TodoListPanel() const {
    return Require<ToDoListHudPanel>("ToDoListHudPanel");
}

DailyTaskButton& KeystoneWorldHud::DailyTaskButton() const {
    return Require<Tidewater::DailyTaskButton>("DailyTaskButton");
}

Button& KeystoneWorldHud::BackButton() const {
    return Require<Button>("BackButton");
}

ButtonWithProperties& KeystoneWorldHud::MarketButton() const {
    return Require<ButtonWithProperties>("MarketButton");
}

void KeystoneWorldHud::Init(Services services) {
    _services.emplace(std::move(services));
    FollowCamera();
    InitInventoryButton();
    BindClick(BackButton(), _services->sound, _services->onBackPressed);
    InitMarketButton();
    for (const char* name :
         {"UnitQueueButtonTop", "UnitQueueButtonBottom", "ElementInfoBannerTop", "ElementInfoBannerBottom"}) {
        Require(name).SetActive(false);
    }
    Require("BannerMargin").SetActive(!IsMainBoard());
    InitTasks();
    if (IsMainBoard()) _services->initShortEventPanel(ShortEventPanelButton());
    if (IsMainBoard()) _services->initPassPanel(BattlePassProgressPanel());
    _services->initPlainEventViews(Require("PlainEventButton"),
                                   IsMainBoard() ? &Require("PlainEventTasksPanel") : nullptr);
    if (_services->initEventButton) _services->initEventButton(PermanentEventGameplayButton());
    _services->flashSaleData.IsPopupOpenedAfterReset().Subscribe(Bind(&KeystoneWorldHud::SetMarketNotificationState));
    SetMarketNotificationState();
    _services->experiments.IsFTUEExperimentActive().Subscribe(Bind(&KeystoneWorldHud::SetBackButtonVisibility));
    SetBackButtonVisibility();
}

void KeystoneWorldHud::Dispose() {
    if (!_services) return;
    _services->disposePassPanel(BattlePassProgressPanel());
    _services->disposePlainEventViews(Require("PlainEventButton"),
                                      IsMainBoard() ? &Require("PlainEventTasksPanel") : nullptr);
    UnitQueueButton().Dispose();
    if (_services->disposeEventButton) _services->disposeEventButton(PermanentEventGameplayButton());
    if (IsMainBoard()) {
        _services->disposeShortEventPanel(ShortEventPanelButton());
        TodoListPanel().Dispose();
        const DailyTaskManager& dailyTasks = _services->dailyTasks;
        dailyTasks.IsFeatureActive().UnsubscribeAll(*this);
        dailyTasks.DataManager().OnTasksRegenerated().UnsubscribeAll(*this);
        dailyTasks.DataManager().OnAnyTaskCompleted().UnsubscribeAll(*this);
    }
    _services->experiments.IsFTUEExperimentActive().UnsubscribeAll(*this);
    _services->flashSaleData.IsPopupOpenedAfterReset().UnsubscribeAll(*this);
}

void KeystoneWorldHud::InitInventoryButton() {
    const auto store = [this](Draggable& dropped) {
        auto* unit = dynamic_cast<KeystoneUnit*>(&dropped);
        if (!unit || !InventoryButton().CanMoveToInventory()) return;
        if (!_services->inventory.TryAddUnit(*unit)) return unit->ResetPos(true);
        InventoryButton().PlayDropInAnimation();
        _services->returnUnit(*unit);
    };
    InventoryButton().Init({
        .isUnitDragged = _services->isUnitDragged,
        .setMergeEnableState = _services->setMergeEnableState,
        .onInventoryPressed = _services->onInventoryPressed,
        .dropAction = Bind(store),
        .isInventoryFeatureActive = Bind([this] { return _services->isInventoryFeatureActive() && IsMainBoard(); }),
    });
}

void KeystoneWorldHud::InitMarketButton() {
    MarketButton().SetActive(_services->combinedMarket.IsFeatureActive().Value());
    BindClick(MarketButton().InnerButton(), _services->sound, Bind([this] {
                  if (!IsMainBoard()) return _services->showEventMarket();
                  _services->combinedMarket.ShowCombinedMarketPopup({}, true, true);
                  SetMarketNotificationState();
              }));
}

void KeystoneWorldHud::InitTasks() {
    if (!IsMainBoard()) {
        TodoListPanel().SetActive(false);
        DailyTaskButton().Dispose();
        return;
    }
    const Services& s = *_services;
    DailyTaskButton().Init(WithClick(*this, s.sound, Bind([this] {
        if (!_services->dailyTasks.IsFeatureActive().Value()) return;
        _services->tasks.ShowTasksPopup(TaskTabType::ToDoTask, true);
        UpdateDailyTaskNotification();
    })));
    TodoListPanel().Init({s.sound, s.todoList, s.itemViews, s.elementInfo, s.experiments.IsFTUEExperimentActive()},
                         s.targetTaskID);

    s.dailyTasks.IsFeatureActive().Subscribe(Bind([this] { UpdateDailyTaskVisibility(true); }));
    s.dailyTasks.DataManager().OnTasksRegenerated().Subscribe(Bind(&KeystoneWorldHud::UpdateTaskElementsView));
    s.dailyTasks.DataManager().OnAnyTaskCompleted().Subscribe(Bind(&KeystoneWorldHud::UpdateTaskElementsView));
    UpdateDailyTaskVisibility(false);
    UpdateDailyTaskNotification();
}

void KeystoneWorldHud::UpdateDailyTaskVisibility(bool hasAnimation) {
    const DailyTaskManager& dailyTasks = _services->dailyTasks;
    DailyTaskButton().SetView(dailyTasks.IsFeatureActive().Value(), hasAnimation, dailyTasks.UnlockProgressLevel());
}

void KeystoneWorldHud::UpdateDailyTaskNotification() {
    NotificationUiComponent& badge = DailyTaskButton().NotificationUiComponent();
    const bool isOn = _services->dailyTasks.HasAnyValidForClaim();
    if (isOn && !badge.GetNotificationState()) _services->sound.PlaySfx(SfxText::ToDoNotification);
    badge.SetNotificationState(isOn);
}

void KeystoneWorldHud::SetInfoBannerVisibility(bool state) {
    ElementInfoBanner().SetActive(state);
}

void KeystoneWorldHud::UpdateTaskElementsView() {
    if (!_services || !IsMainBoard()) return;
    _services->updatePlainEventTasks(Require("PlainEventTasksPanel"));
    UpdateDailyTaskNotification();
    TodoListPanel().UpdateItemsView();
}

void KeystoneWorldHud::SetMarketNotificationState() {
    // The badge tells of new flash-sale items, which only the main board's shop sells.
    MarketButton().NotificationUiComponent().SetNotificationState(
        IsMainBoard() && !_services->flashSaleData.IsPopupOpenedAfterReset().Value());
}

void KeystoneWorldHud::SetBackButtonVisibility() {
    BackButton().SetActive(!_services->experiments.IsFTUEExperimentActive().Value() &&
                           _services->todoList.IsTaskCompleted(kBackButtonTaskId));
    FitBottomRow();
}

}  // namespace Tidewater

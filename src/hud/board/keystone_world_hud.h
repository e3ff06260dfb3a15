// The board's own HUD, template "Hud/KeystoneWorldHud": the row of tasks above the board, and the inventory, the info
// banner and the way home below it. It covers the screen but is drawn in the world, so that a dragged unit passes
// over it.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Tidewater {

class ButtonWithProperties;
class DailyTaskButton;
class DailyTaskManager;
class ElementInfoBanner;
class ExperimentsManager;
class ICombinedMarketManager;
class IElementInfoManager;
class IFlashSaleDataManager;
class IItemViewAssetsManager;
class ISoundManager;
class InventoryButton;
class InventoryManager;
class KeystoneUnit;
class TasksManager;
class ToDoListHudPanel;
class TodoListManager;
class UnitQueueButton;
struct MergeCoreGameSettingsData;

class KeystoneWorldHud final : public Component {
public:
    struct Services {
        const MergeCoreGameSettingsData& settings;
        ISoundManager& sound;
        InventoryManager& inventory;
        DailyTaskManager& dailyTasks;
        TasksManager& tasks;
        ICombinedMarketManager& combinedMarket;
        IFlashSaleDataManager& flashSaleData;
        TodoListManager& todoList;
        IItemViewAssetsManager& itemViews;
        IElementInfoManager& elementInfo;
        ExperimentsManager& experiments;
        // The to-do task that this visit to the board is for.
        std::string targetTaskID;
        Fn<bool()> isUnitDragged;
        Fn<void(bool)> setMergeEnableState;
        // Takes a stored unit off the board.
        Fn<void(KeystoneUnit&)> returnUnit;
        Callback onInventoryPressed;
        Callback onBackPressed;
        Fn<bool()> isInventoryFeatureActive;
        // An event's board has a shop of its own.
        Callback showEventMarket;
        // Set up and let go of the permanent event's button, which stays hidden on the main board.
        Fn<void(Node&)> initEventButton;
        Fn<void(Node&)> disposeEventButton;
        // The short event's panel and the pass's panel, which only the main board shows.
        Fn<void(Node&)> initShortEventPanel;
        Fn<void(Node&)> disposeShortEventPanel;
        Fn<void(Node&)> initPassPanel;
        Fn<void(Node&)> disposePassPanel;
        // The plain event's button, and its tasks' panel, which only the main board has.
        Fn<void(Node& button, Node* tasksPanel)> initPlainEventViews;
        Fn<void(Node& button, Node* tasksPanel)> disposePlainEventViews;
        Fn<void(Node& tasksPanel)> updatePlainEventTasks;
    };

    // Leaves the info banner and the queue button hidden, for their owners to initialise.
    void Init(Services services);
    void Dispose();
    void SetInfoBannerVisibility(bool state);
    // After any change of the units on the board.
    void UpdateTaskElementsView();

    // The main board has its banner at the bottom and its queue at the top; an event's board the reverse.
    Tidewater::ElementInfoBanner& ElementInfoBanner() const;
    Tidewater::UnitQueueButton& UnitQueueButton() const;
    Tidewater::InventoryButton& InventoryButton() const;
    ToDoListHudPanel& TodoListPanel() const;
    Button& BackButton() const;
    Node& PermanentEventGameplayButton() const { return Require("PermanentEventGameplayButton"); }
    Node& BattlePassProgressPanel() const { return Require("BattlePassProgressPanel"); }
    Node& ShortEventPanelButton() const { return Require("ShortEventPanelButton"); }

private:
    void OnEnable() override { FollowCamera(); }
    void LateUpdate() override { FollowCamera(); }
    void FollowCamera();
    void FitBottomRow();
    bool IsMainBoard() const;
    void InitInventoryButton();
    void InitMarketButton();
    void InitTasks();
    void SetMarketNotificationState();
    void SetBackButtonVisibility();
    void UpdateDailyTaskVisibility(bool hasAnimation);
    void UpdateDailyTaskNotification();
    ButtonWithProperties& MarketButton() const;
    Tidewater::DailyTaskButton& DailyTaskButton() const;

    std::optional<Services> _services;
};

}  // namespace Tidewater

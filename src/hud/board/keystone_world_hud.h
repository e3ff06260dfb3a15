// The board's own HUD, template "Hud/KeystoneWorldHud": the row of tasks above the board, and the inventory, the info
// banner and the way home below it. It covers the screen but is drawn in the world, so that a dragged unit passes
// over it.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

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

enum class TutorialHintBannerPosition;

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
        // The board's tray in the world as the screen frames it, and the band of the world, from its top to its bottom,
        // that the board is to keep within, clear of the rows.
        Fn<Rect()> boardBox;
        Fn<void(const Rect& room)> keepBoardWithin;
    };

    // Leaves the info banner and the queue button hidden, for their owners to initialise.
    void Init(Services services);
    void Dispose();
    void SetInfoBannerVisibility(bool state);
    // The task row and the side buttons, which leave the screen to a board that opens over this one.
    void SetTaskRowVisibility(bool state);
    // The bar under the board, faded in 0.25 s, its room kept.
    void SetBottomRowVisibility(bool state);
    // After any change of the units on the board.
    void UpdateTaskElementsView();
    // On the screen, the room of a hint on a board: at the bottom, the bottom row's between the buttons that show
    // there, where it stands in for the main board's info banner or an event's name; at the top, the room that a tall
    // screen leaves between the counters and the task row, or else the task row's own. Empty elsewhere.
    Rect HintRoom(TutorialHintBannerPosition position) const;
    // A hint at the top that takes the task row's own room stands in for the row, which fades out under it while it
    // shows, as the info banner makes way for one at the bottom.
    void MakeWayForHint(TutorialHintBannerPosition position, bool isTaken);

    // The main board has its banner at the bottom and its queue at the top; an event's board the reverse.
    Tidewater::ElementInfoBanner& ElementInfoBanner() const;
    Tidewater::UnitQueueButton& UnitQueueButton() const;
    Tidewater::InventoryButton& InventoryButton() const;
    ToDoListHudPanel& TodoListPanel() const;
    Button& BackButton() const;
    Node& PermanentEventGameplayButton() const { return Require("PermanentEventGameplayButton"); }
    Node& BattlePassProgressPanel() const { return Require("BattlePassProgressPanel"); }
    Node& ShortEventPanelButton() const { return Require("ShortEventPanelButton"); }

    // The shop's button and the live features', which stand wherever there is room for them.
    static constexpr size_t kSideButtonCount = 5;

private:
    // Whether a tall screen leaves a hint at the top a room of its own above the task row.
    bool HasHintRoomAboveTheRow() const;
    void ShowTopRow(float seconds);

    TweenHandle _bottomRowFade;
    TweenHandle _topRowFade;
    bool _isTaskRowShown = true;
    bool _isTopRowUnderHint = false;
    struct Arrangement {
        Vec2 size{0};
        Vec2 origin{0};
        Vec2 scale{0};
        Rect board;
        std::array<bool, kSideButtonCount> shown{};
        std::array<bool, kSideButtonCount> reserved{};
        bool operator==(const Arrangement&) const = default;
    };

    void OnEnable() override { FollowCamera(); }
    void LateUpdate() override {
        FollowCamera();
        FollowTheQueue();
        ArrangeSideButtons();
    }
    void FollowCamera();
    void FitBottomRow();
    void PlaceTopRow();
    // How far a taller screen brings the row of tasks down towards the board.
    float TopRowDrop() const;
    void FollowTheQueue();
    // The side buttons of the live features and of the shop stand in the row of tasks while the tasks keep room
    // enough; else in columns beside the board where the screen is wide enough, and else in a second row beneath, and
    // the board keeps clear of them all.
    void ArrangeSideButtons();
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
    std::optional<Arrangement> _arranged;
    // What the side buttons' lines under the row of tasks take of the screen's height.
    float _underRowHeight = 0;
    // The side buttons whose room the board leaves on this visit.
    std::array<bool, kSideButtonCount> _reserved{};
    // The row's children in the template's order, for a button to come back to its place.
    std::vector<Node*> _rowOrder;
    std::array<Node*, kSideButtonCount> _sideButtons{};
    Node* _safe = nullptr;
    Node* _queueSlot = nullptr;
    Node* _bottomQueue = nullptr;
};

}  // namespace Tidewater

// What a board is given: the managers that live for the whole run, and what its location adds for one visit.
#pragma once

#include <string>

#include "board/engine/unit_type.h"
#include "core/events/updating_value.h"
#include "locations/game_location.h"
#include "platform/runtime/math.h"

namespace Tidewater {

class BoardDataManagersContainer;
class BoardElementUnitsManager;
class BoardElementsData;
class BoardStartingStateData;
class CameraController;
class CharacterStateDataManager;
class CollectableItemAnimationUiFactory;
class CustomProgressManager;
class DailyTaskManager;
class DayProgressManager;
class ExperimentsManager;
class GameplayProgressReportDataManager;
class HapticFeedbackManager;
class HudManager;
class IAnalyticsManager;
class IBattlePassManager;
class ICombinedMarketManager;
class ICurrenciesManager;
class IDataManager;
class IElementInfoManager;
class IEnergyManager;
class IFlashSaleDataManager;
class IFlashSaleEventManager;
class IItemViewAssetsManager;
class IKeystoneLastUnlockedElementsDataManager;
class IMonetizationManager;
class INotEnoughFundsManager;
class INotificationRequestManager;
class IPermanentEventExtraManager;
class IPermanentEventManager;
class IPlainEventManager;
class IPopupManager;
class IRemoteConfigData;
class IShortEventManager;
class ISoundManager;
class IUnitsQueueExtraManager;
class IVibrationManager;
class InventoryDataManager;
class KeystoneTutorialBaseManager;
class RetentionDataManager;
class TasksManager;
class ToDoStarItemsManager;
class TodoListManager;
class UiElementsContainer;
struct MergeCoreGameSettingsData;
struct MergeCoreLocationData;

struct BoardServices {
    // The basics.
    IDataManager& store;
    const IRemoteConfigData& remoteConfig;
    ISoundManager& sound;
    IVibrationManager& vibration;
    IPopupManager& popups;
    CameraController& camera;
    HudManager& hud;
    ILocationChangeBaseManager& locations;
    IAnalyticsManager& analytics;
    RetentionDataManager& retention;
    GameplayProgressReportDataManager& progressReport;
    ExperimentsManager& experiments;

    // Units.
    BoardDataManagersContainer& boards;
    BoardElementUnitsManager& boardElementUnits;
    IUnitsQueueExtraManager& unitsQueue;
    IKeystoneLastUnlockedElementsDataManager& lastUnlockedElements;
    IItemViewAssetsManager& itemViews;
    IElementInfoManager& elementInfo;
    const HapticFeedbackManager& hapticFeedback;

    // The economy.
    ICurrenciesManager& currencies;
    INotEnoughFundsManager& notEnoughFunds;
    IEnergyManager& energy;
    CustomProgressManager& progress;
    InventoryDataManager& inventoryData;
    CollectableItemAnimationUiFactory& rewardFactory;

    // Tasks, and those who teach them.
    TodoListManager& todoList;
    // The estate's stars. The tutorials of the board share their services with those of the estate, which point at
    // them.
    ToDoStarItemsManager& stars;
    DailyTaskManager& dailyTasks;
    TasksManager& tasks;
    DayProgressManager& dayProgress;
    KeystoneTutorialBaseManager& tutorial;
    const CharacterStateDataManager& charactersState;

    // Shops, passes and events.
    IMonetizationManager& monetization;
    ICombinedMarketManager& combinedMarket;
    IFlashSaleDataManager& flashSaleData;
    IFlashSaleEventManager& flashSaleEvent;
    IBattlePassManager& battlePass;
    IPermanentEventManager& permanentEvent;
    IPermanentEventExtraManager& permanentEventExtra;
    IPlainEventManager& plainEvent;
    IShortEventManager& shortEvent;
    INotificationRequestManager& notificationRequest;
    // While a story's chat or scene plays.
    const IUpdatingValue<bool>& isStoryRunning;
    // The developer panel's switch of the banner's developer buttons; none leaves them hidden.
    const IUpdatingValue<bool>* isDevButtonsVisible = nullptr;
};

struct BoardVisit {
    std::shared_ptr<MergeCoreLocationData> locationData;
    const MergeCoreGameSettingsData& settings;
    const BoardElementsData& elements;
    const BoardStartingStateData& startingState;
    UiElementsContainer& uiElements;
    // Where a reward lands on the screen.
    Fn<Vec2(UnitType)> getUiFlyingTargetPosition;
    Callback onBackPressed;
    // The board's tray in the world as the screen frames it, and what keeps it between two heights of the world.
    Fn<Rect()> boardBox;
    Fn<void(const Rect& room)> keepBoardWithin;
};

}  // namespace Tidewater

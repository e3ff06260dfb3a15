// The short event's own board, which opens over whatever location is shown, like a popup, and shares that location's
// input. The board is made at its first opening and then only hidden; its units and its queue are kept under the game
// name "ShortEvent".
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "events/short_event_manager.h"
#include "locations/game_location.h"

namespace Platform {
class Button;
class Image;
class Label;
class Node;
class Animator;
}  // namespace Platform

namespace Tidewater {

class BoardDataManagersContainer;
class BoardElementsData;
class CameraController;
class CustomProgressManager;
class ExperimentsManager;
class HapticFeedbackManager;
class HudManager;
class ICombinedMarketManager;
class ICurrenciesManager;
class IEnergyManager;
class IItemViewAssetsManager;
class IKeystoneLastUnlockedElementsDataManager;
class ILocationChangeManager;
class ISoundManager;
class IVibrationManager;
class KeystoneTutorialBaseManager;
class ShortEventActivationManager;
class ShortEventAssetsDataContainer;
class ShortEventGameplayController;
class ShortEventProgressManager;
class TodoListManager;
class UnitsQueueManager;
class EnergyDataManager;
struct MergeCoreGameSettingsData;

class ShortEventGameplayManager final : public Object, public IShortEventGameplayManager {
public:
    struct BoardServices {
        ISoundManager& sound;
        IVibrationManager& vibration;
        ICurrenciesManager& currencies;
        CameraController& camera;
        CustomProgressManager& progress;
        IEnergyManager& energy;
        const EnergyDataManager& energyData;
        const HapticFeedbackManager& hapticFeedback;
        const IItemViewAssetsManager& itemViews;
        ExperimentsManager& experiments;
        KeystoneTutorialBaseManager& tutorial;
        const BoardElementsData& elements;
        TodoListManager& todoList;
        UnitsQueueManager& unitsQueue;
        IKeystoneLastUnlockedElementsDataManager& lastUnlockedElements;
        BoardDataManagersContainer& boards;
        const MergeCoreGameSettingsData& settings;
        HudManager& hud;
        ICombinedMarketManager& combinedMarket;
        // Where the board is made.
        Node& container;
        bool isQaModeActive = false;
    };
    struct Services {
        BoardServices board;
        ILocationChangeManager& locations;
        ShortEventActivationManager& activation;
        ShortEventProgressManager& progress;
        const ShortEventAssetsDataContainer& assets;
        // Claims an event item of that zero-based level for the board's queue.
        Fn<void(int level)> addUnitToQueue;
        // The ID of the event the board belongs to.
        Fn<std::string()> getEventId;
    };

    explicit ShortEventGameplayManager(Services services);
    ~ShortEventGameplayManager() override;

    const IUpdatingValue<bool>& IsGameplayOpen() const override { return _isGameplayOpen; }
    void SetSceneData(InputManager& inputManager, GameLocationDataPtr locationData) override;

    CommandPtr OpenGameplayPopup();
    // Opens the board, and completes when the player has closed it.
    CommandPtr GetGameplayOpenCommand();
    // The event is over: its board and its queue are emptied, also on a board that is already made.
    void CompleteEvent();
    // The board, once made.
    ShortEventGameplayController* Board() const { return _currentGameplayTemplate.Get(); }
    void Dispose();

private:
    bool IsOnMergeBoard() const;
    void OnGameplayClose();

    Services _services;
    Ref<ShortEventGameplayController> _currentGameplayTemplate;
    UpdatingValue<bool> _isGameplayOpen;
    Ref<InputManager> _inputManager;
    GameLocationDataPtr _locationData;
};

}  // namespace Tidewater

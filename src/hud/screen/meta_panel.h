// The part of the HUD that is live in the garden and in the building: the ways out of the scene, the day's progress
// and the entries of the features.
#pragma once

#include "core/commands/command.h"
#include "locations/game_location.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Tidewater {

class AlternativeDecorSceneManager;
class CollectableItemAnimationUiFactory;
class DayProgressContainer;
class DayProgressManager;
class DecorSceneStateManger;
class DecorsManager;
class IDiamondVaultManager;
class IHudVisibilityManager;
class ISoundManager;
class KeystoneTutorialBaseManager;
class MetaSceneZonesManager;
class PlayButton;
class TodoListManager;

class MetaPanel final : public Component {
public:
    struct Services {
        ISoundManager& sound;
        TodoListManager& todoList;
        KeystoneTutorialBaseManager& tutorial;
        MetaSceneZonesManager& zones;
        ILocationChangeManager& locations;
        DayProgressManager& dayProgress;
        DecorsManager& decors;
        DecorSceneStateManger& decorSceneState;
        AlternativeDecorSceneManager& alternativeDecorScene;
        CollectableItemAnimationUiFactory& rewardFactory;
        // Also for the HUD's own icon of the vault.
        IDiamondVaultManager& diamondVault;
        // The settings, which the support gives.
        Fn<bool()> hasSettings;
        Callback openSettings;
        // The permanent event's popup and its button.
        Fn<bool()> hasAnyAvailableEvent;
        Callback showEventsPopup;
        Fn<void(Node&)> initEventButton;
        Fn<void(Node&)> disposeEventButton;
        // The short event's button and its announcement's.
        Fn<void(Node& button, Node& announceButton)> initShortEventButtons;
        Fn<void(Node& button, Node& announceButton)> disposeShortEventButtons;
        // The entries on the panel of the starter pack, the special offers, the growth fund, the vault and the pass,
        // which their features set up and let go of.
        Fn<void(Node& panel)> initOfferViews;
        Fn<void(Node& panel)> disposeOfferViews;
    };

    // An initialised panel first lets go of what it holds.
    void Init(const Services& services, IHudVisibilityManager& hudVisibilityManager, GameLocation gameLocation);
    // Hides the panel.
    void Dispose();

    // Also where rewards fly to while the board is out of sight.
    Button& GameplayButton() const;
    Node& PlayButtonTransform() const;
    Button& RoomEnterButton() const { return *_roomEnterButton; }
    Button& PermanentEventsButton() const { return *_permanentEventsButton; }
    Node& PermanentEventHudButton() const { return Require("PermanentEventHudButton"); }
    Node& DiamondVaultIconButtonTransform() const { return Require("DiamondVaultIconButton"); }
    Tidewater::DayProgressContainer& DayProgressContainer() const { return *_dayProgressContainer; }

private:
    void Awake() override;
    void BindButtons();
    void Release();
    void SetSceneChangeButtonsVisibility();
    void SetPermanentEventsButtonVisibility();
    void CheckBattlePassDecorButton();
    void SetDecorSceneCloseButtonState(bool isPopupOpen);
    void OnDecorPreviewStateChanged(bool state);
    void InitOfferViews();
    void DisposeOfferViews();

    PlayButton* _gameplayButton = nullptr;
    Button* _roomEnterButton = nullptr;
    Button* _backToGardenButton = nullptr;
    Button* _settingsButton = nullptr;
    Button* _permanentEventsButton = nullptr;
    Button* _previewDisableButton = nullptr;
    Button* _battlePassDecorSceneOpenButton = nullptr;
    Button* _battlePassDecorSceneCloseButton = nullptr;
    Tidewater::DayProgressContainer* _dayProgressContainer = nullptr;

    std::optional<Services> _services;
    IHudVisibilityManager* _hudVisibilityManager = nullptr;
    GameLocation _gameLocation = GameLocation::Meta;
    bool _isInitialized = false;
};

}  // namespace Tidewater

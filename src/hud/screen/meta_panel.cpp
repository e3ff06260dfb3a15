/*
 * Connects the panel's buttons to a bundle of services and callbacks, and shows or hides them as
 * the game's state changes. Init stores the bundle and the location, binds the presses, works out
 * the first visibility and then subscribes to the events that work it out again. The Set and Check
 * methods read the stored services and location, so these have to be in place first. Release gives
 * back the subscriptions and what the features set up, both for Dispose and for a repeated Init.
 */
#include "hud/screen/meta_panel.h"

#include "core/commands/flow.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/play_button.h"
#include "locations/meta_location_data.h"
#include "meta/decor/alternative_decor_managers.h"
#include "meta/decor/decors_manager.h"
#include "meta/scene/decor_scene_state.h"
#include "meta/scene/meta_scene_zones_manager.h"
#include "tasks/days/day_progress_container.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/blockers/blocker.h"
#include "ui/buttons/click.h"

namespace Tidewater {

namespace {
constexpr const char* kBattlePassDecorId = "BP5";
// Shared by both calls below, so that Decrease names the same source as Increase did.
constexpr const char* kPreviewSource = "OnDecorPreviewStateChanged";
}  // namespace

REGISTER_COMPONENT(MetaPanel);

void MetaPanel::Awake() {
    _gameplayButton = &Require<PlayButton>("PlayButton");
    _roomEnterButton = &Require<Button>("RoomEnterButton");
    _backToGardenButton = &Require<Button>("BackToGardenButton");
    _settingsButton = &Require<Button>("SettingsButton");
    _permanentEventsButton = &Require<Button>("PermanentEventsButton");
    _previewDisableButton = &Require<Button>("PreviewDisableButton");
    _battlePassDecorSceneOpenButton = &Require<Button>("DecorSceneOpenButton");
    _battlePassDecorSceneCloseButton = &Require<Button>("DecorSceneCloseButton");
    _dayProgressContainer = &Require<Tidewater::DayProgressContainer>("DayProgressContainer");
}

Button& MetaPanel::GameplayButton() const {
    return _gameplayButton->InnerButton();
}

Node& MetaPanel::PlayButtonTransform() const {
    return _gameplayButton->GetNode();
}

void MetaPanel::Init(const Services& services, IHudVisibilityManager& hudVisibilityManager, GameLocation gameLocation) {
    // Has to come before the new services are stored, because it unsubscribes from the old ones.
    // On the first Init it does nothing.
    Release();
    // Copies the bundle, but its references still point to the same managers, which must outlive
    // their use by the panel.
    _services.emplace(services);
    _hudVisibilityManager = &hudVisibilityManager;
    _gameLocation = gameLocation;

    BindButtons();
    _settingsButton->SetActive(services.hasSettings());
    _previewDisableButton->SetActive(false);
    SetSceneChangeButtonsVisibility();
    _dayProgressContainer->Init(services.sound, services.dayProgress, services.rewardFactory);
    SetPermanentEventsButtonVisibility();
    CheckBattlePassDecorButton();
    InitOfferViews();
    services.initShortEventButtons(Require("ShortEventButton"), Require("ShortEventAnnounceButton"));
    services.initEventButton(PermanentEventHudButton());

    services.decorSceneState.PreviewStateChangeAction().Subscribe(Bind(&MetaPanel::OnDecorPreviewStateChanged));
    services.tutorial.OnTutorialProgressStateChanged().Subscribe(Bind(&MetaPanel::SetSceneChangeButtonsVisibility));
    services.todoList.DataManager().OnAnyTaskStarted().Subscribe(Bind(&MetaPanel::SetPermanentEventsButtonVisibility));
    services.decors.OnAlternativeVariationPopupStateChange().Subscribe(Bind(&MetaPanel::SetDecorSceneCloseButtonState));
    services.alternativeDecorScene.IsDecorSceneAvailable().Subscribe(Bind(&MetaPanel::CheckBattlePassDecorButton));
    // Undoes the hiding done by Dispose, so a panel that was put away is seen again.
    SetActive(true);
    _isInitialized = true;
}

void MetaPanel::BindButtons() {
    ISoundManager& sound = _services->sound;
    // Makes a press handler for one fixed location. The location is captured by value, because the
    // handler outlives this method.
    const auto goTo = [this](GameLocation location) {
        return Bind([this, location] {
            _services->locations.LocationChangeAction(std::make_shared<GameLocationData>(location));
        });
    };
    _gameplayButton->Init(sound, goTo(GameLocation::MergeCoreGame));
    BindClick(*_backToGardenButton, sound, goTo(GameLocation::Meta));
    BindClick(*_roomEnterButton, sound, Bind([this] {
        // Asked for at the press and not at the binding, so that the player enters the room that
        // is current at that moment.
        const auto room = _services->zones.GetCurrentRoomName();
        _services->locations.LocationChangeAction(std::make_shared<BuildingLocationData>(GameLocation::Building, room));
    }));
    BindClick(*_settingsButton, sound, Bind([this] { _services->openSettings(); }));
    // This button and the ones below set their handlers directly, without BindClick and the sound
    // manager.
    _previewDisableButton->SetOnClick(Bind([this] { _services->decors.HideDecorPreview(); }));
    _permanentEventsButton->SetOnClick(Bind([this] { _services->showEventsPopup(); }));
    _battlePassDecorSceneOpenButton->SetOnClick(Bind([this] {
        StartFlow(_services->alternativeDecorScene.ShowDecorScene(false, kBattlePassDecorId));
        // Shown at once, without waiting for the scene's flow to finish.
        _battlePassDecorSceneCloseButton->SetActive(true);
    }));
    _battlePassDecorSceneCloseButton->SetOnClick(Bind([this] {
        StartFlow(_services->alternativeDecorScene.CloseDecorScene());
        _battlePassDecorSceneCloseButton->SetActive(false);
    }));
}

void MetaPanel::Dispose() {
    // Comes before Release and its check, so that even a panel that was never initialised gets
    // hidden.
    SetActive(false);
    Release();
}

void MetaPanel::Release() {
    // Lets the rest run once for each Init. Before the first one the services are empty and must
    // not be dereferenced.
    if (!std::exchange(_isInitialized, false)) return;
    _dayProgressContainer->Dispose();
    // These must be the same two nodes that Init passed to the set-up callback.
    _services->disposeShortEventButtons(Require("ShortEventButton"), Require("ShortEventAnnounceButton"));
    _services->disposeEventButton(PermanentEventHudButton());
    _services->tutorial.OnTutorialProgressStateChanged().UnsubscribeAll(*this);
    _services->todoList.DataManager().OnAnyTaskStarted().UnsubscribeAll(*this);
    _services->decorSceneState.PreviewStateChangeAction().UnsubscribeAll(*this);
    _services->decors.OnAlternativeVariationPopupStateChange().UnsubscribeAll(*this);
    _services->alternativeDecorScene.IsDecorSceneAvailable().UnsubscribeAll(*this);
    DisposeOfferViews();
}

void MetaPanel::InitOfferViews() {
    _services->initOfferViews(GetNode());
}

void MetaPanel::DisposeOfferViews() {
    _services->disposeOfferViews(GetNode());
}

void MetaPanel::SetSceneChangeButtonsVisibility() {
    // In the garden the way into the building shows only once a room is unlocked, and until then
    // neither button is visible. In the building only the way back shows.
    _roomEnterButton->SetActive(_gameLocation == GameLocation::Meta && _services->todoList.IsRoomUnlocked());
    _backToGardenButton->SetActive(_gameLocation == GameLocation::Building);
}

void MetaPanel::SetPermanentEventsButtonVisibility() {
    // Asked again whenever a task starts, so an event that becomes available with a task gets its
    // button then.
    _permanentEventsButton->SetActive(_services->hasAnyAvailableEvent());
}

void MetaPanel::CheckBattlePassDecorButton() {
    // An available scene is not enough: in the building the button stays hidden.
    _battlePassDecorSceneOpenButton->SetActive(_gameLocation == GameLocation::Meta &&
                                               _services->alternativeDecorScene.IsDecorSceneAvailable().Value());
}

void MetaPanel::SetDecorSceneCloseButtonState(bool isPopupOpen) {
    _battlePassDecorSceneCloseButton->SetActive(!isPopupOpen);
}

void MetaPanel::OnDecorPreviewStateChanged(bool state) {
    // The steps run in this order. When a preview starts, the HUD visibility is increased for this
    // source, the stars are switched off and the button that ends the preview appears; when it
    // stops, each step is reversed. The button's change is wrapped in an Action so that it waits
    // for its turn instead of happening while the list is built.
    StartFlow(Consecutive({
        state ? _hudVisibilityManager->Increase(kPreviewSource) : _hudVisibilityManager->Decrease(kPreviewSource),
        _services->todoList.ToDoStarItemsManager().ChangeStarsView(!state, 0),
        Action(Bind([this, state] { _previewDisableButton->SetActive(state); })),
    }));
}

}  // namespace Tidewater

/*
 * Finds the HUD's widgets in Awake, connects them to the game's services in Init, and then
 * switches what is shown as the location changes. Init stores the services first, because
 * InitTopPanel and the later InitMetaPanel and InitRoomPanel read them. Changes of level,
 * collection notification and connection arrive through subscriptions that Dispose removes again.
 * Reward flights are only prepared here: the caller gets a callback and decides when the flight
 * starts.
 */
#include "hud/screen/hud_manager.h"

#include <stdexcept>

#include "core/commands/flow.h"
#include "core/network/internet_connection_manager.h"
#include "economy/collection/element_collection_data_manager.h"
#include "economy/collection/element_collection_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/levels/progress_bar_item.h"
#include "economy/levels/progress_data_manager.h"
#include "hud/screen/diamond_vault_icon_view.h"
#include "hud/screen/energy_hud_item.h"
#include "hud/widgets/default_currency_button.h"
#include "meta/building/room_panel.h"
#include "meta/scene/meta_scene_zones_manager.h"
#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"
#include "platform/storage/profile.h"
#include "platform/tween/tweens.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/blockers/hud_visibility_manager.h"
#include "ui/buttons/button_with_properties.h"
#include "ui/buttons/click.h"
#include "ui/widgets/flow_animation_receiver.h"
#include "ui/widgets/screen_fade_item.h"

namespace Tidewater {

namespace {

// An amount of 0 gives the full 30 particles, and any other is held between 3 and 30: 1 gives 3,
// 12 gives 12 and 500 gives 30. The clamping is done in 64 bits, so a huge amount cannot overflow
// the cast to int.
int FlowParticleCount(int64_t amount) {
    constexpr int64_t kLeast = 3;
    constexpr int64_t kMost = 30;
    return static_cast<int>(amount == 0 ? kMost : std::clamp(amount, kLeast, kMost));
}

}  // namespace

REGISTER_COMPONENT(HudManager);

void HudManager::Awake() {
    _blockerItem = &Require<CustomBlockerItem>("Blocker");
    // The type needs its namespace here because the class has an accessor of the same name, which
    // the plain name would find instead. The same goes for the other types written with
    // Tidewater:: below.
    _hudVisibilityManager = &Require<Tidewater::HudVisibilityManager>();
    _topPanel = &Require("TopPanel");
    _hardCurrencyButton = &Require<DefaultCurrencyButton>("HardCurrencyButton");
    _softCurrencyButton = &Require<DefaultCurrencyButton>("SoftCurrencyButton");
    _progressBarItem = &Require<Tidewater::ProgressBarItem>("ProgressBarItem");
    _energyHudItem = &Require<Tidewater::EnergyHudItem>("Energy");
    _elementCollectionButton = &Require<ButtonWithProperties>("ElementCollectionButton");
    _metaPanel = &Require<Tidewater::MetaPanel>("MetaPanel");
    _roomPanel = &Require<RoomPanel>("RoomPanel");
    _screenFadeItem = &Require<Tidewater::ScreenFadeItem>("ScreenFade");
    _connectionLostIconObject = &Require("ConnectionLostIcon");
}

ICustomBlocker& HudManager::Blocker() const {
    return *_blockerItem;
}

IHudVisibilityManager& HudManager::HudVisibilityManager() const {
    return *_hudVisibilityManager;
}

void HudManager::Init(Services services) {
    _services.emplace(std::move(services));
    _hudVisibilityManager->Init(*_blockerItem);
    _blockerItem->Init(_services->isQaModeActive);
    InitTopPanel();
    SetGameLocation(GameLocation::Meta);
    _services->internetConnection.OnFirstCheckFailedReach().Subscribe(
        Bind(&HudManager::OnInternetConnectionStateChanged));
    // Starts hidden; after this only the subscribed event changes it.
    _connectionLostIconObject->SetActive(false);
    // Parked out of sight; it slides in while diamonds fly to the vault.
    if (auto* vaultIcon = DiamondVaultIconButton().GetComponent<IDiamondVaultIconView>()) {
        vaultIcon->Init(_services->sound, _services->meta.diamondVault);
        StartFlow(vaultIcon->GetShowCommand(false, true));
    }
    // Set last, as Dispose does nothing until this is true.
    _isInitialized = true;
}

void HudManager::InitTopPanel() {
    const Services& s = *_services;
    // Gives the callbacks of both currencies, the progress bar and the energy the same click
    // handling.
    const auto pressed = [this](const Callback& action) { return WithClick(*this, _services->sound, action); };
    _hardCurrencyButton->Init(s.currencies, s.combinedMarket, CurrencyType::HardCurrency,
                              pressed(s.onHardCurrencyPressed));
    _softCurrencyButton->Init(s.currencies, s.combinedMarket, CurrencyType::SoftCurrency,
                              pressed(s.onSoftCurrencyPressed));
    _progressBarItem->Init(s.progress.VisualManager(), pressed(s.onUserProgressPressed));
    _energyHudItem->Init(s.energyData, pressed(s.onEnergyPressed));

    s.elementCollection.DataManager().HasNotification().Subscribe(
        Bind(&HudManager::OnElementCollectionHasNotification));
    // Called by hand, like OnLevelChanged below, so that the button matches the present state
    // without waiting for a change.
    OnElementCollectionHasNotification();
    BindClick(_elementCollectionButton->InnerButton(), s.sound,
              s.elementCollection.Bind(&ElementCollectionManager::ShowElementCollectionPopup));
    s.progress.GetDataManager().Data().Level().Subscribe(Bind(&HudManager::OnLevelChanged));
    OnLevelChanged();
}

void HudManager::Dispose() {
    // Clearing the flag while testing it makes a second call harmless. A call before Init also
    // ends here, before the empty services would be dereferenced.
    if (!std::exchange(_isInitialized, false)) return;
    if (auto* vaultIcon = DiamondVaultIconButton().GetComponent<IDiamondVaultIconView>()) vaultIcon->Dispose();
    _energyHudItem->Dispose();
    _services->progress.GetDataManager().Data().Level().UnsubscribeAll(*this);
    _services->elementCollection.DataManager().HasNotification().UnsubscribeAll(*this);
    _blockerItem->Dispose();
    _services->internetConnection.OnFirstCheckFailedReach().UnsubscribeAll(*this);
}

void HudManager::OnElementCollectionHasNotification() {
    _elementCollectionButton->NotificationUiComponent().SetNotificationState(
        _services->elementCollection.DataManager().HasNotification().Value());
}

void HudManager::OnLevelChanged() {
    // The level is only the prompt to ask again; whether the feature is active is the collection
    // manager's answer.
    _elementCollectionButton->SetActive(_services->elementCollection.IsFeatureActive());
}

void HudManager::OnInternetConnectionStateChanged(bool isLost) {
    _connectionLostIconObject->SetActive(isLost);
}

void HudManager::InitMetaPanel(Tidewater::GameLocation currentGameLocation) {
    // Before Init, value() throws instead of reading an empty optional. The panel comes first and
    // the location second, so passing MergeCoreGame would dispose the panel that was just set up.
    _metaPanel->Init(_services.value().meta, *_hudVisibilityManager, currentGameLocation);
    SetGameLocation(currentGameLocation);
}

void HudManager::InitRoomPanel() {
    _roomPanel->Init(_services.value().meta.zones.Bind(&MetaSceneZonesManager::ShowRoomSelectorPopup));
}

// The building shows the room panel and the other locations hide it. The merge board also disposes
// the meta panel, and this method does not bring it back: InitMetaPanel has to be called on the
// return.
void HudManager::SetGameLocation(Tidewater::GameLocation gameLocation) {
    _gameLocation = gameLocation;
    SetActive(true);
    _blockerItem->SetBlockerByLocation(gameLocation);
    _topPanel->SetActive(true);
    _roomPanel->SetActive(gameLocation == GameLocation::Building);
    // Can be repeated, since the panel's own flag lets it release its subscriptions only once.
    if (gameLocation == GameLocation::MergeCoreGame) _metaPanel->Dispose();
}

FlowAnimationStart HudManager::PrepareFlowAnimation(FlowAnimationType animationType, Node& container, int64_t count,
                                                    float delay) {
    if (!IsEnumMember(animationType)) throw std::out_of_range("animationType");
    // Every valid type other than HardCurrency flies to the soft currency button.
    DefaultCurrencyButton* button =
        animationType == FlowAnimationType::HardCurrency ? _hardCurrencyButton : _softCurrencyButton;
    // Nothing flies until the callback is given an origin. The container may be gone by then, so
    // it is held as a Ref and tested first, and the flight is dropped without it.
    return Bind([button, container = Ref(container), count, delay](Node& origin) {
        if (!container) return;
        StartFlow(
            button->FlowAnimationReceiver().ReceiveAnimationFrom(origin, *container, FlowParticleCount(count), delay));
    });
}

// With a multiplier of 1.2 and a duration of 0.4, the icon grows to 1.2 in 0.2 seconds and returns
// to 1 in the next 0.2.
CommandPtr HudManager::GetScalingAnimationCommand(Node& targetIcon, float targetMultiplier, float duration) {
    // Measured from the resting scale, or rewards that arrive in a burst would blow the icon up.
    return Tween(Sequence(targetIcon)
                     .Append(Tweens::Scale(targetIcon, targetMultiplier, duration / 2))
                     .Append(Tweens::Scale(targetIcon, 1, duration / 2)));
}

void HudManager::ShowScreenshotTop(std::string screenshotName, Fn<void(Sprite)> callback) {
    StartRoutine(*this, TakeScreenshot(std::move(screenshotName), std::move(callback)));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references could dangle.
Routine HudManager::TakeScreenshot(std::string screenshotName, Fn<void(Sprite)> callback) {
    // Remembered so that a panel that was already hidden stays hidden afterwards.
    const bool wasTopPanelActive = _topPanel->IsActiveSelf();
    _topPanel->SetActive(false);
    // The panel is still in the current picture until a frame has been drawn without it, so the
    // capture waits for the end of the frame.
    co_await WaitEndOfFrame{};
    Bitmap picture = Renderer::Capture();
    // First, so that a failed write does not leave the player without a HUD.
    _topPanel->SetActive(wasTopPanelActive);
    ProfileFiles::Write(screenshotName, picture.EncodePng());
    // Has to follow the encoding, because the bitmap is moved into the sprite here.
    callback(Sprite::FromBitmap(std::move(picture), screenshotName));
}

}  // namespace Tidewater

// The screen HUD, template "Hud/Hud". It stands for as long as the game scene does, and is the hub through which the
// game reaches whatever is always on screen: the blocker, the top panel, the meta panel and the screen fade.
#pragma once

#include "hud/effects/flow_animation_manager.h"
#include "hud/screen/meta_panel.h"
#include "platform/render/sprite.h"
#include "platform/runtime/routine.h"
#include "ui/blockers/blocker.h"

namespace Tidewater {

class ButtonWithProperties;
class CustomBlockerItem;
class CustomProgressManager;
class DefaultCurrencyButton;
class ElementCollectionManager;
class EnergyDataManager;
class EnergyHudItem;
class HudVisibilityManager;
class ICombinedMarketManager;
class ICurrenciesManager;
class IInternetConnectionManager;
class ProgressBarItem;
class RoomPanel;
class ScreenFadeItem;

class HudManager final : public Component, public IHudManager {
public:
    struct Services {
        ISoundManager& sound;
        ICurrenciesManager& currencies;
        CustomProgressManager& progress;
        EnergyDataManager& energyData;
        ICombinedMarketManager& combinedMarket;
        ElementCollectionManager& elementCollection;
        const IInternetConnectionManager& internetConnection;
        Tidewater::MetaPanel::Services meta;
        Callback onHardCurrencyPressed;
        Callback onSoftCurrencyPressed;
        Callback onUserProgressPressed;
        Callback onEnergyPressed;
        bool isQaModeActive = false;
    };

    void Init(Services services);
    void Dispose();
    bool IsInitialized() const { return _isInitialized; }

    // Each location calls its own as it starts; the building calls the last two.
    void InitKeystonePanel(Tidewater::GameLocation currentGameLocation) { SetGameLocation(currentGameLocation); }
    void InitMetaPanel(Tidewater::GameLocation currentGameLocation);
    void InitRoomPanel();
    void SetGameLocation(Tidewater::GameLocation gameLocation);
    Tidewater::GameLocation GameLocation() const { return _gameLocation; }

    // The flight's particles are made inside the container.
    FlowAnimationStart PrepareFlowAnimation(FlowAnimationType animationType, Node& container, int64_t count,
                                            float delay);
    // The pulse of an icon that a reward has reached: it grows, and is back at scale 1 when the time is up.
    CommandPtr GetScalingAnimationCommand(Node& targetIcon, float targetMultiplier, float duration);
    // Captures the screen without the top panel, into that file of the profile and for the callback.
    void ShowScreenshotTop(std::string screenshotName, Fn<void(Sprite)> callback);

    // All of these can be asked for before Init.
    ICustomBlocker& Blocker() const override;
    CustomBlockerItem& BlockerItem() const { return *_blockerItem; }
    IHudVisibilityManager& HudVisibilityManager() const override;
    DefaultCurrencyButton& HardCurrencyButton() const { return *_hardCurrencyButton; }
    DefaultCurrencyButton& SoftCurrencyButton() const { return *_softCurrencyButton; }
    Tidewater::ProgressBarItem& ProgressBarItem() const { return *_progressBarItem; }
    Tidewater::EnergyHudItem& EnergyHudItem() const { return *_energyHudItem; }
    ButtonWithProperties& ElementCollectionButton() const { return *_elementCollectionButton; }
    Tidewater::MetaPanel& MetaPanel() const { return *_metaPanel; }
    Tidewater::ScreenFadeItem& ScreenFadeItem() const { return *_screenFadeItem; }
    // Where rewards fly to while the board is shown.
    Node& InventoryItemDropPoint() const { return Require("InventoryItemDropPoint"); }
    Node& DiamondVaultIconButton() const { return Require("HudDiamondVaultButton"); }
    // Over the popups: for whatever flies across the screen.
    Node& FlowAnimationCanvas() const { return Require("FlowAnimationCanvas"); }

private:
    void Awake() override;
    void InitTopPanel();
    void OnElementCollectionHasNotification();
    void OnLevelChanged();
    void OnInternetConnectionStateChanged(bool isLost);
    Routine TakeScreenshot(std::string screenshotName, Fn<void(Sprite)> callback);

    CustomBlockerItem* _blockerItem = nullptr;
    Tidewater::HudVisibilityManager* _hudVisibilityManager = nullptr;
    DefaultCurrencyButton* _hardCurrencyButton = nullptr;
    DefaultCurrencyButton* _softCurrencyButton = nullptr;
    Tidewater::ProgressBarItem* _progressBarItem = nullptr;
    Tidewater::EnergyHudItem* _energyHudItem = nullptr;
    ButtonWithProperties* _elementCollectionButton = nullptr;
    Node* _topPanel = nullptr;
    Tidewater::MetaPanel* _metaPanel = nullptr;
    RoomPanel* _roomPanel = nullptr;
    Tidewater::ScreenFadeItem* _screenFadeItem = nullptr;
    Node* _connectionLostIconObject = nullptr;

    std::optional<Services> _services;
    Tidewater::GameLocation _gameLocation = Tidewater::GameLocation::Meta;
    bool _isInitialized = false;
};

}  // namespace Tidewater

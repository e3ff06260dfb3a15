/*
 * Packs the game's services and a set of callbacks into the data that the developer panel works
 * with, and carries out the level-up and the saved-game actions itself. Wiping and loading a save
 * take two steps: a flag goes into the preferences, then the game restarts and the next start acts
 * on it. The services are held by reference, so they have to outlive this object.
 */
#include "tools/developer/developer_mode_manager.h"

#include "core/commands/flow.h"
#include "core/saves/data_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "hud/screen/hud_manager.h"
#include "platform/storage/preferences.h"
#include "tools/developer/developer_panel_popup.h"
#include "ui/popups/popups.h"

namespace Tidewater {

// Follows the enum, so a new event shows up here by itself; with the present one the list is just
// "CustomCrash".
std::vector<std::string> DevAnalyticsUtil::AllEvents() {
    std::vector<std::string> events;
    for (const EventAnalyticsText event : EnumValues<EventAnalyticsText>()) events.emplace_back(EnumText(event));
    return events;
}

DeveloperModeManager::DeveloperModeManager(Services services) : _services(std::move(services)) {}

void DeveloperModeManager::OpenDevPanelPopup() {
    _services.popups.Show<DeveloperPanelPopup>(GetPanelPopupData(), true);
}

// The panel gets pointers, not copies, so a change it makes to _isDevButtonsVisible reaches the
// value held here. The sheet version is a plain text instead, fetched when the data is built and
// empty if no getter was given.
DeveloperPanelPopupData DeveloperModeManager::GetPanelPopupData() {
    return {
        .SoundManager = &_services.sound,
        .CurrenciesManager = &_services.currencies,
        .ProgressDataManager = &_services.progress.GetDataManager(),
        .FlowAnimationManager = &_services.flowAnimation,
        .UnitsQueueBaseManager = &_services.unitsQueue,
        .BoardElementsDataManagersContainer = &_services.boardElements,
        .RemoteConfigData = &_services.remoteConfig,
        .DaySkipManager = &_services.daySkip,
        .MonetizationManager = &_services.monetization,
        .GameSettingsContainer = &_services.gameSettings,
        .SoftDefaultCurrencyButton = &_services.hud.SoftCurrencyButton(),
        .HardDefaultCurrencyButton = &_services.hud.HardCurrencyButton(),
        .LevelUp = Bind(&DeveloperModeManager::LevelUp),
        .ResetData = Bind(&DeveloperModeManager::ResetData),
        .SaveCurrentDevData = Bind(&DeveloperModeManager::SaveDevUserData),
        .LoadSavedDevData = Bind(&DeveloperModeManager::LoadDevUserData),
        .GenerateUserInviteLink = _services.shareUserInviteLink,
        .ShowSocialPopup = _services.showSocialPopup,
        .GenerateDailyTasks = _services.generateDailyTasks,
        .SheetVersionText = _services.sheetVersionText ? _services.sheetVersionText() : std::string(),
        .IsDevButtonsVisible = &_isDevButtonsVisible,
    };
}

void DeveloperModeManager::ResetData() {
    // Straight into the store, so that nobody mirrors the order to wipe.
    Preferences::SetString(DataManager::ClearPrefsName, "TRUE");
    // Comes after the flag, which the next start has to find.
    _services.resetGame();
}

void DeveloperModeManager::SaveDevUserData() {
    _services.data.SaveDevUserData();
}

void DeveloperModeManager::LoadDevUserData() {
    // The saved game is not touched here; the flag only asks the next start to load.
    Preferences::SetString(DataManager::LoadFromDevPrefsName, "TRUE");
    _services.resetGame();
}

void DeveloperModeManager::LevelUp() {
    // Consecutive keeps the order: the progress is filled before the level-up runs.
    StartFlow(Consecutive({_services.progress.ForceFillProgress(0), _services.progress.LevelUp()}, 0));
}

}  // namespace Tidewater

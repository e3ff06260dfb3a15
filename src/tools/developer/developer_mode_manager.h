// Shortcuts for testers: a modal panel of free currencies, a level-up, a day skip, wiping or swapping the saved game,
// fresh daily tasks and a unit generator, and the switch that shows the developer buttons of the unit banner. It
// checks nothing itself: the only way in is the settings popup, which answers only in QA mode.
#pragma once

#include "core/events/updating_value.h"
#include "core/logger.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

class CustomDataManager;
struct DeveloperPanelPopupData;
class CustomProgressManager;
class FlowAnimationManager;
class HudManager;
class IBoardElementsDataManagersContainer;
class ICurrenciesManager;
class IDaySkipManager;
class IMonetizationManager;
class IPopupManager;
class IRemoteConfigData;
class ISoundManager;
class IUnitsQueueBaseManager;
struct MergeCoreGameSettingsContainer;

namespace DevAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, CustomCrash ENUM_TEXT("CustomCrash"))
NAMED_ENUM(ParameterAnalyticsText, CustomCrashNamespace ENUM_TEXT("CustomCrashNamespace"),
           CustomCrashMessage ENUM_TEXT("CustomCrashMessage"))

std::vector<std::string> AllEvents();

}  // namespace DevAnalyticsUtil

class DeveloperModeManager final : public Object {
public:
    struct Services {
        CustomDataManager& data;
        ISoundManager& sound;
        IPopupManager& popups;
        ICurrenciesManager& currencies;
        FlowAnimationManager& flowAnimation;
        CustomProgressManager& progress;
        HudManager& hud;
        // The referrals' invite link, shared; calls back with whether it was.
        Fn<void(Fn<void(bool)>)> shareUserInviteLink;
        // The social popup, on its referrals tab.
        Callback showSocialPopup;
        IUnitsQueueBaseManager& unitsQueue;
        Callback generateDailyTasks;
        IMonetizationManager& monetization;
        const IBoardElementsDataManagersContainer& boardElements;
        const IRemoteConfigData& remoteConfig;
        IDaySkipManager& daySkip;
        const MergeCoreGameSettingsContainer& gameSettings;
        // "SheetData A: 3", for the panel.
        Fn<std::string()> sheetVersionText;
        // Restarts the game from the loading scene.
        Callback resetGame;
    };

    explicit DeveloperModeManager(Services services);

    void OpenDevPanelPopup();
    DeveloperPanelPopupData GetPanelPopupData();
    // The next start wipes every preference.
    void ResetData();
    void SaveDevUserData();
    // The next start puts back what SaveDevUserData kept.
    void LoadDevUserData();
    void LevelUp();
    // Never saved: every start begins with the banner's developer buttons hidden.
    UpdatingValue<bool>& IsDevButtonsVisible() { return _isDevButtonsVisible; }

private:
    Services _services;
    UpdatingValue<bool> _isDevButtonsVisible{false};
    ConsoleOutDebugLogUtil _debugLogUtil{"DeveloperModeManager"};
};

}  // namespace Tidewater

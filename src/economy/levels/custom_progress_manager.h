// The one entry point for earning experience. On the main board a full bar leads to the progress popup, whose level-up
// pays rewards; any other board levels up silently. The main board is the EMPTY game name in every call here.
#pragma once

#include "core/logger.h"
#include "economy/levels/progress_data.h"
#include "economy/levels/progress_visual_manager.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class ElementViewAssetsManager;
class GameplayProgressReportManager;
class IAnalyticsManager;
class ICurrenciesManager;
class ICustomBlocker;
class IPopupManager;
class IProgressDataManager;
class IRemoteConfigData;
class ISoundManager;
class ITutorialManager;
class ProgressDataManagersContainer;
class TutorialStepController;
class IUnitsQueueBaseManager;
class UserProgressServerData;
struct ProgressPopupData;

class CustomProgressManager final : public Object {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        ICurrenciesManager& currencies;
        IAnalyticsManager& analytics;
        IUnitsQueueBaseManager& unitsQueue;
        ElementViewAssetsManager& elementViews;
        GameplayProgressReportManager& progressReport;
        ITutorialManager& tutorial;
        const IUpdatingValue<Ref<TutorialStepController>>& tutorialStepController;
        ProgressDataManagersContainer& progressData;
        CollectableItemAnimationUiFactory& rewardFactory;
        const UserProgressServerData& levels;
        ICustomBlocker& blocker;
        const IRemoteConfigData& remoteConfig;
    };

    explicit CustomProgressManager(Services services);

    const IProgressVisualManager& VisualManager() const { return _visualManager; }
    IProgressDataManager& GetDataManager(const std::string& itemName = {});

    // These three add the experience when the command is built; the command shows it. With `isBlockerNeeded` the
    // popup of a full bar levels up by itself.
    CommandPtr IncrementProgressWithAutoLevelUp(ProgressType progressType, double progressAmount,
                                                float delayBeforeCollect, bool isBlockerNeeded,
                                                const std::string& gameName = {});
    CommandPtr IncrementProgress(ProgressType progressType, double amount, float delayBeforeCollect,
                                 const std::string& gameName = {});
    // For developers. A size of 0 fills the bar.
    CommandPtr ForceFillProgress(double size, const std::string& gameName = {});

    // Moves the waiting surplus into the current level.
    CommandPtr CheckArchive(ProgressType progressType, const std::string& gameName = {});
    CommandPtr TryLevelUpImmediately(const std::string& gameName);
    // Raises the level, pays the rewards of the level left and reports it. At the top it does nothing.
    CommandPtr LevelUp(const std::string& gameName = {});
    // Asks for the popup at once. The command completes when it has closed.
    CommandPtr ShowProgressPopup(bool isAutoLevelUpActive = false);
    ProgressPopupData GetProgressPopupData(bool isAutoLevelUpActive);

    void Dispose() { _visualManager.Dispose(); }

private:
    bool IsProgressChangeActive();
    void GetRewards(const std::string& gameName);
    void SendLevelUpAnalytics(const std::string& gameName);

    Services _services;
    ProgressVisualManager _visualManager;
    bool _isLevelUpInProgress = false;
    ConsoleOutDebugLogUtil _log{"CustomProgressManager"};
};

}  // namespace Tidewater

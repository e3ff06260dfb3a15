// The battle pass, as the rest of the game sees it. BattlePassManager (battle_pass.h) is the one implementation.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "core/game_flow/game_flow_manager.h"
#include "economy/notifications/notification_data.h"
#include "economy/pass_offer.h"
#include "monetization/battle_pass/data/battle_pass_data_manager.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

class TimerHandlerUtil;
struct BattlePassAssetsData;

NAMED_ENUM(BattlePassActivationState, Unlock, Rewards, Great, LastChance)
NAMED_ENUM(BattlePassAvailableState, Start, End)
NAMED_ENUM(BattlePassButtonType, Main, Announce)

class IBattlePassActivationManager {
public:
    virtual ~IBattlePassActivationManager() = default;

    // The countdown to the end of the season started last.
    virtual TimerHandlerUtil* Timer() const = 0;
    virtual const ISafeAction<>& OnBattlePassComplete() const = 0;
    // Opens the popup that sells the paid track; `callback` runs when it has closed.
    virtual void ShowBattlePassActivationPopup(BattlePassActivationState state, Callback callback = {}) = 0;
    // The season started last is running.
    virtual bool IsActive() const = 0;
    virtual CommandPtr TryGetActivationCommand() = 0;
    // The next season starts within two days, and the story lets it be told.
    virtual bool IsAnnouncementActive() const = 0;
    // The season that the remote configuration offers, or null.
    virtual const BattlePassSettingsData* RemoteData() const = 0;
};

class IBattlePassProgressManager {
public:
    virtual ~IBattlePassProgressManager() = default;

    virtual CommandPtr IncrementProgress(int amount) = 0;
    virtual void ShowBattlePassRewardsPopup() = 0;
    // The highest level of the season's table.
    virtual int MaxLevel() const = 0;
    virtual const IUpdatingValue<bool>& IsCompleted() const = 0;
    // A decor reward has been added.
    virtual const ISafeAction<>& OnBattlePassDecorClaim() const = 0;
};

class IBattlePassAnnouncementManager {
public:
    virtual ~IBattlePassAnnouncementManager() = default;

    // The countdown to the start of the next season.
    virtual TimerHandlerUtil& Timer() const = 0;
    virtual void ShowBattlePassAnnouncePopup() = 0;
};

// It takes its turn after each completed to-do task, and announces the next season's start.
class IBattlePassManager : public IGameFlowManagerSupportable, public INotificationsSupportable, public IPassOffer {
public:
    virtual const IBattlePassDataManager& DataManager() const = 0;
    // The saved entry of the season started last, or null before the first.
    virtual const BattlePassItemData* CurrentBattlePassData() const = 0;
    virtual IBattlePassActivationManager& ActivationManager() = 0;
    virtual IBattlePassProgressManager& ProgressManager() = 0;
    virtual IBattlePassAnnouncementManager& AnnouncementManager() = 0;
    // The pictures of the remote season's index, or of the saved one's; null for an index that has none.
    virtual const BattlePassAssetsData* GetTargetAssetsData(bool isRemoteIndex) const = 0;

    const BattlePassData& Data() const { return DataManager().Data(); }
    // The name of the icon of the season that awards that look of a decor.
    virtual std::string GetThemeByVariationIndex(int index) const = 0;
    // Opens the popup that presents the season, and completes when it closes.
    virtual CommandPtr GetShowcaseCommand(BattlePassAvailableState state) = 0;

    bool IsPassActive() final { return ActivationManager().IsActive(); }
    bool IsPassPurchased() final { return Data().IsPurchased.Value(); }
    const IUpdatingValue<bool>* SeasonPurchased() final {
        const BattlePassItemData* season = CurrentBattlePassData();
        return season ? &season->IsPurchased : nullptr;
    }
    TimerHandlerUtil* SeasonTimer() final { return ActivationManager().Timer(); }
    const ISafeAction<>& OnPassComplete() final { return ActivationManager().OnBattlePassComplete(); }
    void ShowPassPopup(bool isBought) final {
        ActivationManager().ShowBattlePassActivationPopup(isBought ? BattlePassActivationState::Great
                                                                   : BattlePassActivationState::Unlock);
    }
};

}  // namespace Tidewater

namespace Tidewater {

class ISoundManager;

// A pass button of the garden's HUD: the running season's, or the announcement of the next. The meta panel sets each
// up on every change of location, and lets go of it when it is torn down.
class IBattlePassButtonView {
public:
    virtual ~IBattlePassButtonView() = default;
    virtual void Init(ISoundManager& soundManager, IBattlePassManager& battlePassManager,
                      BattlePassButtonType type) = 0;
    virtual void Dispose() = 0;
};

// The pass's level, bar and countdown on the board's HUD; the board sets it up with its HUD.
class IBattlePassProgressPanelView {
public:
    virtual ~IBattlePassProgressPanelView() = default;
    virtual void Init(IBattlePassManager& battlePassManager) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tidewater

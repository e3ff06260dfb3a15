// The battle pass, as the rest of the game sees it.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "core/game_flow/game_flow_manager.h"
#include "platform/runtime/enum.h"
#include "tools/notifications/notification_data.h"

namespace Tidewater {

class TimerHandlerUtil;

NAMED_ENUM(BattlePassActivationState, Unlock, Rewards, Great, LastChance)
NAMED_ENUM(BattlePassAvailableState, Start, End)

struct BattlePassSettingsData {
    std::string ID;
    int Index = 1;
    DateTime StartDate;
    float DurationInDays = 0;
    int StorylineDay = 0;
    // A merge drops experience when a draw from 0 to 99 is at most this.
    int XpDropSignificance = 0;
};

// One season that the player has started.
struct BattlePassItemData {
    std::string ID;
    UpdatingValue<bool> IsPurchased;
    UpdatingValue<bool> IsActive{true};
    bool IsExpanded = false;
};

struct BattlePassData {
    // Of the season started last.
    BattlePassSettingsData SettingsData;
    UpdatingValue<bool> IsPurchased;
};

class IBattlePassActivationManager {
public:
    virtual ~IBattlePassActivationManager() = default;

    virtual bool IsActive() const = 0;
    // The season that the remote configuration offers, and the running season's countdown. Either may be null.
    virtual const BattlePassSettingsData* RemoteData() const = 0;
    virtual TimerHandlerUtil* Timer() const = 0;
    virtual const ISafeAction<>& OnBattlePassComplete() const = 0;
    virtual CommandPtr TryGetActivationCommand() = 0;
    virtual void ShowBattlePassActivationPopup(BattlePassActivationState state, Callback callback = {}) = 0;
};

class IBattlePassProgressManager {
public:
    virtual ~IBattlePassProgressManager() = default;

    virtual const IUpdatingValue<bool>& IsCompleted() const = 0;
    virtual const ISafeAction<>& OnBattlePassDecorClaim() const = 0;
    virtual CommandPtr IncrementProgress(int amount) = 0;
    virtual void ShowBattlePassRewardsPopup() = 0;
};

// It takes its turn after each completed to-do task, and announces the next season's start.
class IBattlePassManager : public IGameFlowManagerSupportable, public INotificationsSupportable {
public:
    virtual IBattlePassActivationManager& ActivationManager() = 0;
    virtual IBattlePassProgressManager& ProgressManager() = 0;
    virtual const BattlePassData& Data() const = 0;
    // Null when no season runs.
    virtual const BattlePassItemData* CurrentBattlePassData() const = 0;
    // The name of the icon of the season that awards that look of a decor.
    virtual std::string GetThemeByVariationIndex(int index) const = 0;
    // Opens the popup that presents the season, and completes when it closes.
    virtual CommandPtr GetShowcaseCommand(BattlePassAvailableState state) = 0;
};

}  // namespace Tidewater

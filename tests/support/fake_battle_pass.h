// A battle pass that does nothing, for tests of the features that read it. Override what a test needs.
#pragma once

#include "core/commands/flow.h"
#include "monetization/battle_pass/battle_pass_manager.h"

namespace Tidewater {

// Holds the state that FakeBattlePass hands out through DataManager. The members are public, so a
// test can change the data or raise the signal while the feature under test holds only the
// read-only interface.
struct FakeBattlePassData : IBattlePassDataManager {
    const BattlePassData& Data() const override { return data; }
    const ISafeAction<>& OnBattlePassStart() const override { return onStart; }
    const IUpdatingValue<bool>& HasNotification() const override { return hasNotification; }

    BattlePassData data;
    SafeAction<> onStart;
    UpdatingValue<bool> hasNotification;
};

// One object plays three parts: it is the pass and also its own activation and progress manager,
// so overriding a method in a derived class changes what a feature sees through either getter.
class FakeBattlePass : public Object,
                       public IBattlePassManager,
                       public IBattlePassActivationManager,
                       public IBattlePassProgressManager {
public:
    FakeBattlePass() = default;
    // Fills in only the settings part of the record; the rest of the data stays as its defaults
    // make it.
    explicit FakeBattlePass(BattlePassSettingsDataSaveFormat settings) {
        records.data.SettingsData = BattlePassSettingsData(settings);
    }

    const IBattlePassDataManager& DataManager() const override { return records; }
    const BattlePassItemData* CurrentBattlePassData() const override { return nullptr; }
    IBattlePassActivationManager& ActivationManager() override { return *this; }
    IBattlePassProgressManager& ProgressManager() override { return *this; }
    // The return type is a reference, so there is no null to give back. A test whose feature asks
    // for announcements has to override this.
    IBattlePassAnnouncementManager& AnnouncementManager() override { throw std::logic_error("no announcement"); }
    const BattlePassAssetsData* GetTargetAssetsData(bool) const override { return nullptr; }
    std::string GetThemeByVariationIndex(int) const override { return {}; }
    CommandPtr GetShowcaseCommand(BattlePassAvailableState) override { return Action(); }
    CommandPtr GetTaskCompletePostProcess() override { return Action(); }
    std::vector<NotificationData> GetNotificationsData() override { return {}; }

    TimerHandlerUtil* Timer() const override { return nullptr; }
    const ISafeAction<>& OnBattlePassComplete() const override { return onComplete; }
    // The callback runs inside the call, as if the popup had closed at once, so a flow that waits
    // for it goes on. An empty callback is skipped.
    void ShowBattlePassActivationPopup(BattlePassActivationState, Callback callback) override {
        if (callback) callback();
    }
    bool IsActive() const override { return false; }
    CommandPtr TryGetActivationCommand() override { return Action(); }
    bool IsAnnouncementActive() const override { return false; }
    const BattlePassSettingsData* RemoteData() const override { return nullptr; }

    CommandPtr IncrementProgress(int) override { return Action(); }
    void ShowBattlePassRewardsPopup() override {}
    int MaxLevel() const override { return 0; }
    const IUpdatingValue<bool>& IsCompleted() const override { return isCompleted; }
    const ISafeAction<>& OnBattlePassDecorClaim() const override { return onDecorClaim; }

    // Public like the signals below: a test reaches in here to alter the record or raise an event
    // after the feature has subscribed.
    FakeBattlePassData records;
    SafeAction<> onComplete;
    SafeAction<> onDecorClaim;
    UpdatingValue<bool> isCompleted;
};

}  // namespace Tidewater

// When a season starts, ends and is extended, and the popups that sell its paid track. The announcement manager counts
// down to the next season's start.
//
// The remote record is read anew at every use. One that is empty, does not parse or names an index that has no
// pictures is no season: nothing starts or is announced from it, and whatever else needs it takes the saved settings.
#pragma once

#include <optional>

#include "core/logger.h"
#include "core/time/countdown.h"
#include "economy/purchases/purchase_manager.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "monetization/battle_pass/data/battle_pass_assets_data.h"
#include "monetization/battle_pass/data/battle_pass_data_manager.h"
#include "monetization/battle_pass/screens/battle_pass_popup_data.h"

namespace Tidewater {

class AlternativeDecorInfoManager;
class IElementInfoManager;
class ILocationChangeBaseManager;
class IPopupManager;
class IRemoteConfigData;
class ISoundManager;

class BattlePassActivationManager final : public Object, public IBattlePassActivationManager {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        IPurchaseManager& purchases;
        BattlePassDataManager& data;
        const IUpdatingValue<int>& completedDays;
        const IRemoteConfigData& remote;
        IElementInfoManager& elementInfo;
        const AlternativeDecorInfoManager& alternativeDecorInfo;
        Fn<bool(const std::string&)> isStorylineSeen;
        const ILocationChangeBaseManager& locationChange;
        const BattlePassProductsData& products;
        Fn<CommandPtr()> activationStorylineCommand;
        Fn<void(CommandPtr)> gameFlowCompleteAction;
        Fn<void(const std::string&, int)> showDecorPreview;
        Fn<const BattlePassAssetsData*(bool)> getBpAssetsData;
        Fn<bool(int)> hasSeasonAssets;
    };

    explicit BattlePassActivationManager(Services services);
    ~BattlePassActivationManager() override;

    TimerHandlerUtil* Timer() const override { return _timer.get(); }
    const ISafeAction<>& OnBattlePassComplete() const override { return _onBattlePassComplete; }
    void ShowBattlePassActivationPopup(BattlePassActivationState state, Callback callback = {}) override;
    bool IsActive() const override;
    void ShowBattlePassInfoPopup();
    BattlePassActivationPopupData GetActivationPopupData(BattlePassActivationState state);
    // The same for a season's record other than the saved one.
    BattlePassActivationPopupData GetActivationPopupData(BattlePassActivationState state, const BattlePassData& data);
    BattlePassExtensionPopupData GetExtensionPopupData();
    CommandPtr TryGetActivationCommand() override;
    bool IsAnnouncementActive() const override;
    // Read anew at each call, and valid until the next.
    const BattlePassSettingsData* RemoteData() const override;

    bool IsAreaUnlocked() const;
    bool IsNotificationAvailable() const;
    std::optional<BattlePassSettingsData> RemoteDataLocal() const;
    // The remote record, or the saved settings when there is none.
    BattlePassSettingsData RemoteOrSaved() const;
    void CheckBattlePass();
    void Dispose();

private:
    // The pass or its extension paid for in a run that ended before the game had the purchase: booked now, as its popup
    // would have.
    bool PayOut(const ICommonProductData& product);
    // The extension paid for so: the season runs two days more from now, as the extension popup's purchase does.
    bool PayOutExtension();
    bool CanStart() const;
    void StartSeason();
    void TryCompleteBattlePass();
    void TryExtendBattlePass();
    void CompleteBattlePass();

    Services _services;
    ConsoleOutDebugLogUtil _logger{"BattlePassActivationManager"};
    SafeAction<> _onBattlePassComplete;
    std::unique_ptr<TimerHandlerUtil> _timer;
    // The last remote text that was found wanting, so that it is logged once.
    mutable std::string _refusedRemoteText;
    mutable std::optional<BattlePassSettingsData> _remoteData;
};

class BattlePassAnnouncementManager final : public Object, public IBattlePassAnnouncementManager {
public:
    BattlePassAnnouncementManager(ISoundManager& sound, IPopupManager& popups, BattlePassActivationManager& activation);

    TimerHandlerUtil& Timer() const override { return *_timer; }
    void ShowBattlePassAnnouncePopup() override;

private:
    ISoundManager& _sound;
    IPopupManager& _popups;
    BattlePassActivationManager& _activation;
    std::unique_ptr<TimerHandlerUtil> _timer;
};

}  // namespace Tidewater

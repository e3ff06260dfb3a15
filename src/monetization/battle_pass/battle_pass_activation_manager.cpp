/*
 * Takes a season from the remote record through its start, countdown and possible extension to its
 * end. CheckBattlePass hands over an activation command; when that runs and CanStart agrees,
 * StartSeason writes the season to the record and has the countdown checked. When the countdown
 * ends, TryCompleteBattlePass leads either to an extension offer or to completion and its event.
 * Purchases change the same record, from the popups and from PayOut, so delayed steps test their
 * conditions again when they run. The announcement manager counts down to the next start and then
 * calls CheckBattlePass.
 */
#include "monetization/battle_pass/battle_pass_activation_manager.h"

#include <algorithm>

#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "economy/purchases/purchase_manager.h"
#include "locations/game_location.h"
#include "monetization/battle_pass/screens/battle_pass_popups.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr const char* kUnlockStorylineId = "BpUnlock";
constexpr double kAnnouncementDays = 2;
constexpr int kExtensionDelayFrames = 3;

}  // namespace

BattlePassActivationManager::BattlePassActivationManager(Services services) : _services(std::move(services)) {
    // Before the countdown, which may end the season at once: an extension paid for in the run before keeps it going.
    _services.purchases.CallOnUnansweredPurchase(Bind(&BattlePassActivationManager::PayOut));
    // The end date is given as a function, so a start or an extension only has to change the
    // record and call CheckTimer. Should the season end while the countdown is being built, _timer
    // is still null, so the path through TryCompleteBattlePass must not use it directly.
    _timer =
        std::make_unique<TimerHandlerUtil>(Bind([this] { return _services.data.Data().SettingsData.FinishDate(); }),
                                           Bind(&BattlePassActivationManager::TryCompleteBattlePass));
    _services.locationChange.OnLocationChangeCallback().SetOneTimeAction(
        Bind(&BattlePassActivationManager::CheckBattlePass));
    _services.completedDays.Subscribe(Bind(&BattlePassActivationManager::CheckBattlePass));
}

// Returns true once a pass or an extension has been booked. False means that the product is
// neither of the two, or that there was nothing to extend.
bool BattlePassActivationManager::PayOut(const ICommonProductData& product) {
    if (product.ProductId == _services.products.ExpandingID) return PayOutExtension();
    if (product.ProductId != _services.products.ProductID) return false;
    // Booked on the season that ran, as the popup's purchase is.
    const std::string& season = _services.data.Data().SettingsData.ID();
    _logger.Log(Format("A pass paid for in an earlier run is booked now on {0}", season));
    _services.data.AddBattlePassPurchaseData(season);
    return true;
}

bool BattlePassActivationManager::PayOutExtension() {
    // Offered once, to a season whose end is still to be shown.
    const auto& data = _services.data.Data();
    const auto* entry = data.GetBattlePassData(data.SettingsData.ID());
    // A second extension of the same entry is refused here, as is one for an entry that is no
    // longer active.
    if (!entry || !entry->IsActive.Value() || entry->IsExpanded) return false;
    _logger.Log(Format("A pass extension paid for in an earlier run extends {0} now", data.SettingsData.ID()));
    _services.data.ExpandBattlePass();
    // Null when the purchase is answered from within the constructor; the countdown built
    // afterwards reads the extended date itself.
    if (_timer) _timer->CheckTimer(false);
    return true;
}

BattlePassActivationManager::~BattlePassActivationManager() = default;

// A record counts only if it parses and its index has pictures. Just the last refused text is
// remembered: a bad text A read twice is logged once, a bad B after it is logged too, and A coming
// back is logged again. An empty text is refused without a log entry.
std::optional<BattlePassSettingsData> BattlePassActivationManager::RemoteDataLocal() const {
    const std::string& text = _services.remote.GetData(RemoteConfigDataCustomKey::BattlePassActivationRemoteData).Value;
    std::string error;
    auto settings = BattlePassSettingsData::Parse(text, &error);
    if (settings && !_services.hasSeasonAssets(settings->Index())) {
        error = Format("the season index {0} has no pictures", settings->Index());
        settings.reset();
    }
    if (!settings && !text.empty() && text != _refusedRemoteText) {
        _refusedRemoteText = text;
        _logger.LogError("Remote data from key BattlePassActivationRemoteData -> " + text + " failed to parse!\n" +
                         error);
    }
    return settings;
}

const BattlePassSettingsData* BattlePassActivationManager::RemoteData() const {
    _remoteData = RemoteDataLocal();
    return _remoteData ? &*_remoteData : nullptr;
}

BattlePassSettingsData BattlePassActivationManager::RemoteOrSaved() const {
    auto remote = RemoteDataLocal();
    return remote ? *remote : _services.data.Data().SettingsData;
}

bool BattlePassActivationManager::IsActive() const {
    return _services.data.Data().SettingsData.IsActive();
}

bool BattlePassActivationManager::IsAreaUnlocked() const {
    return _services.isStorylineSeen(kUnlockStorylineId);
}

// With a start 1.5 days ahead this can be true; at 2.5 days it is too early, and from the start
// itself on the difference is no longer above 0. The completed days must also have reached the
// record's storyline day.
bool BattlePassActivationManager::IsAnnouncementActive() const {
    const auto remote = RemoteDataLocal();
    if (!remote || !IsAreaUnlocked() || _services.completedDays.Value() < remote->StorylineDay()) return false;
    const double daysToStart = (remote->StartDate() - Clock::Now()).TotalDays();
    return daysToStart > 0 && daysToStart <= kAnnouncementDays;
}

// Wider than the announcement: there is no two-day limit and no storyline day, so a start ten days
// ahead qualifies. An active saved season rules it out.
bool BattlePassActivationManager::IsNotificationAvailable() const {
    const auto remote = RemoteDataLocal();
    return remote && !IsActive() && (remote->StartDate() - Clock::Now()).TotalDays() > 0 && IsAreaUnlocked();
}

// Location, day and countdown events all lead here, so calls may repeat. The command tests
// CanStart when it runs, and a spare one then starts nothing.
void BattlePassActivationManager::CheckBattlePass() {
    if (!IsAreaUnlocked()) return;
    StartFlow(Consecutive({
        OneFrame(),
        Action(Bind([this] { _services.gameFlowCompleteAction(TryGetActivationCommand()); })),
    }));
}

bool BattlePassActivationManager::CanStart() const {
    const auto remote = RemoteDataLocal();
    if (IsActive() || !remote || !remote->IsActive()) return false;
    // A season that already has an entry in the record is not started again, even after it has
    // ended.
    if (_services.data.Data().GetBattlePassData(remote->ID())) return false;
    if (_services.completedDays.Value() < remote->StorylineDay()) return false;
    // A season with no levels would have nothing to show.
    const auto* assets = _services.getBpAssetsData(true);
    return assets && assets->BattlePassRewardsContainerData &&
           assets->BattlePassRewardsContainerData->GetMaxLevel() > 0;
}

CommandPtr BattlePassActivationManager::TryGetActivationCommand() {
    return Lazy(Bind([this]() -> CommandPtr {
        const auto remote = RemoteDataLocal();
        const auto& data = _services.data.Data();
        _logger.Log(
            Format("!SettingsData.IsActive: {0}\nRemoteData.IsActive: {1}"
                   "\n_dataManager.Data.BattlePasses.All(item => item.ID != RemoteDataLocal.ID): {2}"
                   "\nCompletedDays ({3}) >= RemoteDataLocal.StorylineDay ({4})",
                   !data.SettingsData.IsActive(), remote && remote->IsActive(),
                   remote && !data.GetBattlePassData(remote->ID()), _services.completedDays.Value(),
                   remote ? remote->StorylineDay() : 0));
        // CanStart is passed as a function, to be tested when the command runs.
        // activationStorylineCommand() is called while the sequence is put together, before
        // StartSeason has run, though the command it returns comes after it.
        return If(Bind(&BattlePassActivationManager::CanStart), Bind([this]() -> CommandPtr {
                      return Consecutive({
                          Action(Bind(&BattlePassActivationManager::StartSeason)),
                          _services.activationStorylineCommand(),
                      });
                  }));
    }));
}

// Reads the remote record and its assets again, because they may have changed since CanStart; if
// either is gone, nothing is written. The countdown is checked last, once the new finish date is
// in the record.
void BattlePassActivationManager::StartSeason() {
    const auto remote = RemoteDataLocal();
    const auto* assets = _services.getBpAssetsData(true);
    if (!remote || !assets || !assets->BattlePassRewardsContainerData) return;
    _services.data.StartBattlePass(*remote, *assets->BattlePassRewardsContainerData);
    _timer->CheckTimer();
}

// Called when the countdown runs out. It does nothing if the saved season is active after all, or
// if the record has no entry for it, as before the first season.
void BattlePassActivationManager::TryCompleteBattlePass() {
    const auto& data = _services.data.Data();
    if (data.SettingsData.IsActive() || !data.GetBattlePassData(data.SettingsData.ID())) return;
    TryExtendBattlePass();
}

// An extension may be offered if the remote record names another season, or the same one with a
// finish date already reached. The same season with a later finish is completed without an offer.
// With no usable remote record the saved settings stand in, so the ids match and the date decides.
// An active announcement or an entry already expanded also leads straight to completion.
void BattlePassActivationManager::TryExtendBattlePass() {
    const auto& data = _services.data.Data();
    const BattlePassSettingsData remote = RemoteOrSaved();
    const auto* entry = data.GetBattlePassData(data.SettingsData.ID());
    const bool isOffered = !IsAnnouncementActive() &&
                           (data.SettingsData.ID() != remote.ID() || remote.FinishDate() <= Clock::Now()) && entry &&
                           !entry->IsExpanded;
    if (!isOffered) {
        CompleteBattlePass();
        return;
    }
    StartFlow(Consecutive({
        Delay(0, kExtensionDelayFrames),
        Action(Bind([this] {
            // Not once an extension paid for before has reached the game meanwhile.
            const auto& data = _services.data.Data();
            const auto* entry = data.GetBattlePassData(data.SettingsData.ID());
            if (entry && entry->IsExpanded) return;
            _services.popups.Show<BattlePassExtensionPopup>(GetExtensionPopupData());
        })),
    }));
}

// The popup decides how the season goes on: PurchaseCallback lengthens it in the record and then
// has the countdown checked against the new date, while CloseCallback completes it.
BattlePassExtensionPopupData BattlePassActivationManager::GetExtensionPopupData() {
    return {
        .SoundManager = _services.sound,
        .PurchaseManager = _services.purchases,
        .PurchaseCallback = Bind([this] {
            _services.data.ExpandBattlePass();
            _timer->CheckTimer(false);
        }),
        .CloseCallback = Bind(&BattlePassActivationManager::CompleteBattlePass),
        .ProductId = _services.products.ExpandingID,
        .AssetsData = _services.getBpAssetsData(false),
    };
}

// The record is changed before the event is raised, so that listeners find the season already
// completed.
void BattlePassActivationManager::CompleteBattlePass() {
    _services.data.CompleteBattlePass();
    _onBattlePassComplete.Invoke();
}

BattlePassActivationPopupData BattlePassActivationManager::GetActivationPopupData(BattlePassActivationState state) {
    return GetActivationPopupData(state, _services.data.Data());
}

// Progress and settings come from the record passed in, but the pictures follow the saved
// settings. The rewards are an empty list when the assets or their table are absent.
BattlePassActivationPopupData BattlePassActivationManager::GetActivationPopupData(BattlePassActivationState state,
                                                                                  const BattlePassData& data) {
    const auto* remoteAssets = _services.getBpAssetsData(true);
    return {
        .SoundManager = _services.sound,
        .PurchaseManager = _services.purchases,
        .ElementInfoManager = _services.elementInfo,
        .AlternativeDecorInfoManager = _services.alternativeDecorInfo,
        .AssetsData = _services.getBpAssetsData(false),
        .ProductID = _services.products.ProductID,
        // Booked on the season that runs, which a newer remote record may no longer name.
        .PurchaseCallback = Bind([this](const CommonProductData&) {
            _services.data.AddBattlePassPurchaseData(_services.data.Data().SettingsData.ID());
        }),
        .ServerRewards = remoteAssets && remoteAssets->BattlePassRewardsContainerData
                             ? remoteAssets->BattlePassRewardsContainerData->GetData()
                             : std::vector<BattlePassRewardDataItem>{},
        .ProgressData = data.ProgressData,
        .SettingsData = data.SettingsData,
        .State = state,
        .ShowDecorPreview = _services.showDecorPreview,
    };
}

void BattlePassActivationManager::ShowBattlePassActivationPopup(BattlePassActivationState state, Callback callback) {
    auto& popup = _services.popups.Show<BattlePassActivationPopup>(GetActivationPopupData(state), true);
    // The popup's completion passes a command that the callback has no use for, hence the wrapper.
    // An empty callback is not attached.
    if (callback) popup.SetCompleteCallback(Bind([callback](ICommand&) { callback(); }));
}

void BattlePassActivationManager::ShowBattlePassInfoPopup() {
    _services.popups.Show<BattlePassInfoPopup>({.AssetsData = _services.getBpAssetsData(false)}, true);
}

void BattlePassActivationManager::Dispose() {
    _timer->Dispose();
    _services.completedDays.UnsubscribeAll(*this);
}

BattlePassAnnouncementManager::BattlePassAnnouncementManager(ISoundManager& sound, IPopupManager& popups,
                                                             BattlePassActivationManager& activation)
    : _sound(sound), _popups(popups), _activation(activation) {
    // The start date is read through a function, so a new remote record can move it. With no
    // usable record it is DateTime::MinValue(), which is long past, so there is no start to wait
    // for.
    _timer = std::make_unique<TimerHandlerUtil>(Bind([this] {
                                                    const auto remote = _activation.RemoteDataLocal();
                                                    return remote ? remote->StartDate() : DateTime::MinValue();
                                                }),
                                                Bind([this] { _activation.CheckBattlePass(); }));
}

void BattlePassAnnouncementManager::ShowBattlePassAnnouncePopup() {
    const auto remote = _activation.RemoteDataLocal();
    // The popup gets a plain pointer to this manager's countdown, so the manager must outlive the
    // popup.
    _popups.Show<BattlePassAnnouncePopup>(
        {.SoundManager = _sound, .Timer = _timer.get(), .BattlePassId = remote ? remote->ID() : ""});
}

}  // namespace Tidewater

/*
 * Builds the battle pass's managers over one shared record and plays out the end of a season. The
 * build order matters: the record comes first, the activation manager holds a reference to it, and
 * the progress and announcement managers are given the activation manager in turn. The end of a
 * season can be asked for by the completion event, a change of location or a task's post-process.
 * These paths meet in TryShowBattlePassCompleteFlow, where CanShowCompleteFlow turns away a
 * trigger that comes too early or twice.
 */
#include "monetization/battle_pass/battle_pass.h"

#include "core/commands/flow.h"
#include "locations/game_location.h"
#include "locations/meta_location_data.h"
#include "monetization/battle_pass/screens/battle_pass_popups.h"
#include "platform/text/translations.h"
#include "story/actions/payloads.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr int kCompleteCheckFrames = 4;
constexpr float kCameraMoveSeconds = 0.5f;

}  // namespace

BattlePassManager::BattlePassManager(Services services) : _services(std::move(services)) {
    _dataManager = std::make_unique<BattlePassDataManager>(_services.store);
    // With true this goes through _activationManager, which is still null while that manager's own
    // constructor runs, so nothing may call it with true until then. With false it needs only the
    // record.
    const Fn<const BattlePassAssetsData*(bool)> getAssets = Bind(&BattlePassManager::GetTargetAssetsData);
    _activationManager = std::make_unique<BattlePassActivationManager>(BattlePassActivationManager::Services{
        .sound = _services.sound,
        .popups = _services.popups,
        .purchases = _services.purchases,
        .data = *_dataManager,
        .completedDays = _services.completedDays,
        .remote = _services.remote,
        .elementInfo = _services.elementInfo,
        .alternativeDecorInfo = _services.alternativeDecorInfo,
        .isStorylineSeen = _services.isStorylineSeen,
        .locationChange = _services.locationEvents,
        .products = _services.products,
        .activationStorylineCommand = _services.activationStorylineCommand,
        .gameFlowCompleteAction = _services.gameFlowCompleteAction,
        .showDecorPreview = _services.showDecorPreview,
        .getBpAssetsData = getAssets,
        .hasSeasonAssets = Bind([this](int index) { return _services.assets.GetData(index) != nullptr; }),
    });
    // Must follow the activation manager: ServerData() is evaluated right here and reads the
    // remote record through it. The reward table is therefore picked once, at construction.
    _progressManager = std::make_unique<BattlePassProgressManager>(BattlePassProgressManager::Services{
        .sound = _services.sound,
        .popups = _services.popups,
        .analytics = _services.analytics,
        .notEnoughFunds = _services.notEnoughFunds,
        .elementInfo = _services.elementInfo,
        .unitsQueue = _services.unitsQueue,
        .currencies = _services.currencies,
        .data = *_dataManager,
        .activation = *_activationManager,
        .serverData = ServerData(),
        .metaSceneData = _services.metaSceneData,
        .alternativeDecorInfo = _services.alternativeDecorInfo,
        .locationChange = _services.locationChange,
        .rewardFactory = _services.rewardFactory,
        .showDecorPreview = _services.showDecorPreview,
        .onDecorClaim = _services.onDecorClaim,
        .getBpAssetsData = getAssets,
    });
    _announcementManager =
        std::make_unique<BattlePassAnnouncementManager>(_services.sound, _services.popups, *_activationManager);
    _activationManager->OnBattlePassComplete().Subscribe(Bind(&BattlePassManager::CheckTimer));
    _services.locationEvents.OnLocationChangeCallback().Subscribe(
        Bind(&BattlePassManager::CheckCompleteFlowOnLocationChange));
}

BattlePassManager::~BattlePassManager() = default;

// Falls back to the member _noRewards, so the reference stays valid when the index has no assets
// or its assets have no reward table.
const BattlePassRewardsContainerData& BattlePassManager::ServerData() const {
    const auto* assets = GetTargetAssetsData(true);
    return assets && assets->BattlePassRewardsContainerData ? *assets->BattlePassRewardsContainerData : _noRewards;
}

const BattlePassItemData* BattlePassManager::CurrentBattlePassData() const {
    const auto& data = _dataManager->Data();
    return data.GetBattlePassData(data.SettingsData.ID());
}

// With a saved index of 2 and a usable remote record for 3, true picks 3 and false picks 2. With
// no usable remote record both pick 2. The result can be null.
const BattlePassAssetsData* BattlePassManager::GetTargetAssetsData(bool isRemoteIndex) const {
    const auto remote = isRemoteIndex ? _activationManager->RemoteDataLocal() : std::nullopt;
    return _services.assets.GetData(remote ? remote->Index() : _dataManager->Data().SettingsData.Index());
}

std::string BattlePassManager::GetThemeByVariationIndex(int index) const {
    return _services.assets.GetThemeByVariationIndex(index);
}

CommandPtr BattlePassManager::GetShowcaseCommand(BattlePassAvailableState state) {
    return Lazy(Bind([this, state] {
        const auto remote = _activationManager->RemoteDataLocal();
        return _services.popups.GetShowCommand<BattlePassShowcasePopup>({
            .SoundManager = _services.sound,
            .Timer = _activationManager->Timer(),
            .State = state,
            .AssetsData = GetTargetAssetsData(false),
            .BattlePassId = remote ? remote->ID() : _dataManager->Data().SettingsData.ID(),
        });
    }));
}

// Reacts to the completion event. The end flow is not started inside the event's call: after four
// frames it is handed to gameFlowCompleteAction, and its conditions are tested later still.
void BattlePassManager::CheckTimer() {
    StartFlow(Consecutive({
        Delay(0, kCompleteCheckFrames),
        Action(Bind([this] {
            _services.gameFlowCompleteAction(Action(Bind(&BattlePassManager::TryShowBattlePassCompleteFlow)));
        })),
    }));
}

void BattlePassManager::CheckCompleteFlowOnLocationChange() {
    const auto& location = _services.locationEvents.LocationData().Value();
    const auto* meta = dynamic_cast<const MetaLocationData*>(location.get());
    // The null test comes first because the cast above accepts a null pointer, but
    // location->Location does not. A Meta location that carries DecorData is passed over too.
    if (!location || location->Location != GameLocation::Meta || (meta && meta->DecorData)) return;
    _services.gameFlowCompleteAction(Action(Bind(&BattlePassManager::TryShowBattlePassCompleteFlow)));
}

CommandPtr BattlePassManager::GetTaskCompletePostProcess() {
    return Consecutive({Action(Bind(&BattlePassManager::TryShowBattlePassCompleteFlow))});
}

// The saved season must be over and no remote season may be active. IsCompleteFlowShown keeps a
// finished flow from being repeated, while _isCompleteInProcess covers the time from its first
// step to its last, when the record does not say so yet.
bool BattlePassManager::CanShowCompleteFlow() const {
    const auto& data = _dataManager->Data();
    const auto remote = _activationManager->RemoteDataLocal();
    // Before the first season there is nothing to end.
    return !data.BattlePasses.empty() && !data.SettingsData.IsActive() && !(remote && remote->IsActive()) &&
           !data.IsCompleteFlowShown && !_services.locationEvents.IsAt(GameLocation::MergeCoreGame) &&
           !_isCompleteInProcess;
}

void BattlePassManager::TryShowBattlePassCompleteFlow() {
    StartFlow(If(Bind(&BattlePassManager::CanShowCompleteFlow), Bind(&BattlePassManager::GetCompleteFlowCommand)));
}

// The level is read when the sequence is built. At level 0 the showcase and reward steps are null
// entries, which leaves the character step, one frame and the final marking; from level 1 on they
// are included.
CommandPtr BattlePassManager::GetCompleteFlowCommand() {
    const bool hasLevels = _dataManager->Data().ProgressData.Level().Value() > 0;
    // Tests the purchase itself because it is also the last-chance popup's callback, which may run
    // without the pass having been bought.
    const Callback payPremium = Bind([this] {
        if (_dataManager->Data().IsPurchased.Value())
            _progressManager->TryGetUnclaimedRewards(BattlePassProgressRewardType::Premium);
    });
    return Consecutive({
        Action(Bind([this] { _isCompleteInProcess = true; })),
        _services.characterVisibility({.Name = CharactersName::Gardener,
                                       .IsActive = false,
                                       .PointId = "0",
                                       .Direction = StandingDirection::Right},
                                      kCameraMoveSeconds),
        OneFrame(),
        hasLevels ? GetShowcaseCommand(BattlePassAvailableState::End) : nullptr,
        hasLevels ? Action(Bind([this, payPremium] {
            _progressManager->TryGetUnclaimedRewards(BattlePassProgressRewardType::Default);
            if (_dataManager->Data().IsPurchased.Value()) {
                payPremium();
            } else {
                _activationManager->ShowBattlePassActivationPopup(BattlePassActivationState::LastChance, payPremium);
            }
        }))
                  : nullptr,
        Action(Bind([this] {
            // The record is marked before the flag is cleared, so there is no moment between the
            // two in which CanShowCompleteFlow could pass again.
            _dataManager->SetCompleteFlowToShown();
            _isCompleteInProcess = false;
        })),
    });
}

// IsNotificationAvailable holds only for a start that lies ahead, so FireDateTime is in the
// future. The title's key is built from the season's id: "Spring" would give
// BattlePass/BattlePassPopup_Spring_Title.
std::vector<NotificationData> BattlePassManager::GetNotificationsData() {
    const auto remote = _activationManager->RemoteDataLocal();
    if (!remote || !_activationManager->IsNotificationAvailable()) return {};
    return {{
        .Key = NotificationsKey::BPStart,
        .TimeType = NotificationsTimeType::CallToAction,
        .FireDateTime = remote->StartDate(),
        .IsDayCountLimitIgnored = true,
        .AdditionalData = Translate("BattlePass/BattlePassPopup_" + remote->ID() + "_Title"),
    }};
}

// Also removes the two subscriptions made in the constructor, the completion callback before its
// owner is disposed.
void BattlePassManager::Dispose() {
    _dataManager->Dispose();
    _activationManager->OnBattlePassComplete().UnsubscribeAll(*this);
    _activationManager->Dispose();
    _progressManager->Dispose();
    _services.locationEvents.OnLocationChangeCallback().UnsubscribeAll(*this);
}

}  // namespace Tidewater

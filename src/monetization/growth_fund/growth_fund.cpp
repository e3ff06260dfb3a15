/*
 * Starts the growth fund once the player's level is high enough, shows its popup and pays out its
 * rewards. A location change or a new level leads to CheckGrowthFund, which a frame later hands an
 * activation command to the game flow; GetTaskCompletePostProcess offers the same command after a
 * task. The command checks its conditions when it runs, so several may be queued and the fund
 * still starts once. Claims come back from the popup to ClaimReward, and the data manager holds
 * the state they all share.
 */
#include "monetization/growth_fund/growth_fund.h"

#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/purchases/purchase_manager.h"
#include "locations/game_location.h"
#include "monetization/growth_fund/screens/growth_fund_screens.h"
#include "platform/runtime/format.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// Goes with both currency rewards; the energy reward passes no reason.
constexpr const char* kClaimReason = "BattlePassClaimReward";

}  // namespace

GrowthFundManager::GrowthFundManager(Services services) : _services(std::move(services)) {
    // Made before the timer, whose target reads the finish date from it.
    _dataManager = std::make_unique<GrowthFundDataManager>(_services.store);
    _timer = std::make_unique<TimerHandlerUtil>(Bind([this] { return _dataManager->Data().FinishDate(); }),
                                                Bind(&GrowthFundManager::CompleteGrowthFund));
    // Registered as a one-time action, while the level subscription below stays until Dispose.
    _services.locationChange.OnLocationChangeCallback().SetOneTimeAction(Bind(&GrowthFundManager::CheckGrowthFund));
    _services.progress.Data().Level().Subscribe(Bind(&GrowthFundManager::CheckGrowthFund));
    _services.purchases.CallOnUnansweredPurchase(Bind(&GrowthFundManager::PayOut));
}

// The result tells the caller whether the product was the fund's. For any other product it returns
// false and changes nothing.
bool GrowthFundManager::PayOut(const ICommonProductData& product) {
    if (product.ProductId != _services.product.ProductID) return false;
    _logger.Log("A fund paid for in an earlier run is bought now: " + product.ProductId);
    _dataManager->SetPurchasedState();
    return true;
}

GrowthFundManager::~GrowthFundManager() = default;

int GrowthFundManager::UserProgressMinLevel() const {
    const AbTestScenario scenario =
        _services.remote.GetData(RemoteConfigDataCustomKey::GrowthFundStartLevel).GetAbScenario();
    switch (scenario) {
        case AbTestScenario::A:
        case AbTestScenario::B:
        // Depends on the enum's numeric values: 1 gives level 4, 2 gives 6 and 3 gives 8.
        // Renumbering the scenarios would shift the start levels.
        case AbTestScenario::C: return 2 * static_cast<int>(scenario) + 2;
        default:
            _logger.LogWarning(Format("The start level scenario {0} is not one of A, B and C; A holds", scenario));
            return 4;
    }
}

bool GrowthFundManager::IsGrowthFundStartLevelPassed() const {
    // The stored level is compared after adding one, so a minimum of 4 is reached when the stored
    // value is 3.
    return _services.progress.Data().Level().Value() + 1 >= UserProgressMinLevel();
}

void GrowthFundManager::CompleteGrowthFund() {
    // Its end changes nothing: the button hides itself, and the fund never starts again.
}

// Does not run the activation itself: after one frame it passes the command to
// gameFlowCompleteAction, which takes it from there.
void GrowthFundManager::CheckGrowthFund() {
    StartFlow(Consecutive({
        OneFrame(),
        Action(Bind([this] { _services.gameFlowCompleteAction(GetTryActivationCommand()); })),
    }));
}

CommandPtr GrowthFundManager::GetTaskCompletePostProcess() {
    return Consecutive({GetTryActivationCommand()});
}

// Lazy puts off reading the data until the command runs, which may be well after it was queued.
CommandPtr GrowthFundManager::GetTryActivationCommand() {
    return Lazy(Bind([this]() -> CommandPtr {
        const auto& data = _dataManager->Data();
        _logger.Log(Format("Data.IsActive: {0}\nData.IsOfferSeen: {1}\nIsGrowthFundStartLevelPassed: {2}",
                           data.IsActive(), data.IsOfferCompleted(), IsGrowthFundStartLevelPassed()));
        return If(Bind([this] {
                      const auto& data = _dataManager->Data();
                      // This check is what prevents a second start: once an earlier command has
                      // made the fund active, a later one finds IsActive true and does nothing.
                      return !data.IsActive() && !data.IsOfferCompleted() && IsGrowthFundStartLevelPassed();
                  }),
                  Bind([this]() -> CommandPtr {
                      return Consecutive({
                          Action(Bind([this] {
                              // The start comes first because the timer's target is the fund's
                              // finish date, and the popup must open on a fund that is already
                              // running.
                              _dataManager->StartGrowthFund(_services.rewards);
                              _timer->CheckTimer();
                          })),
                          GetShowPopupCommand(),
                      });
                  }));
    }));
}

GrowthFundProgressPopupData GrowthFundManager::GetPopupData() {
    return {
        .ProgressData = _dataManager->Data().ProgressData(),
        .DataContainer = _services.rewards,
        .DataManager = *_dataManager,
        .IsPurchased = _dataManager->Data().IsPurchased(),
        .ProgressDataManager = _services.progress,
        .SoundManager = _services.sound,
        .OnRewardClaimed = Bind(&GrowthFundManager::ClaimReward),
        .PurchaseManager = _services.purchases,
        .ProductID = _services.product.ProductID,
    };
}

CommandPtr GrowthFundManager::GetShowPopupCommand() {
    // Lazy matters here: GetPopupData is called when the popup's turn comes, after
    // StartGrowthFund. Called directly, it would collect the data while the sequence is still
    // being built, before the start.
    return Lazy(Bind([this] { return _services.popups.GetShowCommand<GrowthFundProgressPopup>(GetPopupData()); }));
}

// Pays one level's reward. The level must have a row in the reward table and an entry in the
// progress, and must not be claimed yet; otherwise nothing is paid and the callback is not called.
// A second claim of the same level ends there.
void GrowthFundManager::ClaimReward(int level, Callback callback) {
    const GrowthFundRewardData* row = _services.rewards.GetData(level);
    const auto& items = _dataManager->Data().ProgressData().LevelsData();
    const auto item = std::ranges::find_if(items, [level](const auto& each) { return each->Level == level; });
    if (!row || item == items.end() || (*item)->IsClaimed()) {
        _logger.LogWarning(Format("No reward to claim at level {0}", level));
        return;
    }
    // There is no default case: a new reward type needs its own, or its level would be marked as
    // claimed with nothing paid.
    switch (row->RewardType) {
        case GrowthRewardType::HardCurrency:
        case GrowthRewardType::SoftCurrency:
            _services.currencies.UpdateCurrency(row->RewardType == GrowthRewardType::HardCurrency
                                                    ? CurrencyType::HardCurrency
                                                    : CurrencyType::SoftCurrency,
                                                row->RewardAmount, kClaimReason, CurrencyChangeReasonType::Default);
            break;
        case GrowthRewardType::Energy: _services.energy.ChangeEnergyCount(row->RewardAmount); break;
    }
    // Marked before the callback, so whatever the callback refreshes already sees the level as
    // claimed.
    _dataManager->ClaimReward(level);
    if (callback) callback();
}

void GrowthFundManager::Dispose() {
    // The level subscription goes first, so no new check begins, and the data manager last,
    // because the timer reads its date from it.
    _services.progress.Data().Level().UnsubscribeAll(*this);
    _timer->Dispose();
    _dataManager->Dispose();
}

}  // namespace Tidewater

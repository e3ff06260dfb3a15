/*
 * Keeps the vault's amount, its two timestamps and its flags, and saves them after each change.
 * Diamonds come in through TryIncreaseDiamonds, which caps the amount and starts the reset
 * countdown once the vault is full. When that countdown ends, OnResetPassed empties the vault and
 * goes on to StartCooldown, whose own countdown ends in OnCooldownPassed. Both countdowns work out
 * their end from the stored start time and the remote scenario, so a start time must be written
 * before its timer is checked.
 */
#include "monetization/diamond_vault/diamond_vault_data.h"

#include <algorithm>

#include "config/remote/remote_config_data.h"
#include "platform/runtime/clock.h"
#include "platform/storage/settings.h"

namespace Tidewater {
namespace {

// Equal to the Min threshold, so a new vault can be bought before any task is done.
constexpr int kNewVaultAmount = 300;

}  // namespace

DiamondVaultData::DiamondVaultData()
    : DiamondsAmountLocal(Currency(kNewVaultAmount)), CooldownDateTime(Clock::Now()), ResetDateTime(Clock::Now()) {}

// The ticks restore the moments at which the countdowns began, so the time spent outside the game
// counts towards them.
DiamondVaultData::DiamondVaultData(const DiamondVaultDataSaveFormat& saved)
    : DiamondsAmountLocal(Currency(saved.DiamondsAmount)),
      CooldownDateTime(saved.CooldownTicks),
      IsCooldownActiveLocal(saved.IsCooldownActive),
      ResetDateTime(saved.ResetTicks),
      IsResetActiveLocal(saved.IsResetActive),
      IsHintsSeen(saved.IsTutorialSeen) {}

// The values are positional: they must follow the field order of DiamondVaultDataSaveFormat, where
// the two ticks come before the three flags.
DiamondVaultDataSaveFormat DiamondVaultData::ToSaveFormat() const {
    return {DiamondsAmountLocal.Value().ToString(), CooldownDateTime.Ticks(),  ResetDateTime.Ticks(), IsHintsSeen,
            IsCooldownActiveLocal.Value(),          IsResetActiveLocal.Value()};
}

// Each threshold belongs to the state it opens: 299 is Default, 300 to 449 is Min, 450 to 599 is
// Mid and 600 is Max.
DiamondVaultState DiamondVaultData::State() const {
    const int amount = Amount();
    if (amount < static_cast<int>(DiamondVaultState::Min)) return DiamondVaultState::Default;
    if (amount < static_cast<int>(DiamondVaultState::Mid)) return DiamondVaultState::Min;
    if (amount < static_cast<int>(DiamondVaultState::Max)) return DiamondVaultState::Mid;
    return DiamondVaultState::Max;
}

DiamondVaultOfferDataContainer DiamondVaultOfferDataContainer::Load() {
    return LoadSettings<DiamondVaultOfferDataContainer>("DiamondVaultOfferDataContainer");
}

DiamondVaultDataManager::DiamondVaultDataManager(IDataManager& store, const IRemoteConfigData& remote)
    : BaseDataManager(store, {"DiamondVaultDataManager"}), _remote(remote) {
    // Loaded before the timers are made, because their targets are computed from the loaded dates.
    LoadData();
    _resetTimer = std::make_unique<TimerHandlerUtil>(Bind(&DiamondVaultDataManager::ResetTarget),
                                                     Bind(&DiamondVaultDataManager::OnResetPassed));
    _cooldownTimer = std::make_unique<TimerHandlerUtil>(Bind(&DiamondVaultDataManager::CooldownTarget),
                                                        Bind(&DiamondVaultDataManager::OnCooldownPassed));
}

// Scenario A gives 24 hours and B 72. With any other scenario the hours are 0, and the target is
// one second after the vault filled up. The scenario is read at each call, so a changed remote
// value also moves a running countdown's target.
DateTime DiamondVaultDataManager::ResetTarget() const {
    const AbTestScenario scenario = _remote.GetData(RemoteConfigDataCustomKey::DiamondVaultExpireTime).GetAbScenario();
    const int hours = scenario == AbTestScenario::A ? 24 : scenario == AbTestScenario::B ? 72 : 0;
    return Data().ResetDateTime.AddHours(hours).AddSeconds(1);
}

// Only scenario B has a real cooldown, of 5 hours; under the others it ends one second after it
// began.
DateTime DiamondVaultDataManager::CooldownTarget() const {
    const AbTestScenario scenario = _remote.GetData(RemoteConfigDataCustomKey::DiamondVaultCooldown).GetAbScenario();
    return Data().CooldownDateTime.AddHours(scenario == AbTestScenario::B ? 5 : 0).AddSeconds(1);
}

// The early return keeps a full vault from restarting its countdown: without it, each further task
// would set ResetDateTime to now and put off the emptying.
void DiamondVaultDataManager::TryIncreaseDiamonds(int count) {
    if (Data().IsFull()) return;
    FillDiamondVault(count);
    TryStartReset();
}

void DiamondVaultDataManager::FillDiamondVault(int count) {
    auto& data = LocalData();
    // The cap cuts off what does not fit: 590 plus 30 is stored as 600, not 620.
    data.DiamondsAmountLocal = Currency(std::min(data.Amount() + count, DiamondVaultData::kMaxAmount));
    SaveData();
}

void DiamondVaultDataManager::TryStartReset() {
    if (!Data().IsFull()) return;
    auto& data = LocalData();
    data.IsResetActiveLocal = true;
    // Must be set before CheckTimer, since ResetTarget counts from this date.
    data.ResetDateTime = Clock::Now();
    SaveData();
    _resetTimer->CheckTimer();
}

// Clears the amount alone; the flags and both countdowns stay as they are. StartCooldown is the
// full emptying.
void DiamondVaultDataManager::ResetDiamondVault() {
    LocalData().DiamondsAmountLocal = Currency(0);
    SaveData();
}

void DiamondVaultDataManager::StartCooldown() {
    auto& data = LocalData();
    data.CooldownDateTime = Clock::Now();
    ResetDiamondVault();
    _resetTimer->PauseTimer();
    // An emptied vault has no reset to run: left set, the old countdown would empty a refilled vault after a restart.
    data.IsResetActiveLocal = false;
    // Set after the amount is 0, so whoever reacts to this flag finds the vault already emptied.
    data.IsCooldownActiveLocal = true;
    SaveData();
    _cooldownTimer->CheckTimer();
}

// A countdown reports its end a frame late: one that ended before the other restarted it has nothing to end.
void DiamondVaultDataManager::OnResetPassed() {
    // A target equal to the present moment counts as passed; only a later one is turned away.
    if (!Data().IsResetActive().Value() || ResetTarget() > Clock::Now()) return;
    DebugLogUtil.Log("ResetTimer passed");
    LocalData().IsResetActiveLocal = false;
    SaveData();
    ResetDiamondVault();
    StartCooldown();
}

void DiamondVaultDataManager::OnCooldownPassed() {
    if (!Data().IsCooldownActive().Value() || CooldownTarget() > Clock::Now()) return;
    DebugLogUtil.Log("CooldownTimer passed");
    LocalData().IsCooldownActiveLocal = false;
    SaveData();
}

void DiamondVaultDataManager::SetHintsAsSeen() {
    LocalData().IsHintsSeen = true;
    SaveData();
}

void DiamondVaultDataManager::Dispose() {
    // The timers stop before the base is disposed, because their end callbacks change and save its
    // data.
    _resetTimer->PauseTimer();
    _cooldownTimer->PauseTimer();
    BaseDataManager::Dispose();
}

}  // namespace Tidewater

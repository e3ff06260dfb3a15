/*
 * Moves the event's experience forward, pays out the rewards of its levels and opens the popup
 * that shows them. Level rows are read through `Table`, which looks up the table of the event that
 * the data holds now, so no table is kept here. Experience and claims are written to
 * `_services.data`, after which `_onRewardsStateChanged` tells listeners such as the badge of the
 * event's button. The popup gets its rewards and its claim action as callbacks into this object.
 */
#include "events/plain/plain_event_progress_manager.h"

#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "events/plain/plain_event_activation_manager.h"
#include "events/plain/plain_event_analytics.h"
#include "events/plain/plain_event_popups.h"
#include "locations/game_location.h"
#include "ui/popups/popups.h"

namespace Tidewater {

// The bar is sized here as well, for an event that is already active when the manager is made; the
// listener covers later starts.
PlainEventProgressManager::PlainEventProgressManager(Services services) : _services(std::move(services)) {
    _services.data.OnPlainEventStart().Subscribe(Bind(&PlainEventProgressManager::OnPlainEventStart));
    SetBarSize();
}

const PlainEventProgressServerDataContainer* PlainEventProgressManager::Table() const {
    const auto assets = _services.assets.GetData(_services.data.Data().SettingsData.Index());
    return assets ? assets->ProgressServerData : nullptr;
}

int PlainEventProgressManager::GetMaxLevel() const {
    const auto* table = Table();
    return table ? table->GetMaxLevel() : 0;
}

// A level beyond the table has no reward, although `SetBarSize` still finds a size for it through
// `RowAt`.
RemoteRewardPtr PlainEventProgressManager::GetRewardData(int level) const {
    const auto* table = Table();
    const PlainEventServerItemData* row = table ? table->FindLevel(level) : nullptr;
    return row ? row->GetRewardData() : nullptr;
}

void PlainEventProgressManager::SetBarSize() {
    const auto* table = Table();
    if (!_services.activation.IsActive() || !table) return;
    // A level saved beyond a table that has since been shortened takes its last row.
    if (const auto* row = table->RowAt(Level().Value())) _services.data.SetMaxProgress(row->Size);
}

void PlainEventProgressManager::OnPlainEventStart() {
    _onRewardsStateChanged.Invoke();
    SetBarSize();
}

// The table and the level are read when the command runs, not when it is made. A run that levels
// up ends in `IncrementProgress(0)`, so that experience left over can raise the next level with
// its own bar size and analytics event. The chain stops at the first run that raises none.
CommandPtr PlainEventProgressManager::IncrementProgress(double amount) {
    return Lazy(Bind([this, amount]() -> CommandPtr {
        const auto* table = Table();
        // Levels count from zero: with a `GetMaxLevel()` of 10 the last is 9. On level 3 the next
        // bar comes from row 4, and on level 9 `min` stays at row 9.
        const int lastLevel = table ? table->GetMaxLevel() - 1 : 0;
        const auto* next = table ? table->RowAt(std::min(Level().Value() + 1, lastLevel)) : nullptr;
        // Without a table the data is left alone, yet the listeners are still told.
        const bool isLeveled =
            table && _services.data.IncrementProgress(amount, true, lastLevel, next ? next->Size : 0);
        _onRewardsStateChanged.Invoke();
        if (!isLeveled) return nullptr;
        SetBarSize();
        using namespace PlainEventAnalyticsUtil;
        Send(_services.analytics, EventAnalyticsText::Progress,
             {{ParameterAnalyticsText::Title, _services.data.Data().SettingsData.ID()},
              {ParameterAnalyticsText::Level, std::to_string(Level().Value())}});
        return IncrementProgress(0);
    }));
}

// Expects a level already reached; the cell shows its claim button for no other. An unlisted
// reward type throws before the level is marked, which leaves it unclaimed.
void PlainEventProgressManager::ClaimReward(int level, const Fn<void(bool)>& callBack) {
    const auto& levels = _services.data.Data().ProgressData->LevelsData;
    const auto entry = std::ranges::find_if(levels, [level](const auto& item) { return item->Level() == level; });
    // A second tap on a button that is still shrinking must not pay twice.
    if (entry == levels.end() || (*entry)->IsClaimed.Value()) return;
    const RemoteRewardPtr reward = GetRewardData(level);
    bool isDecor = false;
    if (reward) {
        switch (reward->RewardType()) {
            case RemoteRewardType::Currency: {
                const auto& currency = dynamic_cast<const RemoteRewardCurrencyData&>(*reward);
                _services.currencies.UpdateCurrency(currency.GetCurrencyType(), currency.Currency(),
                                                    "BattlePassClaimReward", CurrencyChangeReasonType::Default);
                break;
            }
            case RemoteRewardType::Element: {
                const auto& element = dynamic_cast<const RemoteRewardElementData&>(*reward);
                _services.unitsQueue.AddUnit(element.GetUnitType(), element.UnitLevel());
                break;
            }
            case RemoteRewardType::Decor: isDecor = true; break;
            default: throw std::out_of_range("RewardType");
        }
    }
    // Runs while the level still counts as unclaimed. Marking it below changes `IsClaimed`, and
    // that makes the cell swap its button for the check mark.
    callBack(isDecor);
    // A reward that cannot be read is marked claimed too, so that its button does not stay for ever.
    _services.data.ClaimReward(level);
    _onRewardsStateChanged.Invoke();
}

void PlainEventProgressManager::ShowProgressPopup() {
    const auto assets = _services.assets.GetData(_services.data.Data().SettingsData.Index());
    if (!assets) return;
    // Shared between the popup's data and the callback below, so that the callback can read the
    // flag once the popup has closed.
    const auto isPlayButtonPressed = std::make_shared<bool>(false);
    Popup& popup = _services.popups.Show<PlainEventProgressPopup>(
        PlainEventProgressPopupData{
            .SoundManager = &_services.sound,
            .Data = &_services.data,
            .AssetsData = *assets,
            .Timer = &_services.activation.Timer(),
            .OnClaimPressed = Bind([this](int level, Fn<void(bool)> done) { ClaimReward(level, done); }),
            .GetRewardData = Bind([this](int level) { return GetRewardData(level); }),
            .GetMaxLevel = Bind([this] { return GetMaxLevel(); }),
            .ElementInfo = &_services.elementInfo,
            .EventId = _services.data.Data().SettingsData.ID(),
            .IsPlayButtonPressed = isPlayButtonPressed,
        },
        true);
    popup.SetCompleteCallback(Bind([this, isPlayButtonPressed](ICommand&) {
        if (*isPlayButtonPressed)
            _services.locations.LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
    }));
}

void PlainEventProgressManager::Dispose() {
    _services.data.OnPlainEventStart().UnsubscribeAll(*this);
}

}  // namespace Tidewater

/*
 * Keeps one bundle on offer and replaces it when its time is up. The timer calls UpdateOfferData,
 * which picks new ids, stores them in _data with a fresh start time, and lets CheckOfferBundle
 * turn them into _currentOffer, the value that the panel and PayOut read. Purchases arrive in
 * OnBuyComplete, from the panel or from PayOut, and CheckIsActive then compares the bought packs
 * with those of the bundle. CheckOfferBundle works from _data, so the data must change before it
 * runs.
 */
#include "offers/limited_time/limited_time_offer_manager.h"

#include <algorithm>

#include "board/engine/saves/board_data_manager.h"
#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "core/time/timer_text.h"
#include "core/util/collections.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "offers/limited_time/limited_time_offer_panel.h"
#include "offers/limited_time/limited_time_offer_payout.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {
namespace {

constexpr const char* kDataSuffix = "DefaultGame";
constexpr int kFirstOffersHours = 48;
constexpr int kOffersHours = 24;
constexpr int kShortOffersHours = 12;
// A bundle is not shown again within this many.
constexpr size_t kSeenOffersKept = 3;
// Both the number of ids in a mixed bundle and the modulus in GetValidMixedPackIndex, whose switch
// has one case for each remainder.
constexpr int kMixedPositions = 3;

bool HoldsType(const LimitedTimeOfferSheetBundle& bundle, UnitType type) {
    return std::ranges::any_of(bundle.OfferPackItems, [type](const auto& pack) {
        return std::ranges::any_of(pack->RewardItems, [type](const auto& item) { return item.UnitType == type; });
    });
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

const std::vector<UnitType>& LimitedTimeOfferManager::LTOIgnoringUnitTypes() {
    static const std::vector<UnitType> types{UnitType::GardeningGloves};
    return types;
}

LimitedTimeOfferManager::LimitedTimeOfferManager(Services services)
    : _services(services), _data(services.store, kDataSuffix) {
    // The bundle on offer when the game ended, before its countdown may replace it, for a pack paid for then.
    CheckOfferBundle();
    _services.purchases.CallOnUnansweredPurchase(Bind(&LimitedTimeOfferManager::PayOut));
    _timer.emplace(Bind(&LimitedTimeOfferManager::GetOfferEndTime), Bind(&LimitedTimeOfferManager::UpdateOfferData),
                   Bind([this](TimeSpan remaining) { _refreshingTimeText = TimerUtil::GetTimerText(remaining); }));
    CheckOfferBundle();
}

// The count rises when a bundle is chosen, so it is 1 while the first is shown and 2 from the
// second on: 48 hours at count 1, then 24 in scenario A and 12 in any other.
int LimitedTimeOfferManager::OfferRefreshTime() const {
    if (_data.Data().OffersTotalCount() < 2) return kFirstOffersHours;
    return _services.remoteConfig.GetData(RemoteConfigDataCustomKey::LtoRefreshTimer).GetAbScenario() ==
                   AbTestScenario::A
               ? kOffersHours
               : kShortOffersHours;
}

bool LimitedTimeOfferManager::IsMixedPackActive() const {
    return _services.remoteConfig.GetData(RemoteConfigDataCustomKey::LtoMixedPack).GetAbScenario() == AbTestScenario::B;
}

DateTime LimitedTimeOfferManager::GetOfferEndTime() const {
    return _data.Data().StartDateTime().AddHours(OfferRefreshTime());
}

// The choice is stored first, which sets the start to now and empties the bought list; only then
// can CheckTimer see the new end time and CheckOfferBundle find no purchases against the new
// bundle.
void LimitedTimeOfferManager::UpdateOfferData() {
    if (IsMixedPackActive()) {
        UpdateMixedPacksOffer();
    } else {
        _data.UpdateLimitedTimeOffer(GetValidOfferIndex());
    }
    _timer->CheckTimer();
    CheckOfferBundle();
}

// Id 0 goes to GetOfferByIndex even in the mixed experiment, because the first mixed update stores
// the single id 0 and not three sheet ids.
void LimitedTimeOfferManager::CheckOfferBundle() {
    const int id = _data.GetCurrentOfferId();
    LimitedTimeOfferBundlePtr bundle = id == 0 || !IsMixedPackActive()
                                           ? _services.sheet.GetOfferByIndex(id)
                                           : _services.sheet.GetMixedPackOffers(_data.Data().MixedPackIds());
    _currentOffer = std::move(bundle);
    CheckIsActive();
}

void LimitedTimeOfferManager::CheckIsActive() {
    const LimitedTimeOfferBundlePtr& bundle = _currentOffer.Value();
    _isActive = bundle && _data.Data().BoughtOffers().size() < bundle->OfferPackItems.size();
}

// Needs are weighed task by task, not summed over tasks. Two equal entries in one task, with one
// such unit on the board or in the inventory, make 2 against 1, so the type is lacking; two tasks
// with one such entry each make 1 against 1 twice, so it is not. A type lacking at several levels
// is listed once, and a task id without sheet data is skipped.
LimitedTimeOfferNeeds LimitedTimeOfferManager::GetNeeds() const {
    LimitedTimeOfferNeeds needs;
    const auto add = [](std::vector<UnitType>& list, UnitType type) {
        if (std::ranges::find(list, type) == list.end()) list.push_back(type);
    };
    for (const std::string& id : _services.todoListData.Data().GetOnProcessIds()) {
        const ToDoListTaskData* task = _services.todoSheet.GetDataById(id);
        if (!task) continue;
        const auto& entries = task->TaskItemsData.ElementItems;
        for (const auto& entry : entries) {
            // Entries are counted, not the units that they ask for.
            const int needed = static_cast<int>(std::ranges::count_if(
                entries, [&entry](const auto& other) { return other.Matches(entry.UnitType, entry.UnitLevel()); }));
            const int available = _services.board.GetUnitsCount(entry.UnitType, entry.UnitLevel()) +
                                  _services.inventory.GetUnitsCount(entry);
            if (available >= needed ||
                std::ranges::find(LTOIgnoringUnitTypes(), entry.UnitType) != LTOIgnoringUnitTypes().end())
                continue;
            add(UnitTypeUtil::IsRare(entry.UnitType) ? needs.Rare : needs.Common, entry.UnitType);
        }
    }
    return needs;
}

std::vector<int> LimitedTimeOfferManager::BundlesWithType(UnitType type, bool isHolding,
                                                          const std::vector<int>& excluded) const {
    std::vector<int> ids;
    for (const auto& bundle : _services.sheet.LimitedTimeOfferData()) {
        if (HoldsType(*bundle, type) == isHolding && !Contains(excluded, bundle->ID)) ids.push_back(bundle->ID);
    }
    return ids;
}

// The trim before the choice makes this method change _data. With 4, 7 and 2 stored, 4 is dropped,
// so 7 and 2 are barred while 4 may come again, and the update that stores the choice brings the
// list back to three. Common needs are looked at only when no unseen bundle holds a rare one.
int LimitedTimeOfferManager::GetValidOfferIndex() {
    if (_data.Data().OffersTotalCount() < 1) return 0;
    if (_data.Data().LastSeenOffers().size() == kSeenOffersKept) _data.RemoveOldestSeenOffer();
    const std::vector<int>& seen = _data.Data().LastSeenOffers();
    const LimitedTimeOfferNeeds needs = GetNeeds();

    // A bundle that matches several types is listed once for each, which makes it likelier.
    std::vector<int> candidates;
    for (const auto* types : {&needs.Rare, &needs.Common}) {
        for (UnitType type : *types)
            std::ranges::copy(BundlesWithType(type, true, seen), std::back_inserter(candidates));
        if (!candidates.empty()) return EnumerableHelper::Random(candidates);
    }

    std::vector<int> unseen;
    std::vector<int> all;
    for (const auto& bundle : _services.sheet.LimitedTimeOfferData()) {
        all.push_back(bundle->ID);
        if (!Contains(seen, bundle->ID)) unseen.push_back(bundle->ID);
    }
    // With every bundle seen lately any may come again, and with none in the sheet the built-in one does.
    if (!unseen.empty()) return EnumerableHelper::Random(unseen);
    return all.empty() ? 0 : EnumerableHelper::Random(all);
}

// The count rises only in the final update, so all three positions are chosen against the same
// count. The ids are drawn independently and the seen list is not consulted, so one sheet bundle
// can fill several positions.
void LimitedTimeOfferManager::UpdateMixedPacksOffer() {
    if (_data.Data().OffersTotalCount() < 1) {
        _data.UpdateLimitedTimeOffer(std::vector<int>{0});
        return;
    }
    std::vector<int> ids;
    for (int position = 0; position < kMixedPositions; ++position) ids.push_back(GetValidMixedPackIndex(position));
    _data.UpdateLimitedTimeOffer(ids);
}

// Count plus position, modulo 3, gives each position its own kind of choice, and the kinds shift
// by one with each bundle. At count 1 the positions 0, 1 and 2 give 1, 2 and 0: common needs, rare
// needs, and bundles without a needed type. At count 2 they give 2, 0 and 1.
int LimitedTimeOfferManager::GetValidMixedPackIndex(int position) const {
    const LimitedTimeOfferNeeds needs = GetNeeds();
    std::vector<int> candidates;
    const auto append = [&](const std::vector<UnitType>& types, bool isHolding) {
        for (UnitType type : types) std::ranges::copy(BundlesWithType(type, isHolding), std::back_inserter(candidates));
    };
    switch ((_data.Data().OffersTotalCount() + position) % kMixedPositions) {
        case 2: append(needs.Rare, true); break;
        case 1: append(needs.Common, true); break;
        // The test is made per type, so a bundle that holds one needed type is still listed for
        // another that it lacks.
        default:
            append(needs.Common, false);
            append(needs.Rare, false);
            break;
    }
    if (!candidates.empty()) return EnumerableHelper::Random(candidates);
    // Reached when nothing is needed or no bundle fits. The number drawn is used as a sheet id
    // without a lookup, so the ids have to run from 1 without gaps.
    return Random::Range(1, static_cast<int>(_services.sheet.LimitedTimeOfferData().size()) + 1);
}

std::shared_ptr<CombinedMarketPanelBaseData> LimitedTimeOfferManager::GetLimitedTimeOfferPanelData() {
    // Hidden until the next refresh while the saved bundle cannot be shown.
    if (!_currentOffer.Value()) return nullptr;
    return std::make_shared<LimitedTimeOfferPanelData>(LimitedTimeOfferPanelFields{
        .SoundManager = _services.sound,
        .PurchaseManager = _services.purchases,
        .ItemViewAssetsManager = _services.itemViews,
        .BoughtOffers = _data.Data().BoughtOffers(),
        .CurrentOfferBundle = _currentOffer,
        .RefreshingTimeText = _refreshingTimeText,
        .OpenInfoPopup =
            Bind([this](UnitType type, int level) { _services.elementInfo.ShowCorrectInfoPopup(type, level); }),
        .OnPaymentSuccess = Bind([this](const OfferPackItem& pack, const CommonProductData* productData) {
            OnBuyComplete(pack, productData);
        }),
        .IsMixActive = IsMixedPackActive(),
    });
}

void LimitedTimeOfferManager::OnBuyComplete(const OfferPackItem& pack, const CommonProductData* productData) {
    PayLimitedTimeOfferPack({_services.unitsQueue, _services.currencies, _services.energy, _services.popups}, _data,
                            pack, productData);
    CheckIsActive();
    if (_onOfferPurchased) _onOfferPurchased(OffersStatisticType::LimitedTimerOffer, pack.ProductId);
}

// The local bundle pointer is held for the whole call, so the plain pack pointer found through it
// stays usable during OnBuyComplete.
bool LimitedTimeOfferManager::PayOut(const ICommonProductData& product) {
    const LimitedTimeOfferBundlePtr bundle = _currentOffer.Value();
    const OfferPackItem* pack = FindUnboughtPack(bundle.get(), _data, product.ProductId);
    if (!pack) return false;
    _debugLogUtil.Log("A limited-time offer's pack paid for in an earlier run pays out now: " + product.ProductId);
    OnBuyComplete(*pack, &product);
    return true;
}

void LimitedTimeOfferManager::Dispose() {
    if (_timer) _timer->Dispose();
}

}  // namespace Tidewater

/*
 * Builds five offer managers, shares them out among three cells and then settles any purchase
 * still waiting for its reward before the cells look at their offers. Each cell listens for the
 * end of its managers' timers and answers by running SetOffersState, which continues an offer,
 * picks the next one or, in the sequential cell, begins a pause. Rewards from the offers come back
 * through GetRewards, which the managers receive as a callback. Which offers are active, whose
 * turn it is and when a pause began all live in the shared data manager, so the cells read them
 * again on each decision.
 */
#include "offers/special/special_offers_manager.h"

#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/payment_popups.h"
#include "economy/energy/energy_manager.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// Compared with the bundle id in GetRewards, and only for offers of type Remote; the same id in
// another offer has no special meaning there.
constexpr int kBonusRemoteBundle = 2;

bool IsScenarioB(const IRemoteConfigData& remote, RemoteConfigDataCustomKey key) {
    return remote.GetData(key).GetAbScenario() == AbTestScenario::B;
}

}  // namespace

// The loop walks the member, not the parameter, because the parameter has already been moved from.
SpecialOfferCellSubModule::SpecialOfferCellSubModule(int index, std::vector<OfferManagerBase*> offerManagers,
                                                     SpecialOffersDataManager& dataManager)
    : _index(index), _offerManagers(std::move(offerManagers)), _dataManager(dataManager) {
    for (OfferManagerBase* manager : _offerManagers) {
        // SetOffersState is virtual, so when a timer ends in the sequential cell its own override
        // runs, not the base version.
        manager->TimerExpiredAction().Subscribe(Bind([this] { SetOffersState(); }));
    }
}

// Keeps the order of _offerManagers. The sequential cell relies on this when it turns a position
// in this list into a position among its managers.
std::vector<SpecialOfferType> SpecialOfferCellSubModule::ValidOffers() const {
    std::vector<SpecialOfferType> kinds;
    for (const OfferManagerBase* manager : _offerManagers) kinds.push_back(manager->OfferType());
    return kinds;
}

// Asks the shared data, not the managers. A cell without managers has no active offer.
bool SpecialOfferCellSubModule::HasActiveOffer() const {
    return std::ranges::any_of(_offerManagers, [this](const OfferManagerBase* manager) {
        return _dataManager.IsActive(manager->OfferType());
    });
}

void SpecialOfferCellSubModule::RemoveOffers() {
    for (OfferManagerBase* manager : _offerManagers) manager->TryRemoveOffer();
}

void SpecialOfferCellSubModule::Dispose() {
    for (OfferManagerBase* manager : _offerManagers) manager->TimerExpiredAction().UnsubscribeAll(*this);
}

// Works in three passes: drop what has run out, resume the first offer that can start its timer,
// and only if there is none look for a new offer. At most one timer is started per call.
void SpecialOfferCellSubModule::SetOffersState() {
    // An offer whose time ran out while the game was closed leaves the list first, so that it neither opens at the
    // start nor holds the cell.
    for (OfferManagerBase* manager : _offerManagers) {
        if (!manager->IsOfferTimerActive()) manager->TryRemoveOffer();
    }
    for (OfferManagerBase* manager : _offerManagers) {
        // List order is the priority. In cell 1 the energy offer is asked before the conversion
        // offer.
        if (manager->CanStartTimer()) return manager->StartTimer();
    }
    TrySetOffer();
}

// Clears and sets one manager at a time and stops at the first whose offer becomes active, so the
// managers after it are neither cleared nor asked.
void SpecialOfferCellSubModule::TrySetOffer() {
    for (OfferManagerBase* manager : _offerManagers) {
        manager->TryRemoveOffer();
        manager->TrySetOffer();
        // TrySetOffer gives no answer of its own, so success is read from the active offers in the
        // data.
        if (_dataManager.IsActive(manager->OfferType())) return;
    }
}

SequentialOfferCellSubModule::SequentialOfferCellSubModule(int index, std::vector<OfferManagerBase*> offerManagers,
                                                           SpecialOffersDataManager& dataManager,
                                                           StarterPackDataManager& starterPack,
                                                           const IRemoteConfigData& remoteConfigData)
    : SpecialOfferCellSubModule(index, std::move(offerManagers), dataManager),
      _starterPack(starterPack),
      _remoteConfigData(remoteConfigData) {
    // Listens to the record's own state, not to the data manager's mirror of it. The handler
    // therefore depends on the record being filled in before its state is set, as
    // OnStarterPackBought does with the pack index.
    _starterPack.Data().OfferCurrentState().Subscribe(Bind(&SequentialOfferCellSubModule::OnStarterPackStateChanged));
}

// Before the starter pack begins, and during its main offer, pause and discount, this cell stays
// closed.
bool SequentialOfferCellSubModule::IsAvailable() const {
    const StarterPackOfferState state = _starterPack.State();
    return state == StarterPackOfferState::Bought || state == StarterPackOfferState::Expired;
}

// Worked out anew on each call from the cell's data. With no offer so far the pause is 3 hours. If
// something of the current offer type was bought, the purchase decides and skips no longer count.
// Otherwise exactly 2 skipped offers give 5 hours, and any other count gives 3.
double SequentialOfferCellSubModule::DelayHours() const {
    const SpecialOfferCellData& cell = Cell();
    if (cell.CurrentOfferType == SpecialOfferType::None) return 3;
    const auto& bought = _dataManager.GetOfferDataByType(cell.CurrentOfferType).BoughtOffers;
    if (std::ranges::any_of(bought, [](int count) { return count > 0; })) {
        // Scenario A waits 48 hours; every other scenario waits 24.
        return _remoteConfigData.GetData(RemoteConfigDataCustomKey::SmartOffersShowDelay).GetAbScenario() ==
                       AbTestScenario::A
                   ? 48
                   : 24;
    }
    return cell.SkippedOffersCount == 2 ? 5 : 3;
}

// Needs both the flag and time left. A pause of 3 hours begun at 10:00 still holds at 12:59 and is
// over at 13:00, since zero seconds left no longer counts. The flag can still be set then, which
// is how SetOffersState recognises a finished pause.
bool SequentialOfferCellSubModule::IsOnDelay() const {
    const SpecialOfferCellData& cell = Cell();
    return (cell.DelayStartDateTime.AddHours(DelayHours()) - Clock::Now()).TotalSeconds() > 0 && cell.IsOnDelayState;
}

void SequentialOfferCellSubModule::SetupTimerHandler() {
    // The replaced timer is paused but lives on until the next replacement, so a call that comes
    // from its own callback does not destroy an object that is still running.
    _retiredDelayTimer = std::move(_delayTimer);
    if (_retiredDelayTimer) _retiredDelayTimer->PauseTimer();
    // The end is passed as a function that reads the cell's start time and delay whenever it is
    // called, not as a fixed moment.
    _delayTimer = std::make_unique<TimerHandlerUtil>(
        Bind([this] { return Cell().DelayStartDateTime.AddHours(DelayHours()); }), Bind([this] { TrySetOffer(); }));
}

// Does nothing until the starter pack is over. During a pause it only sets up the countdown again,
// which is what a restart of the game needs. Otherwise it resumes an offer, opens the next one
// after a finished pause, or begins a new pause.
void SequentialOfferCellSubModule::SetOffersState() {
    if (!IsAvailable()) return;
    if (IsOnDelay()) return SetupTimerHandler();
    for (OfferManagerBase* manager : _offerManagers) {
        if (manager->CanStartTimer()) return manager->StartTimer();
        // IsOnDelay was false above, so a flag still set here means that the pause has run its
        // time and the next offer is due. Without the flag, an offer that has just ended gets no
        // successor in this loop and the code below starts a pause.
        if (Cell().IsOnDelayState) {
            RemoveOffers();
            TrySetOffer();
            if (_dataManager.IsActive(manager->OfferType())) return;
        }
    }
    RemoveOffers();
    SetDelayTimer();
}

// Takes turns, starting with the manager after the one that ran last. With two managers and the
// first as the current one, start is 1 and the positions tried are 1, then 0. With the second as
// the current one, start is 2, which wraps to 0, then 1. The last offer can thus come again if the
// other cannot be set.
void SequentialOfferCellSubModule::TrySetOffer() {
    if (HasActiveOffer() || !IsCellActive()) return;
    const SpecialOfferType current = Cell().CurrentOfferType;
    size_t start = 0;
    if (current != SpecialOfferType::None) {
        const auto kinds = ValidOffers();
        const auto found = std::ranges::find(kinds, current);
        // A saved type that this cell does not hold starts the round from the first manager.
        start = found == kinds.end() ? 0 : static_cast<size_t>(found - kinds.begin()) + 1;
    }
    for (size_t step = 0; step < _offerManagers.size(); ++step) {
        OfferManagerBase& manager = *_offerManagers[(start + step) % _offerManagers.size()];
        manager.TrySetOffer();
        if (_dataManager.IsActive(manager.OfferType())) {
            // The turn is recorded only once an offer is really active, so a manager that had
            // nothing to offer does not use up a turn.
            _dataManager.ChangeOfferCellData(_index, manager.OfferType());
            return;
        }
    }
}

void SequentialOfferCellSubModule::SetDelayTimer() {
    // A pause already running is left alone, so repeated calls cannot push its end further away.
    if (IsOnDelay() || _offerManagers.front()->IsOfferTimerActive()) return;
    // Goes before the timer setup, because the timer takes its end from the cell's data.
    _dataManager.SetOfferCellDelay(_index);
    SetupTimerHandler();
}

// Setting the same state again is ignored, so this acts only on a change to Bought or Expired. The
// price level is set before the pause, and so before an offer can follow it.
void SequentialOfferCellSubModule::OnStarterPackStateChanged() {
    const auto& state = _starterPack.Data().OfferCurrentState();
    if (state.Value() == state.PreviousValue() || !IsAvailable()) return;
    SetFirstPricePoint();
    SetDelayTimer();
}

// Chooses the price level from what the player bought; a starter pack that expired leaves the
// level as it was. A discount purchase gives 0 in scenario B and 2 otherwise. A purchase from any
// other state counts from the pack's place: index 1 gives 2 in scenario B and 3 otherwise.
void SequentialOfferCellSubModule::SetFirstPricePoint() {
    const auto& state = _starterPack.Data().OfferCurrentState();
    if (state.Value() != StarterPackOfferState::Bought) return;
    const bool isB = IsScenarioB(_remoteConfigData, RemoteConfigDataCustomKey::SmartOfferType);
    if (state.PreviousValue() == StarterPackOfferState::Discount) {
        _dataManager.ChangeOfferPriceLevelValue(isB ? 0 : 2);
    } else {
        _dataManager.ChangeOfferPriceLevelValue(_starterPack.Data().BoughtPackIndex + (isB ? 1 : 2));
    }
}

void SequentialOfferCellSubModule::Dispose() {
    SpecialOfferCellSubModule::Dispose();
    _starterPack.Data().OfferCurrentState().UnsubscribeAll(*this);
    if (_delayTimer) _delayTimer->PauseTimer();
}

SpecialOffersManager::SpecialOffersManager(Services services) : _services(std::move(services)) {
    // Two of these callbacks bind this object, so the offer managers must not call them after it
    // is gone. GetCellSubmodule answers null until the cells are built further down.
    const OfferManagerBase::Services shared{
        .SoundManager = _services.sound,
        .PopupManager = _services.popups,
        .PurchaseManager = _services.purchases,
        .MonetizationManager = _services.monetization,
        .ElementViewAssetsManager = _services.elementViews,
        .DataManager = _services.data,
        .OfferItemsDataContainer = _services.offerItems,
        .GetRewardAction = Bind(&SpecialOffersManager::GetRewards),
        .OpenInfoPopup = _services.openInfoPopup,
        .GetCellSubmodule = Bind(&SpecialOffersManager::GetCellSubmodule),
        .RemoteConfigData = _services.remoteConfig,
    };
    // The order of these five insertions fixes the indices given to the cells below: 0 generator,
    // 1 active task, 2 energy, 3 conversion, 4 remote. A manager inserted in between would shift
    // the others into the wrong cells.
    _offerManagers.push_back(std::make_unique<GeneratorOfferManager>(shared, _services.daysInGame, _services.level));
    _offerManagers.push_back(
        std::make_unique<ActiveTaskOfferManager>(shared, _services.toDoListServerData, _services.isTaskCompleted));
    _offerManagers.push_back(
        std::make_unique<EnergyOfferManager>(shared, _services.analytics, _services.energyRefillCount));
    _offerManagers.push_back(std::make_unique<ConversionOfferManager>(shared, _services.starterPack));
    _offerManagers.push_back(std::make_unique<RemoteOfferManager>(shared, _services.level));

    const auto managers = [this](std::initializer_list<int> indices) {
        std::vector<OfferManagerBase*> list;
        // Cells hold plain pointers; ownership stays with _offerManagers.
        for (int index : indices) list.push_back(_offerManagers[index].get());
        return list;
    };
    // The first argument is also the key under which the sequential cell finds its saved data.
    _cells.push_back(std::make_unique<SequentialOfferCellSubModule>(0, managers({0, 1}), _services.data,
                                                                    _services.starterPack, _services.remoteConfig));
    _cells.push_back(std::make_unique<SpecialOfferCellSubModule>(1, managers({2, 3}), _services.data));
    _cells.push_back(std::make_unique<SpecialOfferCellSubModule>(2, managers({4}), _services.data));
    // Before the cells look at the offers: one that its purchase buys out, or that the game's start no longer offers
    // (the refill count of the energy offer starts anew each day), is still the one that was paid for.
    _services.purchases.CallOnUnansweredPurchase(Bind(&SpecialOffersManager::PayOut));
    for (const auto& cell : _cells) cell->SetOffersState();
}

// Each refusal comes before anything is changed, so a product that is not ours leaves the data
// untouched.
bool SpecialOffersManager::PayOut(const ICommonProductData& product) {
    // Only the pack that a popup asked the store for: another seller, or another offer, sells the same products.
    const auto& underWay = _services.data.Data().PurchaseUnderWay;
    if (!underWay || underWay->ProductId != product.ProductId) return false;
    const auto type = static_cast<SpecialOfferType>(underWay->SpecialOfferType);
    const auto found = std::ranges::find(_offerManagers, type, &OfferManagerBase::OfferType);
    if (found == _offerManagers.end()) return false;
    OfferManagerBase& manager = **found;
    const std::optional<OfferManagerBase::SoldPack> sold = manager.FindSoldPack(product.ProductId, underWay->Position);
    if (!sold) return false;
    _debugLogUtil.Log(Format("A special offer's pack paid for in an earlier run pays out now: {0} ({1}, pack {2})",
                             product.ProductId, EnumName(type), sold->position));
    // The record is cleared before paying, so a second call for the same product stops at the
    // first check. underWay refers into that record and must not be read after this; its type and
    // position have been used already.
    _services.data.ClearPurchaseUnderWay();
    manager.BuyComplete(*sold->pack, sold->position, &product);
    // An offer with packs left to buy goes on running.
    if (manager.IsOffersFullyBought()) manager.OnOfferExpired();
    return true;
}

void SpecialOffersManager::TryShowLastOfferPopup() {
    const auto& active = _services.data.Data().ActiveOffersList;
    if (!active.empty()) ShowPopupByType(active.back());
}

void SpecialOffersManager::ShowPopupByType(SpecialOfferType offerType) {
    if (offerType == SpecialOfferType::None) return;
    GetManagerByType(offerType).OpenOfferPopup();
}

// Throws for a type without a manager, None included, which is why ShowPopupByType filters None
// out first.
OfferManagerBase& SpecialOffersManager::GetManagerByType(SpecialOfferType offerType) const {
    for (const auto& manager : _offerManagers) {
        if (manager->OfferType() == offerType) return *manager;
    }
    throw std::out_of_range("offerType");
}

// The cell remains owned by this object. Callers must expect null for a type that no cell holds.
SpecialOfferCellSubModule* SpecialOffersManager::GetCellSubmodule(SpecialOfferType offerType) const {
    for (const auto& cell : _cells) {
        const std::vector<SpecialOfferType> kinds = cell->ValidOffers();
        if (std::ranges::find(kinds, offerType) != kinds.end()) return cell.get();
    }
    return nullptr;
}

// Pays in full before the success popup is started. productData may be null: the report then
// carries an empty product id and the currency changes an empty reason.
void SpecialOffersManager::GetRewards(const OfferPackBaseItem& pack, SpecialOfferType offerType, int bundleId,
                                      const ICommonProductData* productData) {
    // Empty until StatisticDataInit has been called.
    if (_onOfferPurchased) {
        _onOfferPurchased(Tidewater::OffersStatisticType::SpecialOffer, productData ? productData->ProductId : "");
    }
    for (const ElementItemCountingServerData& unit : pack.RewardItems) {
        // Units are queued one by one: a count of 3 makes three entries, and a count of 0 none.
        for (int i = 0; i < unit.UnitCount; ++i) _services.queue.AddUnit(unit.UnitType, unit.UnitLevel(), "");
    }
    const std::string reason = productData && productData->CustomTransactionData
                                   ? productData->CustomTransactionData->LocalizedTitle
                                   : std::string();
    if (const CurrencyProductData* soft = pack.GetCurrencyProductData(CurrencyType::SoftCurrency)) {
        // The remote bonus bundle pays its coins' amount in crystals.
        const bool isBonus = offerType == SpecialOfferType::Remote && bundleId == kBonusRemoteBundle;
        _services.currencies.UpdateCurrency(isBonus ? CurrencyType::HardCurrency : CurrencyType::SoftCurrency,
                                            soft->Count, reason, CurrencyChangeReasonType::IAP);
    }
    // Independent of the branch above. A bonus bundle with 50 soft and 20 hard is credited in two
    // steps, 70 hard in all.
    if (const CurrencyProductData* hard = pack.GetCurrencyProductData(CurrencyType::HardCurrency)) {
        _services.currencies.UpdateCurrency(CurrencyType::HardCurrency, hard->Count, reason,
                                            CurrencyChangeReasonType::IAP);
    }
    if (pack.EnergyCount > 0) _services.energy.IncreaseEnergy(pack.EnergyCount);
    StartFlow(_services.popups.GetShowCommand<PaymentSuccessPopup>({}, true));
}

// Joins the two lists as they are; a product found in both appears twice.
std::vector<CommonProductData> SpecialOffersManager::GetProducts() const {
    std::vector<CommonProductData> products = _services.data.SmartOffersDataContainer.Products();
    for (CommonProductData& product : _services.offerItems.GetProducts()) products.push_back(std::move(product));
    return products;
}

// The value is recomputed only by this call. Someone who keeps the reference sees no change until
// IsActive is called again.
const IUpdatingValue<bool>& SpecialOffersManager::IsActive() const {
    _isActive = std::ranges::any_of(_offerManagers, [](const auto& manager) { return manager->IsOfferActive(); });
    return _isActive;
}

void SpecialOffersManager::Dispose() {
    // Cells go first, since they unsubscribe from actions that belong to the managers.
    for (const auto& cell : _cells) cell->Dispose();
    for (const auto& manager : _offerManagers) manager->Dispose();
}

}  // namespace Tidewater

/*
 * Tells the shared offer base what differs between the kinds: when a start is allowed, which
 * bundle comes next and which packs are on sale. The generator, energy and remote offers subscribe
 * TrySetOffer to the values they depend on, so a change leads through the base's checks to
 * SetNextOfferData, which has the data manager store the new offer. Popups and shown packs then
 * look up their bundle by the stored index. The conversion offer adds steps of its own, since it
 * alternates between offers and cooldowns.
 */
#include "offers/special/offer_kinds.h"

#include "core/analytics/analytics.h"
#include "offers/special/special_offer_popups.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr int kFirstEnergyBundle = 1;
constexpr int kBonusRemoteBundle = 2;

// Under the single view only the middle pack is sold, so three purchases of it buy the offer out.
bool IsSmartOfferBoughtOut(const SpecialOfferBaseData& data, const IRemoteConfigData& remote, int packCount) {
    const bool isSingle =
        remote.GetData(RemoteConfigDataCustomKey::SmartOfferType).GetAbScenario() == AbTestScenario::B;
    // With a pack count of 3, purchases of {0, 3, 0} buy the offer out in scenario B, while in
    // other scenarios each entry must reach 3 and {3, 3, 2} leaves the offer open. The size test
    // keeps the index valid when fewer than two counts are stored.
    if (isSingle && data.BoughtOffers.size() > 1 && data.BoughtOffers[1] >= packCount) return true;
    return std::ranges::none_of(data.BoughtOffers, [packCount](int count) { return count < packCount; });
}

// A popup asked for an offer whose bundle has gone shows the first of its kind; the offer itself has ended.
template <class T>
BundlePtr<T> FirstOr(BundlePtr<T> bundle, const std::vector<std::shared_ptr<T>>& bundles) {
    if (bundle) return bundle;
    if (bundles.empty()) throw std::runtime_error("No bundle of this kind of offer");
    return bundles.front();
}

using ShownPackList = std::vector<std::shared_ptr<const OfferPackBaseItem>>;

// Every pack, each at its own place.
template <class Bundle>
ShownPackList EveryPack(const BundlePtr<Bundle>& bundle) {
    if (!bundle) return {};
    return {bundle->OfferPackItems.begin(), bundle->OfferPackItems.end()};
}

// The three packs from the offer's level on.
ShownPackList SmartPacks(const BundlePtr<GeneratorOfferBundle>& bundle, int level) {
    ShownPackList packs;
    // The level is an index into the bundle's packs. In a bundle of five, level 2 gives packs 2, 3
    // and 4, and level 4 gives only pack 4. Purchases are counted by place in this short list, so
    // pack 3 at level 2 is counted at position 1.
    if (!bundle || level < 0) return packs;
    for (int index = level; index < level + 3 && index < static_cast<int>(bundle->OfferPackItems.size()); ++index) {
        packs.push_back(bundle->OfferPackItems[index]);
    }
    return packs;
}

}  // namespace

GeneratorOfferManager::GeneratorOfferManager(Services services, const IUpdatingValue<int>& daysInGame,
                                             const IUpdatingValue<int>& level)
    : OfferManagerBase(std::move(services)), _daysInGame(daysInGame), _level(level) {
    _daysInGame.Subscribe(Bind(&GeneratorOfferManager::TrySetOffer));
    _level.Subscribe(Bind(&GeneratorOfferManager::TrySetOffer));
}

bool GeneratorOfferManager::IsOfferAvailable() const {
    // These limits gate only the start. The base's timer check does not read them, so reaching
    // level 9 takes no time away from an offer that is running.
    return _daysInGame.Value() >= 3 && _level.Value() >= 4 && _level.Value() <= 8;
}

bool GeneratorOfferManager::IsOffersFullyBought() const {
    return IsSmartOfferBoughtOut(Data(), Shared().RemoteConfigData, OfferPackCount());
}

bool GeneratorOfferManager::HasCurrentBundle() const {
    return Shared().OfferItemsDataContainer.GetGeneratorOffer(Data().OfferCurrentIndex) != nullptr;
}

ShownPackList GeneratorOfferManager::ShownPacks() const {
    return SmartPacks(Shared().OfferItemsDataContainer.GetGeneratorOffer(Data().OfferCurrentIndex),
                      Data().OffersPricePoint);
}

void GeneratorOfferManager::Dispose() {
    _daysInGame.UnsubscribeAll(*this);
    _level.UnsubscribeAll(*this);
}

AnyPopupData GeneratorOfferManager::MakePopupData() {
    auto data = MakeBasePopupData<GeneratorOfferPopupData>(Shared().PurchaseManager.HasAnyBoughtProduct());
    data.OfferPacksBundleItem = FirstOr(Shared().OfferItemsDataContainer.GetGeneratorOffer(Data().OfferCurrentIndex),
                                        Shared().OfferItemsDataContainer.GeneratorOffers());
    return data;
}

void GeneratorOfferManager::OpenOfferPopup() {
    Shared().PopupManager.ShowPopup(PopupTypeOf<GeneratorOfferPopup>(), MakePopupData());
}

ActiveTaskOfferManager::ActiveTaskOfferManager(Services services, const ToDoListServerData& toDoListServerData,
                                               Fn<bool(const std::string&)> isTaskCompleted)
    : OfferManagerBase(std::move(services)),
      _toDoListServerData(toDoListServerData),
      _isTaskCompleted(std::move(isTaskCompleted)) {}

std::vector<int> ActiveTaskOfferManager::GetValidOffers() const {
    std::vector<int> ids;
    for (const ToDoListTaskData& task : _toDoListServerData.TodoListData()) {
        if (_isTaskCompleted(task.ID)) continue;
        for (const ElementItemCountingServerData& needed : task.TaskItemsData.ElementItems) {
            for (const auto& bundle : Shared().OfferItemsDataContainer.ActiveTaskOffers()) {
                const bool holds = std::ranges::any_of(bundle->OfferPackItems, [&](const auto& pack) {
                    // Compares the unit type alone, so a reward of the needed type counts whatever
                    // else the task asks for.
                    return std::ranges::any_of(pack->RewardItems,
                                               [&](const auto& reward) { return reward.UnitType == needed.UnitType; });
                });
                if (holds && std::ranges::find(ids, bundle->ID) == ids.end()) ids.push_back(bundle->ID);
            }
        }
    }
    return ids;
}

void ActiveTaskOfferManager::SetNextOfferData() {
    std::vector<int> ids = GetValidOffers();
    // Leaves out the current bundle so that the same one is not drawn twice in a row. From {2, 5}
    // with 5 current, only 2 can be drawn. If 5 is the one valid id, the stored data stays as it
    // is and no new offer begins.
    std::erase(ids, Data().OfferCurrentIndex);
    if (ids.empty()) return;
    DataManager().SetNextActiveTaskOffer(ids[Random::Range(0, static_cast<int>(ids.size()))]);
}

bool ActiveTaskOfferManager::IsOffersFullyBought() const {
    return IsSmartOfferBoughtOut(Data(), Shared().RemoteConfigData, OfferPackCount());
}

bool ActiveTaskOfferManager::HasCurrentBundle() const {
    return Shared().OfferItemsDataContainer.GetActiveTaskOffer(Data().OfferCurrentIndex) != nullptr;
}

ShownPackList ActiveTaskOfferManager::ShownPacks() const {
    return SmartPacks(Shared().OfferItemsDataContainer.GetActiveTaskOffer(Data().OfferCurrentIndex),
                      Data().OffersPricePoint);
}

AnyPopupData ActiveTaskOfferManager::MakePopupData() {
    auto data = MakeBasePopupData<ActiveTasksOfferPopupData>(Shared().PurchaseManager.HasAnyBoughtProduct());
    data.OfferPacksBundleItem = FirstOr(Shared().OfferItemsDataContainer.GetActiveTaskOffer(Data().OfferCurrentIndex),
                                        Shared().OfferItemsDataContainer.ActiveTaskOffers());
    return data;
}

void ActiveTaskOfferManager::OpenOfferPopup() {
    Shared().PopupManager.ShowPopup(PopupTypeOf<ActiveTasksOfferPopup>(), MakePopupData());
}

EnergyOfferManager::EnergyOfferManager(Services services, IAnalyticsManager& analytics,
                                       const IUpdatingValue<Currency>& refillCount)
    : OfferManagerBase(std::move(services)), _analytics(analytics), _refillCount(refillCount) {
    _refillCount.Subscribe(Bind(&EnergyOfferManager::TrySetOffer));
}

void EnergyOfferManager::SetNextOfferData() {
    // IsOfferAvailable holds from the third refill on, but a new offer is written at exactly
    // three, so the fourth refill does not begin another.
    if (_refillCount.Value() == 3 && !IsOfferActive()) DataManager().SetEnergyOffer();
}

void EnergyOfferManager::Dispose() {
    _refillCount.UnsubscribeAll(*this);
}

ShownPackList EnergyOfferManager::ShownPacks() const {
    const auto& container = Shared().OfferItemsDataContainer;
    const auto bundle = container.GetEnergyOffer(Data().OfferCurrentIndex);
    // Falls back in the same way as MakePopupData, so the packs checked at purchase are those the
    // popup shows.
    return EveryPack(bundle ? bundle : container.GetEnergyOffer(kFirstEnergyBundle));
}

AnyPopupData EnergyOfferManager::MakePopupData() {
    auto data = MakeBasePopupData<EnergyOfferPopupData>(Shared().PurchaseManager.HasAnyBoughtProduct());
    const int index = Data().OfferCurrentIndex;
    data.OfferPacksBundleBaseItem = Shared().OfferItemsDataContainer.GetEnergyOffer(index);
    if (!data.OfferPacksBundleBaseItem) {
        data.OfferPacksBundleBaseItem = Shared().OfferItemsDataContainer.GetEnergyOffer(kFirstEnergyBundle);
        _analytics.LogAppEvent(
            "CustomCrash",
            {{"CustomCrashNamespace", "EnergyOfferManager"},
             {"CustomCrashMessage", Format("Index: {0}\n{1}", index, "no energy bundle of that id")}},
            {.addStandardParams = false, .source = AnalyticsSource::Firebase});
    }
    return data;
}

void EnergyOfferManager::OpenOfferPopup() {
    Shared().PopupManager.ShowPopup(PopupTypeOf<EnergyOfferPopup>(), MakePopupData());
}

ConversionOfferManager::ConversionOfferManager(Services services, StarterPackDataManager& starterPack)
    : OfferManagerBase(std::move(services)), _starterPack(starterPack) {
    _starterPack.OfferCurrentState().Subscribe(Bind(&ConversionOfferManager::TrySetFirstCooldown));
    Shared().PurchaseManager.OnProcessPurchase().Subscribe(
        Bind([this](const ICommonProductData&) { OnAnyPurchase(); }));
    // Covers a starter pack that had already expired before this manager was built, for which no
    // change of state would follow.
    TrySetFirstCooldown();
}

bool ConversionOfferManager::IsCooldownActive() const {
    // The length comes from CooldownDays: 3 days while fewer than two offers have been seen, 6
    // after that. A cooldown set 80 hours ago is over in the first case, as 80 is more than 72,
    // and still has 64 hours to run in the second.
    return (Data().CooldownDateTime.AddDays(CooldownDays()) - Clock::Now()).TotalSeconds() > 0;
}

bool ConversionOfferManager::IsOfferAvailable() const {
    return !Shared().PurchaseManager.HasAnyBoughtProduct() && _starterPack.State() == StarterPackOfferState::Expired &&
           !IsCooldownActive();
}

bool ConversionOfferManager::HasCurrentBundle() const {
    return Shared().OfferItemsDataContainer.GetConversionOffer(Data().OfferCurrentIndex) != nullptr;
}

DateTime ConversionOfferManager::TimerTarget() const {
    // Index 0 marks the cooldown, so one timer serves both phases: it counts down to the
    // cooldown's end, or else to the end of the offer's own hours.
    return Data().OfferCurrentIndex == 0 ? Data().CooldownDateTime.AddDays(CooldownDays())
                                         : Data().StartDateTime.AddHours(GetOfferDurationInHours(OfferType()));
}

void ConversionOfferManager::SetupTimerHandler() {
    BuildTimer();
}

void ConversionOfferManager::TrySetFirstCooldown() {
    // Runs at construction and again when the starter pack's state changes, so the count of seen
    // offers keeps the first cooldown from being set anew once the cycle has moved on.
    if (_starterPack.State() != StarterPackOfferState::Expired || Data().SeenOffersCount >= 1) return;
    DataManager().SetConversionOfferData(true);
    SetupTimerHandler();
}

void ConversionOfferManager::SetNextOfferData() {
    // Swaps the two phases. A stored offer, with an index other than 0, passes true as the first
    // cooldown does, and index 0 passes false to bring in an offer. The next line reads the index
    // afresh because this call can change it, and on 0 the offer leaves the active list.
    DataManager().SetConversionOfferData(Data().OfferCurrentIndex != 0);
    if (Data().OfferCurrentIndex == 0) TryRemoveOffer();
}

void ConversionOfferManager::TrySetOffer() {
    if (IsOfferAvailable() && IsOfferTimerActive()) return;
    if (!IsOfferAvailable() && !IsCooldownActive()) return;
    // An offer still stored has its cooldown next. That needs no free cell, so it goes to SetOffer
    // directly, past the base's cell and queue checks.
    if (Data().OfferCurrentIndex != 0) return SetOffer();
    // Clears a leftover active mark first, since the base could otherwise take the cell as busy
    // with this very offer. During a cooldown the base call then returns at once, because
    // IsOfferAvailable is false.
    TryRemoveOffer();
    OfferManagerBase::TrySetOffer();
}

void ConversionOfferManager::OnAnyPurchase() {
    // Whoever pays once is no longer the player this offer is for; the running offer ends with it.
    DataManager().SetConversionOfferData(true);
    TryRemoveOffer();
    _onOfferChanged.Invoke();
}

void ConversionOfferManager::Dispose() {
    _starterPack.OfferCurrentState().UnsubscribeAll(*this);
    Shared().PurchaseManager.OnProcessPurchase().UnsubscribeAll(*this);
}

ShownPackList ConversionOfferManager::ShownPacks() const {
    return EveryPack(Shared().OfferItemsDataContainer.GetConversionOffer(Data().OfferCurrentIndex));
}

AnyPopupData ConversionOfferManager::MakePopupData() {
    auto data = MakeBasePopupData<ConversionOfferPopupData>(Shared().PurchaseManager.HasAnyBoughtProduct());
    data.OfferPacksBundleBaseItem =
        FirstOr(Shared().OfferItemsDataContainer.GetConversionOffer(Data().OfferCurrentIndex),
                Shared().OfferItemsDataContainer.ConversionOffers());
    return data;
}

void ConversionOfferManager::OpenOfferPopup() {
    Shared().PopupManager.ShowPopup(PopupTypeOf<ConversionOfferPopup>(), MakePopupData());
}

RemoteOfferManager::RemoteOfferManager(Services services, const IUpdatingValue<int>& level)
    : OfferManagerBase(std::move(services)), _level(level) {
    _level.Subscribe(Bind(&RemoteOfferManager::TrySetOffer));
}

std::optional<DateTime> RemoteOfferManager::StartDate() const {
    return DateTime::Parse(Shared().RemoteConfigData.GetData(RemoteConfigDataCustomKey::RemoteOfferStartDate).Value);
}

bool RemoteOfferManager::IsOfferAvailable() const {
    const IRemoteConfigData& remote = Shared().RemoteConfigData;
    const int index = remote.GetData(RemoteConfigDataCustomKey::RemoteOfferIndex).GetInt();
    // An index that names no bundle, or a date that does not parse, offers nothing.
    const std::optional<DateTime> start = StartDate();
    if (index == 0 || !start || !Shared().OfferItemsDataContainer.GetRemoteOffer(index)) return false;
    // Time runs from the configured date, so a player who reaches the level an hour before the end
    // gets only that hour. The level is compared one higher than its stored value: a start level
    // of 5 is met at a value of 4.
    return (start->AddHours(GetOfferDurationInHours(OfferType())) - Clock::Now()).TotalSeconds() > 0 &&
           _level.Value() + 1 >= remote.GetData(RemoteConfigDataCustomKey::RemoteOfferStartLevel).GetInt();
}

bool RemoteOfferManager::HasCurrentBundle() const {
    return Shared().OfferItemsDataContainer.GetRemoteOffer(Data().OfferCurrentIndex) != nullptr;
}

void RemoteOfferManager::SetNextOfferData() {
    const std::optional<DateTime> start = StartDate();
    if (!start) return;
    // Hands on the configured date instead of the current time, so that the base's timer and
    // IsOfferAvailable can run out together.
    DataManager().SetRemoteOffer(
        Shared().RemoteConfigData.GetData(RemoteConfigDataCustomKey::RemoteOfferIndex).GetInt(), *start);
}

void RemoteOfferManager::Dispose() {
    _level.UnsubscribeAll(*this);
}

ShownPackList RemoteOfferManager::ShownPacks() const {
    return EveryPack(Shared().OfferItemsDataContainer.GetRemoteOffer(Data().OfferCurrentIndex));
}

AnyPopupData RemoteOfferManager::MakePopupData() {
    // The other kinds fill this flag from the purchase history; here it depends on the bundle
    // alone.
    auto data = MakeBasePopupData<RemoteOfferPopupData>(Data().OfferCurrentIndex == kBonusRemoteBundle);
    data.OfferPacksBundleItem = FirstOr(Shared().OfferItemsDataContainer.GetRemoteOffer(Data().OfferCurrentIndex),
                                        Shared().OfferItemsDataContainer.RemoteOffers());
    return data;
}

void RemoteOfferManager::OpenOfferPopup() {
    Shared().PopupManager.ShowPopup(PopupTypeOf<RemoteOfferPopup>(), MakePopupData());
}

}  // namespace Tidewater

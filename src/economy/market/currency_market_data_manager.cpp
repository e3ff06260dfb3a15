/*
 * Picks the offers of a currency from a catalogue in one of two ways. In level mode a saved level
 * says how many offers to skip; otherwise a list of ids, chosen by a remote test, filters them.
 * Purchases raise the level and the constructor lowers it, but both do nothing outside level mode,
 * which needs the unlocking task done and scenario A of another test.
 */
#include "economy/market/currency_market_data_manager.h"

#include "config/remote/remote_config_data.h"
#include "economy/completed_tasks.h"

namespace Tidewater {
namespace {

using Key = RemoteConfigDataCustomKey;

constexpr int kMaxLevel = 3;
constexpr float kDaysUntilDrop = 7;

}  // namespace

// A currency missing from the save starts at level 1 with the present time as its last purchase,
// so its first drop is a week away. An empty record is filled the same way.
CurrenciesMarketData::CurrenciesMarketData(const CurrenciesMarketDataSaveFormat& saved)
    : CurrencyMarketDataItems(saved.CurrencyMarketDataItems) {
    for (CurrencyType type : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency}) {
        if (std::ranges::count(CurrencyMarketDataItems, type, &CurrencyMarketDataItem::ProgressType) == 0)
            CurrencyMarketDataItems.push_back({type});
    }
}

const CurrencyMarketDataItem& CurrenciesMarketData::GetCurrencyMarketDataItem(CurrencyType currencyType) const {
    const auto found = std::ranges::find(CurrencyMarketDataItems, currencyType, &CurrencyMarketDataItem::ProgressType);
    if (found == CurrencyMarketDataItems.end()) throw std::out_of_range("currencyType");
    return *found;
}

CurrencyMarketDataItem& CurrenciesMarketData::GetCurrencyMarketDataItemLocal(CurrencyType currencyType) {
    // The cast only removes the const added by the shared lookup: this method runs on a record
    // that isn't const, so its items may be changed.
    return const_cast<CurrencyMarketDataItem&>(GetCurrencyMarketDataItem(currencyType));
}

CurrencyMarketDataManager::CurrencyMarketDataManager(IDataManager& store, const ICompletedTasks& todoListData,
                                                     const IRemoteConfigData& remoteConfig,
                                                     CurrenciesOfferDataContainer catalogue)
    : BaseDataManager(store, {"CurrencyMarketDataManager"}),
      _todoListData(todoListData),
      _remoteConfig(remoteConfig),
      _catalogue(std::move(catalogue)) {
    LoadData();
    todoListData.OnAnyTaskCompleted().Subscribe(Bind(&CurrencyMarketDataManager::CheckIsFeatureActive));
    // Must come before the level check, which reads this flag through IsLevelModeActive.
    CheckIsFeatureActive();
    CheckLevel();
}

bool CurrencyMarketDataManager::IsLevelModeActive() const {
    return _isActive.Value() &&
           _remoteConfig.GetData(Key::CurrencyMarketSmartOffer).GetAbScenario() == AbTestScenario::A;
}

bool CurrencyMarketDataManager::IsCheapOffersNeed() const {
    return _remoteConfig.GetData(Key::CheapCurrencyMarketItems).GetAbScenario() == AbTestScenario::B;
}

std::vector<CurrencyOfferDataItem> CurrencyMarketDataManager::GetOfferItems(CurrencyType currencyType) const {
    const auto& container = _catalogue.GetCurrencyOffersContainer(currencyType);
    // A copy, so the erasing below leaves the catalogue whole.
    auto offers = container._currencyOfferDataItems;
    if (!IsLevelModeActive()) {
        std::erase_if(offers, [&](const auto& offer) { return !IsValid(offer, currencyType); });
        return offers;
    }
    // At level 2 with a window of 4, the third to sixth offers are shown. The clamp keeps the
    // erase within the list when the catalogue has fewer offers than the level skips.
    const int skipped =
        std::clamp(Data().GetCurrencyMarketDataItem(currencyType).Level, 0, static_cast<int>(offers.size()));
    offers.erase(offers.begin(), offers.begin() + skipped);
    // Only the length of the first id list matters here, not its ids. Near the end of the
    // catalogue the window gets shorter; without the minimum, resize would pad it with blank
    // offers.
    offers.resize(std::min(offers.size(), container._currencyOffersContainerDataItems.at(0).IDs.size()));
    return offers;
}

std::optional<std::pair<CurrencyType, CurrencyOfferDataItem>> CurrencyMarketDataManager::FindOffer(
    const std::string& productId) const {
    // A product listed under both currencies is reported as hard currency.
    for (const CurrencyType type : {CurrencyType::HardCurrency, CurrencyType::SoftCurrency}) {
        const auto& offers = _catalogue.GetCurrencyOffersContainer(type)._currencyOfferDataItems;
        const auto found = std::ranges::find(offers, productId, &CurrencyOfferDataItem::_productId);
        if (found != offers.end()) return std::pair{type, *found};
    }
    return std::nullopt;
}

bool CurrencyMarketDataManager::IsValid(const CurrencyOfferDataItem& offer, CurrencyType currencyType) const {
    const auto& selections = _catalogue.GetCurrencyOffersContainer(currencyType)._currencyOffersContainerDataItems;
    // The second list serves the cheap offers, so at() throws if that test is on and the container
    // has only one.
    return std::ranges::count(selections.at(IsCheapOffersNeed() ? 1 : 0).IDs, offer._id) > 0;
}

const CurrencyOfferViewData& CurrencyMarketDataManager::GetViewData(CurrencyType currencyType, int position) const {
    return _catalogue.GetCurrencyOffersContainer(currencyType)._currencyOffersViewData.at(position);
}

const std::string& CurrencyMarketDataManager::GetAnimationData(CurrencyType currencyType) const {
    return _catalogue.GetCurrencyOffersContainer(currencyType)._currencyOffersAnimationData;
}

void CurrencyMarketDataManager::CheckBoughtProducts(const std::vector<std::string>& productsId) {
    if (!IsLevelModeActive()) return;
    // Limits a call to one step for each currency: three dearer packs of the same currency raise
    // its level by 1, not 3.
    std::vector<CurrencyType> raised;
    for (const std::string& productId : productsId) {
        const auto& containers = _catalogue._currencyOffersDataContainers;
        // A pack belongs to the first panel that sells it.
        const auto owner = std::ranges::find_if(containers, [&](const CurrencyOffersDataContainer& container) {
            return std::ranges::count(container._currencyOfferDataItems, productId,
                                      &CurrencyOfferDataItem::_productId) > 0;
        });
        if (owner == containers.end() || std::ranges::count(raised, owner->_currencyType) > 0) continue;
        // With A, B and C on show, buying A changes nothing, while B or C raises the level.
        const auto shown = GetOfferItems(owner->_currencyType);
        // The cheapest one on show is no sign that the player wants dearer ones.
        if (shown.empty() ||
            std::ranges::count(shown.begin() + 1, shown.end(), productId, &CurrencyOfferDataItem::_productId) == 0)
            continue;
        auto& item = LocalData().GetCurrencyMarketDataItemLocal(owner->_currencyType);
        // At level 3 the level stays, but the date below is still renewed, which puts off the next
        // drop.
        item.Level = std::min(kMaxLevel, item.Level + 1);
        item.LastPurchaseDateTime = Clock::Now();
        raised.push_back(owner->_currencyType);
    }
    if (!raised.empty()) SaveData();
}

// Runs again after each completed task, so the shop can open during play; the level is not lowered
// then.
void CurrencyMarketDataManager::CheckIsFeatureActive() {
    _isActive = _todoListData.IsTaskCompleted(_remoteConfig.GetData(Key::MarketUnlockQuestId).Value);
}

void CurrencyMarketDataManager::CheckLevel() {
    if (!IsLevelModeActive()) return;
    for (auto& item : LocalData().CurrencyMarketDataItems) {
        // The purchase date is left alone by a drop, so after a week without purchases level 3
        // becomes 2 at this start, 1 at the next and then 0, where it stops.
        if (item.LastPurchasePastDays() < kDaysUntilDrop || item.Level <= 0) continue;
        --item.Level;
        SaveData();
    }
}

}  // namespace Tidewater

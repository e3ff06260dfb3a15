/*
 * Keeps the saved state of the special offers and moves it from one offer to the next. The data
 * manager finds a record by kind and a cell by index, making either on first use, changes it in
 * place and saves. Starting an offer goes through one of the setters near the end, which choose a
 * bundle and then have the record reset with one purchase counter per pack. For the generator and
 * active-task offers the offer level is worked out first, because it is read from the counters
 * that the reset clears. The save-format conversions turn kinds into ints and times into ticks.
 */
#include "offers/special/special_offers_data_manager.h"

#include <algorithm>

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"

namespace Tidewater {
namespace {

// Hours added to the present when an offer is taken off the active list, so negative means in the
// past.
constexpr double kRemovedHours = -100;
constexpr double kLongAgoHours = -500;
// Pack positions in a generator or active-task offer; the purchase counters for those kinds get
// this size.
constexpr int kSmartOfferPacks = 3;
// The cell whose last offer decides how the offer level moves.
constexpr int kSequentialCellIndex = 0;

// Enum values go into the save as their plain ints, so renumbering a kind would change the meaning
// of saves already written.
template <class T>
std::vector<int> Numbers(const std::vector<T>& values) {
    std::vector<int> numbers;
    for (T value : values) numbers.push_back(static_cast<int>(value));
    return numbers;
}

std::vector<SpecialOfferType> Types(const std::vector<int>& numbers) {
    std::vector<SpecialOfferType> types;
    for (int number : numbers) types.push_back(static_cast<SpecialOfferType>(number));
    return types;
}

// Erases one match at most and does nothing when there is none, so a value added twice is still in
// the list after one removal.
template <class T>
void RemoveFirst(std::vector<T>& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    if (found != list.end()) list.erase(found);
}

std::string Listed(const auto& items) {
    std::string text;
    for (const auto& item : items) text += Format("{0}\n--- --- ---", item);
    return text;
}

}  // namespace

// The cooldown starts out 500 hours in the past, so a fresh record doesn't look as if a cooldown
// had just begun.
SpecialOfferBaseData::SpecialOfferBaseData(Tidewater::SpecialOfferType type, DateTime start, int pricePoint)
    : SpecialOfferType(type),
      StartDateTime(start),
      CooldownDateTime(Clock::Now().AddHours(kLongAgoHours)),
      OffersPricePoint(pricePoint) {}

SpecialOfferBaseData::SpecialOfferBaseData(const SpecialOfferBaseDataSaveFormat& saved)
    : SpecialOfferType(static_cast<Tidewater::SpecialOfferType>(saved.SpecialOfferType)),
      StartDateTime(DateTime::FromTicks(saved.StartDateTimeTicks)),
      OfferCurrentIndex(saved.OfferCurrentIndex),
      BoughtOffers(saved.BoughtOffers),
      CooldownDateTime(DateTime::FromTicks(saved.CooldownDateTimeTicks)),
      SeenOffersCount(saved.SeenOffersCount),
      OffersPricePoint(saved.OffersPricePoint) {}

// The values are matched to the save struct by position, not by name. Several neighbours are ints,
// so swapping two of them would still compile and would save each under the other's name.
SpecialOfferBaseDataSaveFormat SpecialOfferBaseData::ToSaveFormat() const {
    return {static_cast<int>(SpecialOfferType), StartDateTime.Ticks(), OfferCurrentIndex, BoughtOffers,
            CooldownDateTime.Ticks(),           SeenOffersCount,       OffersPricePoint};
}

std::string SpecialOfferBaseData::ToString() const {
    return Format("\nSpecialOfferType: {0}", EnumName(SpecialOfferType)) +
           Format("\nStartDateTime: {0}", StartDateTime.ToString()) +
           Format("\nOfferCurrentIndex: {0}", OfferCurrentIndex) +
           Format("\nCooldownDateTime: {0}", CooldownDateTime.ToString()) +
           Format("\nSeenOffersCount: {0}", SeenOffersCount) + Format("\nOffersPricePoint: {0}", OffersPricePoint);
}

// A new cell holds no offer and isn't on delay; its delay start lies 500 hours back, so it can't
// pass for a recent one.
SpecialOfferCellData::SpecialOfferCellData(int cellIndex)
    : CellIndex(cellIndex), DelayStartDateTime(Clock::Now().AddHours(kLongAgoHours)) {}

SpecialOfferCellData::SpecialOfferCellData(const SpecialOfferCellDataSaveFormat& saved)
    : CellIndex(saved.CellIndex),
      CurrentOfferType(static_cast<SpecialOfferType>(saved.CurrentOfferType)),
      DelayStartDateTime(DateTime::FromTicks(saved.DelayStartDateTimeTicks)),
      SkippedOffersCount(saved.SkippedOffersCount),
      IsOnDelayState(saved.IsOnDelayState) {}

// Positional as well: the order here has to follow the fields of the save struct.
SpecialOfferCellDataSaveFormat SpecialOfferCellData::ToSaveFormat() const {
    return {CellIndex, static_cast<int>(CurrentOfferType), DelayStartDateTime.Ticks(), SkippedOffersCount,
            IsOnDelayState};
}

std::string SpecialOfferCellData::ToString() const {
    return Format("\nCellIndex: {0}", CellIndex) + Format("\nCurrentOfferType: {0}", EnumName(CurrentOfferType)) +
           Format("\nDelayStartDateTime: {0}", DelayStartDateTime.ToString()) +
           Format("\nSkippedOffersCount: {0}", SkippedOffersCount) +
           Format("\nIsOnDelayState: {0}", IsOnDelayState ? "True" : "False");
}

// A first start gets six records, for the values 0 to 5, including one for None. The loop relies
// on the kinds being numbered without gaps and on Remote being the highest. Cells aren't made here
// but when they are first asked for.
SpecialOffersData::SpecialOffersData() {
    const DateTime longAgo = Clock::Now().AddDays(-500);
    for (int type = 0; type <= static_cast<int>(SpecialOfferType::Remote); ++type) {
        SpecialOffersDataList.push_back(
            std::make_shared<SpecialOfferBaseData>(static_cast<SpecialOfferType>(type), longAgo, 0));
    }
}

SpecialOffersData::SpecialOffersData(const SpecialOffersDataSaveFormat& saved)
    : CurrentOfferLevel(saved.CurrentOfferLevel),
      ActiveOffersList(Types(saved.ActiveOffersList)),
      QueuedOffersList(Types(saved.QueuedOffersList)),
      PurchaseUnderWay(saved.PurchaseUnderWay) {
    for (const auto& record : saved.SpecialOffersDataArray) {
        SpecialOffersDataList.push_back(std::make_shared<SpecialOfferBaseData>(record));
    }
    for (const auto& cell : saved.CellsData) CellsData.push_back(std::make_shared<SpecialOfferCellData>(cell));
}

SpecialOffersDataSaveFormat SpecialOffersData::ToSaveFormat() const {
    SpecialOffersDataSaveFormat saved;
    for (const auto& record : SpecialOffersDataList) saved.SpecialOffersDataArray.push_back(record->ToSaveFormat());
    saved.ActiveOffersList = Numbers(ActiveOffersList);
    saved.QueuedOffersList = Numbers(QueuedOffersList);
    for (const auto& cell : CellsData) saved.CellsData.push_back(cell->ToSaveFormat());
    saved.CurrentOfferLevel = CurrentOfferLevel;
    saved.PurchaseUnderWay = PurchaseUnderWay;
    return saved;
}

std::string SpecialOffersData::ToString() const {
    std::vector<std::string> records, cells, active, queued;
    for (const auto& record : SpecialOffersDataList) records.push_back(record->ToString());
    for (const auto& cell : CellsData) cells.push_back(cell->ToString());
    for (SpecialOfferType type : ActiveOffersList) active.push_back(EnumName(type));
    for (SpecialOfferType type : QueuedOffersList) queued.push_back(EnumName(type));
    return "\nSpecialOffersDataList: " + Listed(records) + "\nCellsData: " + Listed(cells) +
           "\nActiveOffersList: " + Listed(active) + "\nQueuedOffersList: " + Listed(queued);
}

// The containers and the remote config are kept as references, so they have to outlive the
// manager.
SpecialOffersDataManager::SpecialOffersDataManager(const OfferItemsDataContainer& offerItemsDataContainer,
                                                   const IRemoteConfigData& remoteConfigData, IDataManager& store,
                                                   const Tidewater::SmartOffersDataContainer& smartOffersDataContainer)
    : BaseDataManager(store, {"SpecialOffersDataManager", "", {"SpecialOfferData"}}),
      SmartOffersDataContainer(smartOffersDataContainer),
      _offerItemsDataContainer(offerItemsDataContainer),
      _remoteConfigData(remoteConfigData) {
    LoadData();
}

bool SpecialOffersDataManager::IsActive(SpecialOfferType type) const {
    return std::ranges::find(Data().ActiveOffersList, type) != Data().ActiveOffersList.end();
}

bool SpecialOffersDataManager::IsQueued(SpecialOfferType type) const {
    return std::ranges::find(Data().QueuedOffersList, type) != Data().QueuedOffersList.end();
}

// The list holds shared pointers, so the returned reference stays good when a later call adds
// another record and the vector moves its elements. The setters below depend on this: they hold
// one record while the level is worked out from another.
SpecialOfferBaseData& SpecialOffersDataManager::Record(SpecialOfferType type) {
    auto& list = LocalData().SpecialOffersDataList;
    const auto found =
        std::ranges::find_if(list, [type](const auto& record) { return record->SpecialOfferType == type; });
    if (found != list.end()) return **found;
    // A record saved before this kind existed.
    list.push_back(std::make_shared<SpecialOfferBaseData>(type, Clock::Now(), Data().CurrentOfferLevel));
    SaveData();
    return *list.back();
}

// Makes and saves an empty cell for an index not seen before, so even a lookup can write to the
// save.
SpecialOfferCellData& SpecialOffersDataManager::Cell(int index) {
    auto& cells = LocalData().CellsData;
    const auto found = std::ranges::find_if(cells, [index](const auto& cell) { return cell->CellIndex == index; });
    if (found != cells.end()) return **found;
    cells.push_back(std::make_shared<SpecialOfferCellData>(index));
    SaveData();
    return *cells.back();
}

const SpecialOfferBaseData& SpecialOffersDataManager::GetOfferDataByType(SpecialOfferType type) {
    return Record(type);
}

const SpecialOfferCellData& SpecialOffersDataManager::GetOfferCellData(int index) {
    return Cell(index);
}

// Doesn't look for the kind in the list first; a caller that must not list it twice has to ask
// IsActive.
void SpecialOffersDataManager::AddActiveOffer(SpecialOfferType type) {
    LocalData().ActiveOffersList.push_back(type);
    SaveData();
}

void SpecialOffersDataManager::RemoveActiveOffer(SpecialOfferType type) {
    RemoveFirst(LocalData().ActiveOffersList, type);
    Record(type).StartDateTime = Clock::Now().AddHours(kRemovedHours);
    SaveData();
}

void SpecialOffersDataManager::AddQueuedOffer(SpecialOfferType type) {
    LocalData().QueuedOffersList.push_back(type);
    SaveData();
}

void SpecialOffersDataManager::RemoveQueuedOffer(SpecialOfferType type) {
    RemoveFirst(LocalData().QueuedOffersList, type);
    SaveData();
}

// The counters have the size given at the last reset. A position outside them is not counted, but
// the cell's run of skipped offers still ends and the change is saved.
void SpecialOffersDataManager::OnOfferBought(SpecialOfferType type, int packIndex, int cellIndex) {
    SpecialOfferBaseData& record = Record(type);
    if (packIndex >= 0 && packIndex < static_cast<int>(record.BoughtOffers.size())) ++record.BoughtOffers[packIndex];
    Cell(cellIndex).SkippedOffersCount = 0;
    SaveData();
}

// There is room for one purchase, so a second call replaces the first.
void SpecialOffersDataManager::SetPurchaseUnderWay(SpecialOfferType type, int position, const std::string& productId) {
    LocalData().PurchaseUnderWay = SpecialOfferPurchaseSaveFormat{static_cast<int>(type), position, productId};
    SaveData(true, true);
}

void SpecialOffersDataManager::ClearPurchaseUnderWay() {
    // With nothing recorded there is no change, so no save is made.
    if (!Data().PurchaseUnderWay) return;
    LocalData().PurchaseUnderWay.reset();
    SaveData();
}

// Ends the delay but leaves the skipped count alone, so the count runs on from one offer to the
// next until a purchase clears it.
void SpecialOffersDataManager::ChangeOfferCellData(int index, SpecialOfferType type) {
    SpecialOfferCellData& cell = Cell(index);
    cell.CurrentOfferType = type;
    cell.IsOnDelayState = false;
    SaveData();
}

// The cell keeps its offer type during the delay, because SetOfferPriceLevel needs it to find what
// was bought of the last offer. A cell that never had an offer adds nothing to the skipped count.
void SpecialOffersDataManager::SetOfferCellDelay(int index) {
    SpecialOfferCellData& cell = Cell(index);
    cell.DelayStartDateTime = Clock::Now();
    cell.IsOnDelayState = true;
    if (cell.CurrentOfferType != SpecialOfferType::None) ++cell.SkippedOffersCount;
    SaveData();
}

// The value is a step, not a new level. With 5 options, level 3 and a step of 2 give 4, the last
// index; level 0 and a step of -1 stay at 0.
void SpecialOffersDataManager::ChangeOfferPriceLevelValue(int value) {
    LocalData().CurrentOfferLevel =
        std::clamp(Data().CurrentOfferLevel + value, 0, SmartOffersDataContainer.OptionsCount() - 1);
    SaveData();
}

// Judges the offer the sequential cell still names, so it has to run before the cell is given the
// new kind and before that record's counters are reset. If the cell names None, the counters are
// empty and this counts as nothing bought.
void SpecialOffersDataManager::SetOfferPriceLevel() {
    const SpecialOfferCellData& cell = Cell(kSequentialCellIndex);
    const std::vector<int>& bought = Record(cell.CurrentOfferType).BoughtOffers;
    if (std::ranges::any_of(bought, [](int count) { return count != 0; })) {
        // The highest position bought is the step up, however often each was bought. Counters {1,
        // 0, 2} raise the level by 2, while {3, 0, 0} give a step of 0 and leave it as it is.
        int highest = 0;
        for (int position = 0; position < static_cast<int>(bought.size()); ++position) {
            if (bought[position] >= 1) highest = position;
        }
        return ChangeOfferPriceLevelValue(highest);
    }
    // Nothing was bought, so the level drops by one, except in scenario B while the skipped count
    // is 0 or 1. There, a count of 2 is the first that lowers it.
    const bool keeps =
        _remoteConfigData.GetData(RemoteConfigDataCustomKey::SmartOfferType).GetAbScenario() == AbTestScenario::B &&
        cell.SkippedOffersCount <= 1;
    if (!keeps) ChangeOfferPriceLevelValue(-1);
}

// Only changes the record; the caller saves. The level is copied into the record, so a later level
// change doesn't alter the price point of an offer already running.
void SpecialOffersDataManager::ResetOfferData(SpecialOfferBaseData& record, int offersCount, DateTime startTime) const {
    record.StartDateTime = startTime;
    ++record.SeenOffersCount;
    record.BoughtOffers.assign(std::max(offersCount, 0), 0);
    record.OffersPricePoint = Data().CurrentOfferLevel;
}

void SpecialOffersDataManager::SetNextGeneratorOffer() {
    SpecialOfferBaseData& record = Record(SpecialOfferType::Generator);
    // Bundle numbers run from 1, with the wrap done before the step: with 3 bundles, 2 becomes 3,
    // and 3 goes to 0 and then 1.
    if (record.OfferCurrentIndex >= static_cast<int>(_offerItemsDataContainer.GeneratorOffers().size())) {
        record.OfferCurrentIndex = 0;
    }
    ++record.OfferCurrentIndex;
    SetOfferPriceLevel();
    ResetOfferData(record, kSmartOfferPacks, Clock::Now());
    SaveData();
}

void SpecialOffersDataManager::SetNextActiveTaskOffer(int offerIndex) {
    SpecialOfferBaseData& record = Record(SpecialOfferType::ActiveTask);
    record.OfferCurrentIndex = offerIndex;
    // Has to come before the reset, which zeroes the counters this reads and stores the level this
    // sets.
    SetOfferPriceLevel();
    ResetOfferData(record, kSmartOfferPacks, Clock::Now());
    SaveData();
}

// Uses bundle 1 each time and leaves the offer level unchanged. If that bundle is missing, the
// offer gets no counters.
void SpecialOffersDataManager::SetEnergyOffer() {
    SpecialOfferBaseData& record = Record(SpecialOfferType::Energy);
    record.OfferCurrentIndex = 1;
    const auto bundle = _offerItemsDataContainer.GetEnergyOffer(1);
    ResetOfferData(record, bundle ? static_cast<int>(bundle->OfferPackItems.size()) : 0, Clock::Now());
    SaveData();
}

void SpecialOffersDataManager::SetConversionOfferData(bool isCooldownStarted) {
    SpecialOfferBaseData& record = Record(SpecialOfferType::Conversion);
    if (isCooldownStarted) {
        record.OfferCurrentIndex = 0;
        record.CooldownDateTime = Clock::Now();
        // A cooldown that begins before any conversion offer was shown still leaves the seen count
        // at 1, not 0.
        if (record.SeenOffersCount == 0) record.SeenOffersCount = 1;
    } else {
        const auto& bundles = _offerItemsDataContainer.ConversionOffers();
        // Without bundles the record stays as it was and nothing is saved.
        if (bundles.empty()) return;
        // Guards the loop below, which draws again while it hits the last bundle. If every bundle
        // has that ID, as with a single one shown twice running, the loop would never end without
        // this.
        const bool canDiffer = std::ranges::any_of(
            bundles, [&record](const auto& bundle) { return bundle->ID != record.OfferCurrentIndex; });
        std::shared_ptr<ProductOfferBundle> bundle;
        do {
            // Relies on Range leaving out its upper bound. With IDs 1, 2 and 3 and a current index
            // of 2, it draws until it gets 1 or 3. After a cooldown the index is 0, so the bundle
            // shown before the cooldown can come again.
            bundle = bundles[Random::Range(0, static_cast<int>(bundles.size()))];
        } while (canDiffer && bundle->ID == record.OfferCurrentIndex);
        record.OfferCurrentIndex = bundle->ID;
        // Puts the cooldown's start 30 days back, so the time of the last one doesn't linger as a
        // recent start.
        record.CooldownDateTime = Clock::Now().AddDays(-30);
        ResetOfferData(record, static_cast<int>(bundle->OfferPackItems.size()), Clock::Now());
    }
    SaveData();
}

// The start comes from the caller, unlike the other kinds, which start at the present moment. An
// index without a bundle is still stored, with no counters.
void SpecialOffersDataManager::SetRemoteOffer(int index, DateTime startDate) {
    SpecialOfferBaseData& record = Record(SpecialOfferType::Remote);
    record.OfferCurrentIndex = index;
    const auto bundle = _offerItemsDataContainer.GetRemoteOffer(index);
    ResetOfferData(record, bundle ? static_cast<int>(bundle->OfferPackItems.size()) : 0, startDate);
    SaveData();
}

}  // namespace Tidewater

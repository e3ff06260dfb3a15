/*
 * Draws, stores and updates the items of the flash sale. UpdateFlashSales stamps a new batch and
 * fills it through UpdateFlashSaleItems, which takes the most needed units from GetNeededItems,
 * tops them up with random ones from GetRandomPreGeneratorUnit and prices them in
 * GetUnitFlashSaleData. IsDataOutdated tells from the stamp and the boosted hours when the next
 * batch is due. The batch lives in LocalData, and the methods that change it save it themselves.
 */
#include "offers/shop/flash_sale_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/engine/elements/board_elements_container.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "core/util/collections.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {
namespace {

// The prices under which an item may be given for a video.
constexpr int kFreeHardCurrencyLimit = 6;
constexpr int kFreeSoftCurrencyLimit = 126;
// Counted over one batch.
constexpr int kMaxFreeItems = 2;
// Needs come first; the fifth place is a need half the time, and from the sixth on the places are random units.
constexpr int kLastNeededPosition = 4;
// The number of times an item of a new batch can be bought.
constexpr int kDefaultMaxCount = 5;
// The draw of a random unit never loops for longer; then it takes one that is sure to do.
constexpr int kRandomUnitAttempts = 64;

}  // namespace

FlashSaleDataItem::FlashSaleDataItem(Tidewater::UnitType unitType, int level, CurrencyType currency, int cost,
                                     int maxCount, bool isFreeAvailable)
    : UnitType(unitType),
      Level(level),
      PriceCurrencyType(currency),
      Cost(cost),
      MaxCount(maxCount),
      ClaimedCount(0),
      IsFreeAvailable(isFreeAvailable) {}

FlashSaleDataItem::FlashSaleDataItem(const FlashSaleDataSaveFormat& saved)
    : UnitType(UnitTypeUtil::Parse(saved.UnitType)),
      Level(saved.Level),
      PriceCurrencyType(static_cast<CurrencyType>(saved.PriceCurrencyType)),
      Cost(saved.Cost),
      MaxCount(saved.MaxCount),
      ClaimedCount(saved.ClaimedCount),
      IsFreeAvailable(saved.IsFreeAvailable) {}

// The unit is saved by name and the currency by number, so renaming a unit or renumbering the
// currencies would make existing saves read wrongly.
FlashSaleDataSaveFormat FlashSaleDataItem::ToSaveFormat() const {
    return {EnumName(UnitType),   Level,          static_cast<int>(PriceCurrencyType), Cost.Value(), MaxCount,
            ClaimedCount.Value(), IsFreeAvailable};
}

// An unlimited item reports the largest int, so callers can compare the result as a plain number;
// otherwise 5 with 2 claimed leaves 3.
int FlashSaleDataItem::RemainCount() const {
    return MaxCount == kUnlimited ? std::numeric_limits<int>::max() : MaxCount - ClaimedCount.Value();
}

// Levels count from zero in the code and from one in the text, so level 0 reads as 1.
std::string FlashSaleDataItem::ToString() const {
    return Format("{0} ({1})", EnumName(UnitType), Level + 1) +
           Format("\nCurrencyType: {0} ({1})", EnumName(PriceCurrencyType), Cost.Value()) +
           Format("\nClaimedCount: {0}/{1}", ClaimedCount.Value(), MaxCount);
}

// A stamp 100 hours back always falls on an earlier day, so fresh data counts as outdated and the
// first check asks for a batch.
FlashSalesData::FlashSalesData() : FlashSalesLastGeneratedTime(Clock::Now() - TimeSpan::FromHours(100)) {}

FlashSalesData::FlashSalesData(const FlashSalesDataSaveFormat& saved)
    : FlashSales(ConvertRecords<FlashSaleItemPtr>(saved.FlashSales)),
      FlashSalesLastGeneratedTime(saved.FlashSalesLastGeneratedTimeTicks),
      IsPopupOpenedAfterReset(saved.IsPopupOpenedAfterReset) {}

FlashSalesDataSaveFormat FlashSalesData::ToSaveFormat() const {
    return {ConvertRecords<FlashSaleDataSaveFormat>(FlashSales), FlashSalesLastGeneratedTime,
            IsPopupOpenedAfterReset.Value()};
}

const std::vector<UnitType>& FlashSaleDataManager::SaleElements() {
    using enum UnitType;
    static const std::vector<UnitType> elements = {
        BroomCabinet, CleaningTools, Drawer,       Flowerpot, GardeningGloves, GardeningToolbox, GardeningTools, Lamp,
        PaintCan,     PeonyFlower,   PlantedBush,  Screws,    SeedBag,         Toolbox,          Tools,          ToyCar,
        Tree,         Vase,          OrangeFlower, Wood,      Detergent,       Mosaic,           Locket};
    return elements;
}

// Keyed by the id of a to-do task: its units stay out of the sale until that task is completed.
const std::map<std::string, std::vector<UnitType>>& FlashSaleDataManager::ExceptedItems() {
    static const std::map<std::string, std::vector<UnitType>> items = {
        {"40", {UnitType::Flowerpot, UnitType::SeedBag, UnitType::OrangeFlower}}};
    return items;
}

FlashSaleDataManager::FlashSaleDataManager(IDataManager& store, Services services)
    : BaseDataManager(store, {"FlashSaleDataManager", "", {"FlashSalesData"}}), _services(services) {
    DebugLogUtil = ConsoleOutDebugLogUtil("FlashSaleManager");
    LoadData();
}

bool FlashSaleDataManager::IsDataOutdated() const {
    const DateTime generated = Data().FlashSalesLastGeneratedTime;
    const DateTime now = Clock::Now();
    // A batch never lasts past midnight, whatever its hours say.
    if (generated.Date() < now.Date()) return true;
    // Compares whole hours and ignores minutes. If the lifetime were 4, a batch stamped at 8 would
    // be outdated from 12 on, as 8 + 4 - 12 is 0; one boosted hour would bring that to 11.
    return generated.Hour() + FeatureLifetimeInHours - Data().BoostedTime - now.Hour() < 1;
}

void FlashSaleDataManager::UpdateFlashSales() {
    const DateTime now = Clock::Now();
    auto& data = LocalData();
    // Stamps the start of the current slot and not the moment of the draw, so a late draw does not
    // push the next one back. With a lifetime of 4, iteration 2 would give 8 o'clock.
    data.FlashSalesLastGeneratedTime =
        now.Date() + TimeSpan::FromHours(GetCurrentIteration(now) * FeatureLifetimeInHours);
    data.BoostedTime = 0;
    UpdateFlashSaleItems();
    // UpdateFlashSaleItems has already saved by now, so the cleared flag needs the save that
    // follows.
    data.IsPopupOpenedAfterReset = false;
    SaveData();
}

void FlashSaleDataManager::UpdateFlashSaleItems() {
    std::vector<FlashSaleNeed> needed = GetNeededItems();
    const std::vector<UnitType> excepted = GetExceptedItems();
    std::vector<UnitType> available;
    std::ranges::copy_if(SaleElements(), std::back_inserter(available),
                         [&](UnitType type) { return std::ranges::find(excepted, type) == excepted.end(); });

    auto& sales = LocalData().FlashSales;
    // A draw that once left places out fills all of them again.
    const int count = std::max<int>(FlashSalesCount, static_cast<int>(sales.size()));
    std::vector<FlashSaleItemPtr> items;
    int freeCount = 0;
    // Needs a non-empty list. It takes the front entry, which is the heaviest left, and removes
    // its type from the random pool so that a later random place cannot repeat it.
    const auto takeNeed = [&] {
        const FlashSaleNeed need = needed.front();
        needed.erase(needed.begin());
        std::erase(available, need.Type);
        return GetUnitFlashSaleData(need.Type, need.Level, freeCount < kMaxFreeItems);
    };
    for (int i = 0; i < count; ++i) {
        FlashSaleItemPtr item;
        // The test for an empty list comes before the coin toss, so whenever this is false there
        // is a need to take.
        const bool isRandom =
            i > kLastNeededPosition || needed.empty() || (i == kLastNeededPosition && Random::Value() > 0.5f);
        if (isRandom) {
            // Without a drawable unit the place falls back to a need, even beyond the places
            // reserved for them.
            if (const auto unit = GetRandomPreGeneratorUnit(available)) {
                item = GetUnitFlashSaleData(unit->first, unit->second, freeCount < kMaxFreeItems);
                DebugLogUtil.Log(Format("RandomPreGeneratorUnit is: {0}", item->ToString()));
            } else if (!needed.empty()) {
                item = takeNeed();
            }
        } else {
            item = takeNeed();
        }
        // Nothing at all can be sold here: the place is left out until the next draw.
        if (!item) continue;
        // Places are filled from the heaviest need down, so the free offers go to the first items
        // that are cheap enough.
        if (item->IsFreeAvailable) ++freeCount;
        items.push_back(std::move(item));
    }
    // Comes last because the order up to here follows the weights; shuffling earlier would not
    // affect the choice, but this hides the ranking from the player.
    ListExtensions::Shuffle(items);
    sales = std::move(items);
    SaveData();
}

std::vector<UnitType> FlashSaleDataManager::GetExceptedItems() const {
    std::vector<UnitType> types;
    for (const auto& [taskId, excepted] : ExceptedItems()) {
        if (!_services.todoList.IsTaskCompleted(taskId)) types.insert(types.end(), excepted.begin(), excepted.end());
    }
    return types;
}

// Gathers the open item tasks that shape the demand: first those outside a day, asked for with 2,
// then those of a day, asked for with 3. Tasks that can already be claimed are passed over, as
// they need no more items.
ToDoTaskList FlashSaleDataManager::GetToDoTasks() const {
    const auto isOpenItemsTask = [this](const ToDoListTaskData& task) {
        return task.TaskType == ToDoListTaskType::Items && !_services.todoList.IsTaskValidForClaim(task);
    };
    ToDoTaskList tasks = _services.todoList.GetNotCompletedTasks(
        2,
        Bind([isOpenItemsTask](const ToDoListTaskData& task) { return isOpenItemsTask(task) && task.IsNotBelongDay; }));
    const ToDoTaskList dayTasks =
        _services.todoList.GetNotCompletedTasks(3, Bind([isOpenItemsTask](const ToDoListTaskData& task) {
                                                    return isOpenItemsTask(task) && !task.IsNotBelongDay;
                                                }));
    tasks.insert(tasks.end(), dayTasks.begin(), dayTasks.end());
    return tasks;
}

bool FlashSaleDataManager::IsValidForSale(UnitType unitType, int level) const {
    // The check for a definition must come first, since the element's data is read only for a pair
    // that exists.
    return _services.elements.IsDefined(unitType, level) &&
           _services.elements.GetBoardElementData(unitType, level).IsValidForSale();
}

int FlashSaleDataManager::LastLevelOnSale(UnitType unitType) {
    return std::min(_services.lastUnlockedElements.GetUnitLastUnlockedLevel(unitType),
                    _services.elements.GetMaxLevel(unitType));
}

// Looks for a unit on the board that can produce this one, from the lowest level that does so
// upwards. A source at level 3 with a top level of 6 checks 3, 4 and 5.
bool FlashSaleDataManager::HasGeneratorOnBoard(UnitType unitType, int level) const {
    for (const ElementSource& generator : _services.elements.GetItemGenerators(unitType, level, true)) {
        // The top level of a generator is left out.
        const int top = _services.elements.GetMaxLevel(generator.Type);
        for (int k = generator.Level; k < top; ++k) {
            if (_services.board.GetUnitsCount(generator.Type, k) > 0) return true;
        }
    }
    return false;
}

// Rates each type on sale by how much the open tasks ask for it and returns one entry per type,
// heaviest first. Types with no level on sale are left out.
std::vector<FlashSaleNeed> FlashSaleDataManager::GetNeededItems() {
    const ToDoTaskList tasks = GetToDoTasks();
    const std::vector<UnitType> excepted = GetExceptedItems();
    std::vector<FlashSaleNeed> needs;
    for (UnitType type : SaleElements()) {
        if (std::ranges::find(excepted, type) != excepted.end()) continue;
        // Entries are counted, not the units that they ask for.
        int typeEntries = 0;
        for (const ToDoListTaskData* task : tasks) {
            typeEntries += static_cast<int>(std::ranges::count_if(
                task->TaskItemsData.ElementItems, [type](const auto& entry) { return entry.UnitType == type; }));
        }
        std::vector<std::pair<int, float>> weights;
        for (int level = 0; level <= LastLevelOnSale(type); ++level) {
            if (!IsValidForSale(type, level)) continue;
            int levelEntries = 0;
            for (const ToDoListTaskData* task : tasks) {
                levelEntries += static_cast<int>(
                    std::ranges::count_if(task->TaskItemsData.ElementItems,
                                          [type, level](const auto& entry) { return entry.Matches(type, level); }));
            }
            const int onBoard = _services.board.GetUnitsCount(type, level);
            const bool hasGenerator = HasGeneratorOnBoard(type, level);
            // Each task entry for the level doubles the first term, while a generator on the board
            // takes half of it away and units already there count against it. One entry at level
            // 2, one entry for the type, a generator and one unit on the board give 8 + 0.03 + 1 -
            // 4 - 1 = 4.03; without the generator it is 8.03.
            const float weight = std::pow(2.f, static_cast<float>(levelEntries + 2)) +
                                 static_cast<float>(level + 1) / 100.f + static_cast<float>(typeEntries) -
                                 (hasGenerator ? std::pow(2.f, static_cast<float>(levelEntries + 1)) : 0.f) -
                                 static_cast<float>(onBoard);
            weights.emplace_back(level, weight);
        }
        if (weights.empty()) continue;
        // The best level sets the weight of the whole type, but the level that is offered comes
        // from the formula below.
        const float weight = std::ranges::max(weights, {}, &std::pair<int, float>::second).second;
        const int shift = EnumerableHelper::Random(std::vector<int>{-1, 1});
        // The weights were added in rising order of level, so front and back are the lowest and
        // highest on sale. Levels 0 to 4 give (0 + 4 + 1) / 2.5 = 2 or (0 + 4 - 1) / 2.5 = 1.2,
        // rounded down to 1. With level 0 alone, a shift of -1 is held at 0.
        const int drawn = static_cast<int>(
            std::floor(std::max(0.f, static_cast<float>(weights.front().first + weights.back().first + shift)) / 2.5f));
        // The formula may land between the levels on sale: the nearest of them, the lower on a tie.
        int level = weights.front().first;
        for (const auto& [candidate, _] : weights) {
            if (std::abs(candidate - drawn) < std::abs(level - drawn)) level = candidate;
        }
        needs.push_back({type, level, weight});
    }
    // A stable sort keeps types of equal weight in the order of SaleElements.
    std::ranges::stable_sort(needs, std::greater<>(), &FlashSaleNeed::Weight);
    std::string log = " NeededItems\n";
    for (const FlashSaleNeed& need : needs)
        log += Format("{0} / Level:{1} / Weight:{2}\n", EnumName(need.Type), need.Level + 1, need.Weight);
    DebugLogUtil.Log(log);
    return needs;
}

// Draws a type that has a generator level, at one of its low levels, and removes it from the pool
// it was given. Returns nothing, and leaves the pool alone, when no such unit can be sold.
std::optional<std::pair<UnitType, int>> FlashSaleDataManager::GetRandomPreGeneratorUnit(
    std::vector<UnitType>& available) {
    const auto hasLevelOnSale = [this](UnitType type) {
        for (int level = 0; level <= _services.lastUnlockedElements.GetUnitLastUnlockedLevel(type); ++level) {
            if (IsValidForSale(type, level)) return true;
        }
        return false;
    };
    // Counts the generator levels among the first three at most, leaving out the type's top level.
    // The count then bounds the level that is drawn.
    const auto lowGeneratorLevels = [this](UnitType type) {
        const int top = std::min(_services.elements.GetMaxLevel(type), 3);
        int count = 0;
        for (int level = 0; level < top; ++level)
            count += _services.elements.GetBoardElementData(type, level).IsGenerator();
        return count;
    };
    std::vector<UnitType> drawable;
    std::vector<std::pair<UnitType, int>> sure;
    for (UnitType type : available) {
        if (!_services.elements.HasAnyGeneratorLevel(type)) continue;
        drawable.push_back(type);
        // Covers the span of the draw below: levels 0 up to the count less one, or level 0 alone
        // when the count is 0.
        for (int level = 0; level < std::max(1, lowGeneratorLevels(type)); ++level) {
            if (IsValidForSale(type, level)) sure.emplace_back(type, level);
        }
    }
    // No draw could ever succeed.
    if (sure.empty() || std::ranges::none_of(available, hasLevelOnSale)) return std::nullopt;
    std::optional<std::pair<UnitType, int>> unit;
    for (int attempt = 0; attempt < kRandomUnitAttempts && !unit; ++attempt) {
        // The list cannot be empty here, because a non-empty list of sure units means that at
        // least one type was added.
        const UnitType type = EnumerableHelper::Random(drawable);
        const int count = lowGeneratorLevels(type);
        const int level = count > 0 ? Random::Range(0, count) : 0;
        if (IsValidForSale(type, level)) unit.emplace(type, level);
    }
    if (!unit) unit = EnumerableHelper::Random(sure);
    std::erase(available, unit->first);
    return unit;
}

// Expects a unit that passed IsValidForSale, as both ways of choosing one ensure.
FlashSaleItemPtr FlashSaleDataManager::GetUnitFlashSaleData(UnitType unitType, int level, bool isFreeAllowed) const {
    const FlashSaleCurrencyData& price =
        GetFlashSaleCurrencyData(_services.elements.GetBoardElementData(unitType, level).FlashSaleData);
    const int cost = price.GetRandomCost();
    const bool isHard = price.CurrencyType == CurrencyType::HardCurrency;
    // The limits are exclusive: 5 crystals or 125 coins may be free, 6 or 126 may not.
    const bool isFree = isFreeAllowed && cost < (isHard ? kFreeHardCurrencyLimit : kFreeSoftCurrencyLimit);
    return std::make_shared<FlashSaleDataItem>(unitType, level, price.CurrencyType, cost, kDefaultMaxCount, isFree);
}

// Picks a currency at random by significance. The result refers into the argument, which must
// outlive it.
const FlashSaleCurrencyData& FlashSaleDataManager::GetFlashSaleCurrencyData(const FlashSaleData& data) {
    const FlashSaleCurrencyData* entries[] = {&data.SoftCurrencyData, &data.HardCurrencyData};
    // The extra 1 falls to hard currency, the default below. Significances of 3 and 6 give a total
    // of 10: up to 3 picks soft currency, anything above it picks hard, including the stretch from
    // 9 to 10 that no entry covers.
    const float total = static_cast<float>(data.SoftCurrencyData.Significance + data.HardCurrencyData.Significance + 1);
    const float drawn = Random::Range(0.f, total);
    const FlashSaleCurrencyData* chosen = &data.HardCurrencyData;
    float sum = 0;
    for (const FlashSaleCurrencyData* entry : entries) {
        sum += static_cast<float>(entry->Significance);
        if (sum >= drawn) {
            chosen = entry;
            break;
        }
    }
    // A currency that is never to be drawn gives way to the other.
    if (chosen->Significance <= 0) chosen = chosen == entries[0] ? entries[1] : entries[0];
    return *chosen;
}

void FlashSaleDataManager::SetFlashSalesAsSeen() {
    LocalData().IsPopupOpenedAfterReset = true;
    SaveData();
}

// Does not draw a batch; it brings closer the hour at which IsDataOutdated turns true. The boosts
// add up until UpdateFlashSales sets them back to zero.
void FlashSaleDataManager::DecreaseRefreshTime() {
    LocalData().BoostedTime += BoostTimeInHours;
    SaveData();
}

// Changes the item in place, so it must be one of the current batch for the save to include the
// new count.
void FlashSaleDataManager::ClaimFlashSale(FlashSaleDataItem& item) {
    item.ClaimedCount = item.ClaimedCount.Value() + 1;
    SaveData();
}

}  // namespace Tidewater

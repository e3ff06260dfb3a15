/*
 * Tracks which levels of each chain have been found and what a finished chain pays, on top of the
 * saved book. Discoveries raise a chain's level, and claims mark its reward; both save the book
 * and recompute the notification flag. Progress and reward queries gather their chains through
 * ItemsOf, which expects every section to exist. CheckLocalData ensures that after loading and
 * after a reset.
 */
#include "economy/collection/element_collection_data_manager.h"

#include <bit>

#include "board/engine/elements/board_elements_container.h"
#include "core/analytics/analytics.h"
#include "economy/economy_analytics.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

using namespace ElementCollectionAnalyticsUtil;

// Crystals for each level of a chain. The generators' is one step above 0.9f, which decides the rounding at 15 levels.
constexpr float kRareFactor = 1.2f;
constexpr float kGeneratorFactor = std::bit_cast<float>(0x3F666667);
constexpr float kPlainFactor = 0.8f;

void SendAnalytics(IAnalyticsManager& analytics, UnitType unitType, CollectionItemRewardStatus status) {
    analytics.LogAppEvent(EventAnalyticsText::Collection,
                          {{ParameterAnalyticsText::CollectionItemType, unitType},
                           {ParameterAnalyticsText::CollectionItemRewardStatus, status}},
                          {.addStandardParams = true});
}

}  // namespace

ElementCollectionDataManager::ElementCollectionDataManager(IDataManager& store, IAnalyticsManager& analytics,
                                                           const IBoardElementsDataManagersContainer& elements)
    : BaseDataManager(store, {.className = "ElementCollectionDataManager", .oldNames = {"ElementCollectionData"}}),
      _analytics(analytics),
      _elements(elements) {
    // The save must be loaded first: the merge then adds only what it lacks, and the notification
    // reflects the stored progress.
    LoadData();
    CheckLocalData();
}

void ElementCollectionDataManager::ResetData() {
    BaseDataManager::ResetData();
    // A reset book needs its sections and chains again before anything is counted, and the
    // notification has to be computed afresh.
    CheckLocalData();
}

void ElementCollectionDataManager::CheckLocalData() {
    // Must come before CheckNotification, which goes through ItemsOf and so needs every section in
    // place.
    LocalData().MergeDefaultLayout();
    CheckNotification();
}

void ElementCollectionDataManager::TryIncreaseLastUnlockedLevel(UnitType unitType, int level) {
    const auto items = FindAll(unitType);
    // Levels only rise: with 5 stored, a report of 3 or 5 changes nothing and saves nothing. A
    // jump from 2 to 5 is fine, as the levels between count as found.
    if (items.empty() || items.front()->LastUnlockedLevel >= level) return;
    auto& item = *items.front();
    item.LastUnlockedLevel = level;
    // Because a repeated level has already returned above, the event is sent when the top level is
    // reached and not at each later report.
    if (IsMaxLevelAchieved(item) && !item.IsRewardClaimed.Value())
        SendAnalytics(_analytics, unitType, CollectionItemRewardStatus::Available);
    CheckNotification();
    SaveData();
}

bool ElementCollectionDataManager::IsMaxLevelUnlocked(UnitType unitType) const {
    for (const auto& section : Data().ElementsSectionData) {
        const auto item = std::ranges::find(section.Elements, unitType, &ElementCollectionSectionItemData::UnitType);
        // The first section that lists the chain decides. A type that is in no section gives
        // false.
        if (item != section.Elements.end()) return IsMaxLevelAchieved(*item);
    }
    return false;
}

int ElementCollectionDataManager::GetSectionCollectedCount(Section section) const {
    int count = 0;
    // Adding one turns a zero-based level into a count: -1 gives 0 and 4 gives 5.
    for (const auto* item : ItemsOf(section)) count += std::max(0, item->LastUnlockedLevel + 1);
    return count;
}

int ElementCollectionDataManager::GetSectionCollectableMaxCount(Section section) const {
    int count = 0;
    for (const auto* item : ItemsOf(section)) count += _elements.GetMaxLevel(item->UnitType) + 1;
    return count;
}

float ElementCollectionDataManager::GetSectionProgress(Section section) const {
    // Both counts become floats before the division, as whole numbers would give 0 until the book
    // is complete. With 30 of 120 levels the result is 0.25.
    return static_cast<float>(GetSectionCollectedCount(section)) /
           static_cast<float>(GetSectionCollectableMaxCount(section));
}

int ElementCollectionDataManager::GetRewardCount(UnitType unitType) const {
    // Rarity is asked first, so a rare chain that is also a generator gets the rare factor.
    const float factor = UnitTypeUtil::IsRare(unitType)             ? kRareFactor
                         : _elements.HasAnyGeneratorLevel(unitType) ? kGeneratorFactor
                                                                    : kPlainFactor;
    // The top level is zero-based, hence the added one. A top level of 9 means 10 levels, which
    // pay 12 crystals if rare, 9 for a generator and 8 otherwise.
    const float product = factor * static_cast<float>(_elements.GetMaxLevel(unitType) + 1);
    return RoundToInt(product);
}

bool ElementCollectionDataManager::HasAnyRewardForClaim(Section section) const {
    return std::ranges::any_of(ItemsOf(section), [this](const auto* item) {
        return !item->IsRewardClaimed.Value() && IsMaxLevelAchieved(*item);
    });
}

void ElementCollectionDataManager::OnRewardClaim(UnitType unitType) {
    const auto items = FindAll(unitType);
    if (items.empty()) return DebugLogUtil.LogError(Format("Target data is not declared! {0}", unitType));
    // The mark must be set before CheckNotification, which then drops the flag unless another
    // finished chain is still unclaimed.
    items.back()->IsRewardClaimed = true;
    SendAnalytics(_analytics, unitType, CollectionItemRewardStatus::Claimed);
    SaveData();
    CheckNotification();
}

bool ElementCollectionDataManager::IsMaxLevelAchieved(const ElementCollectionSectionItemData& item) const {
    // The first test keeps a chain with nothing found, at -1, from ever counting as finished,
    // whatever top level the container reports.
    return item.LastUnlockedLevel >= 0 && item.LastUnlockedLevel == _elements.GetMaxLevel(item.UnitType);
}

std::vector<const ElementCollectionSectionItemData*> ElementCollectionDataManager::ItemsOf(Section section) const {
    std::vector<const ElementCollectionSectionItemData*> items;
    for (const auto sectionType : EnumValues<ElementCollectionSectionType>()) {
        // An empty section skips nothing, so the whole book is gathered.
        if (section && section != sectionType) continue;
        const auto found =
            std::ranges::find(Data().ElementsSectionData, sectionType, &ElementCollectionSectionData::SectionType);
        // The search result is used without a test for the end, relying on CheckLocalData having
        // added every section. The pointers lead into the stored book and hold only while no
        // section or chain is added or removed.
        for (const auto& item : found->Elements) items.push_back(&item);
    }
    return items;
}

// Gives access for changing the entries in place. The caller has to save afterwards and refresh
// the notification.
std::vector<ElementCollectionSectionItemData*> ElementCollectionDataManager::FindAll(UnitType unitType) {
    std::vector<ElementCollectionSectionItemData*> items;
    for (auto& section : LocalData().ElementsSectionData) {
        for (auto& item : section.Elements) {
            if (item.UnitType == unitType) items.push_back(&item);
        }
    }
    return items;
}

}  // namespace Tidewater

// Keeps the collection book. A chain whose top level has been found offers crystals, once. Discoveries arrive through
// KeystoneLastUnlockedElementsDataManager.
#pragma once

#include "core/saves/record_manager.h"
#include "economy/collection/element_collection_data.h"

namespace Tidewater {

class IAnalyticsManager;
class IBoardElementsDataManagersContainer;

class ElementCollectionDataManager final
    : public BaseDataManager<ElementCollectionData, ElementCollectionDataSaveFormat> {
public:
    // None stands for the whole book.
    using Section = std::optional<ElementCollectionSectionType>;

    ElementCollectionDataManager(IDataManager& store, IAnalyticsManager& analytics,
                                 const IBoardElementsDataManagersContainer& elements);

    // The level is zero-based. A type that the book does not list is ignored.
    void TryIncreaseLastUnlockedLevel(UnitType unitType, int level);
    bool IsMaxLevelUnlocked(UnitType unitType) const;

    // Counts of levels, and the first over the second.
    int GetSectionCollectedCount(Section section = {}) const;
    int GetSectionCollectableMaxCount(Section section = {}) const;
    float GetSectionProgress(Section section = {}) const;

    // In crystals.
    int GetRewardCount(UnitType unitType) const;
    bool HasAnyRewardForClaim(Section section = {}) const;
    // The same for the whole book, to listen to.
    const IUpdatingValue<bool>& HasNotification() const { return _hasNotification; }
    // Only marks the chain, and does not ask whether its reward is due.
    void OnRewardClaim(UnitType unitType);

    void ResetData() override;

private:
    void CheckLocalData();
    void CheckNotification() { _hasNotification = HasAnyRewardForClaim(); }
    bool IsMaxLevelAchieved(const ElementCollectionSectionItemData& item) const;
    std::vector<const ElementCollectionSectionItemData*> ItemsOf(Section section) const;
    std::vector<ElementCollectionSectionItemData*> FindAll(UnitType unitType);

    IAnalyticsManager& _analytics;
    const IBoardElementsDataManagersContainer& _elements;
    UpdatingValue<bool> _hasNotification;
};

}  // namespace Tidewater

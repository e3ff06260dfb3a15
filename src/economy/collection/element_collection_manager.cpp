/*
 * Opens the collection book from a certain player level on, shows its popup and pays out claimed
 * chains. Marks and amounts come from the data manager, and the crystals go through the currencies
 * manager.
 */
#include "economy/collection/element_collection_manager.h"

#include "economy/collection/element_collection_data_manager.h"
#include "economy/collection/element_collection_popup.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// Zero-based.
constexpr int kUnlockLevel = 6;

}  // namespace

bool ElementCollectionManager::IsFeatureActive() const {
    return _services.progressData.Data().Level().Value() >= kUnlockLevel;
}

void ElementCollectionManager::ShowElementCollectionPopup() {
    _services.popups.Show<ElementCollectionPopup>({{}, *this});
}

void ElementCollectionManager::OnRewardClaim(UnitType unitType) {
    // Neither the mark nor the amount depends on whether the reward is due, so call this once, for
    // a finished and unclaimed chain.
    _services.data.OnRewardClaim(unitType);
    _services.currencies.UpdateCurrency(CurrencyType::HardCurrency, _services.data.GetRewardCount(unitType),
                                        "CollectionRewardEarnReward");
}

}  // namespace Tidewater

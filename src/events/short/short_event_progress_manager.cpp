/*
 * Turns finds of event items into the stored progress level and tells subscribers when it rises.
 * The level is kept by the data manager and read from there each time.
 */
#include "events/short/short_event_progress_manager.h"

#include <algorithm>

#include "events/short/short_event_activation_manager.h"

namespace Tidewater {

ShortEventProgressManager::ShortEventProgressManager(IShortEventDataManager& dataManager,
                                                     ShortEventActivationManager& activationManager,
                                                     std::function<const ShortEventAssetsData&()> getAssetsData)
    : _dataManager(dataManager), _activationManager(activationManager), _getAssetsData(std::move(getAssetsData)) {}

int ShortEventProgressManager::ProgressLevel() const {
    return _dataManager.Data().ProgressData().Level;
}

int ShortEventProgressManager::MaxLevel() const {
    return static_cast<int>(_getAssetsData().EventItems.size());
}

void ShortEventProgressManager::TryChangeProgressLevel(UnitType unitType, int discoveredLevel) {
    if (!_activationManager.IsActive() || std::ranges::find(_progressUnits, unitType) == _progressUnits.end()) return;
    // The zero-based level 4 is stored and announced as 5. Subscribers hear nothing when
    // TryLevelUp refuses the level.
    if (_dataManager.TryLevelUp(discoveredLevel + 1)) _onProgressLevelChanged.Invoke(discoveredLevel + 1);
}

}  // namespace Tidewater

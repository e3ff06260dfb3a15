// How far the short event has come: the highest level of seashell reached, counted from 1, out of as many as the
// event has pictures for.
#pragma once

#include <functional>

#include "board/engine/unit_type.h"
#include "core/events/safe_action.h"
#include "events/short/short_event_assets.h"
#include "events/short/short_event_data.h"

namespace Tidewater {

class ShortEventActivationManager;

class IShortEventProgressManager {
public:
    virtual ~IShortEventProgressManager() = default;
    virtual int ProgressLevel() const = 0;
    virtual int MaxLevel() const = 0;
    // The level is zero-based; only the event's items count.
    virtual void TryChangeProgressLevel(UnitType unitType, int discoveredLevel) = 0;
    // With the new progress level.
    virtual const ISafeAction<int>& OnProgressLevelChanged() const = 0;
};

class ShortEventProgressManager final : public Object, public IShortEventProgressManager {
public:
    // The assets are those of the stored event, asked for at each use, so a later event of another Index has its own.
    ShortEventProgressManager(IShortEventDataManager& dataManager, ShortEventActivationManager& activationManager,
                              std::function<const ShortEventAssetsData&()> getAssetsData);

    int ProgressLevel() const override;
    int MaxLevel() const override;
    void TryChangeProgressLevel(UnitType unitType, int discoveredLevel) override;
    const ISafeAction<int>& OnProgressLevelChanged() const override { return _onProgressLevelChanged; }

private:
    IShortEventDataManager& _dataManager;
    ShortEventActivationManager& _activationManager;
    std::function<const ShortEventAssetsData&()> _getAssetsData;
    SafeAction<int> _onProgressLevelChanged;
    const std::vector<UnitType> _progressUnits{UnitType::ShortEvent1};
};

}  // namespace Tidewater

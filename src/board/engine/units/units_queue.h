// The queue of units given outside the board, as the rest of the game sees it. The board's session keeps the queue and
// releases its units onto the board that is shown.
#pragma once

#include <optional>
#include <string>

#include "board/engine/elements/element_item_counting.h"
#include "board/engine/unit_type.h"
#include "core/events/safe_action.h"
#include "core/prelude.h"

namespace Tidewater {

// For whatever hands out units.
class IUnitsQueueBaseManager {
public:
    virtual ~IUnitsQueueBaseManager() = default;
    // Raised when a unit has left a queue.
    virtual const ISafeAction<>& OnUnitGenerate() const = 0;
    virtual const ISafeAction<>& OnUnitAdded() const = 0;
    // The level is zero-based.
    virtual void AddUnit(UnitType unitType, int level, const std::string& gameName = {}) = 0;
};

// For the HUD, hints and tutorials.
class IUnitsQueueManager : public IUnitsQueueBaseManager {
public:
    virtual std::optional<ElementItemCountingServerData> GetFirstUnit(const std::string& gameName = {}) = 0;
    // Does nothing while no board is attached, or while it is full.
    virtual void GenerateUnitFromQueue(const std::string& gameName = {}) = 0;
    virtual int GetUnitsCount(const std::string& gameName = {}) = 0;
};

}  // namespace Tidewater

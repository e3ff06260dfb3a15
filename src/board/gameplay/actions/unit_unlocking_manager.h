// Lets one unit of a board unlock at a time.
#pragma once

#include <memory>

#include "core/events/updating_value.h"

namespace Tidewater {

class IFramesManager;
class KeystoneUnit;
struct MergeableStorableData;

class UnitUnlockingManager final : public Object {
public:
    explicit UnitUnlockingManager(const IFramesManager& framesManager) : _framesManager(framesManager) {}

    // Shared with the units, which may outlive this manager.
    std::shared_ptr<const IUpdatingValue<bool>> IsAnyUnitInUnlockProcess() const { return _isAnyUnitInUnlockProcess; }
    // Starts the unit's countdown, unless another one runs.
    bool ChangeUnlockProcess(KeystoneUnit& unit);
    void SetUnitUnlockProcessState() { *_isAnyUnitInUnlockProcess = HasAnyUnitInUnlockProcess(); }

    bool HasAnyUnitInUnlockProcess() const;
    static bool IsUnitInUnlockProcess(const MergeableStorableData& data);

private:
    const IFramesManager& _framesManager;
    std::shared_ptr<UpdatingValue<bool>> _isAnyUnitInUnlockProcess = std::make_shared<UpdatingValue<bool>>();
};

}  // namespace Tidewater

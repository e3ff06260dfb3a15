// Carries out on the board what BoostersManager has allowed.
#pragma once

#include "board/engine/saves/mergeable_storable_data.h"
#include "board/gameplay/session/return_unit_action.h"
#include "core/commands/command.h"
#include "platform/runtime/math.h"

namespace Tidewater {

class BoardElementsData;
class BoardMatrixManager;
class BoostersManager;
class ICustomBlocker;
class IKeystoneLastUnlockedElementsDataManager;
class KeystoneBoardManager;
class KeystoneUnit;
class UnitHintManager;
struct MergeEventTracker;

// Offers no calls of its own after construction: it acts through the subscriptions made in the
// constructor, so it has to exist before a booster is used.
class BoosterAffectManager final : public Object {
public:
    struct Services {
        const BoostersManager& boosters;
        KeystoneBoardManager& board;
        const BoardMatrixManager& boardMatrix;
        UnitHintManager& hints;
        ICustomBlocker& blocker;
        MergeEventTracker& events;
        const BoardElementsData& elements;
        IKeystoneLastUnlockedElementsDataManager& lastUnlockedElements;
        // Its callback, which may be empty, is the place for work that must wait for the unit's
        // return, such as placing a split half.
        ReturnUnitAction returnUnit;
        Fn<KeystoneUnit*(MergeableStorableDataPtr)> generateUnit;
        Fn<void(KeystoneUnit*, Vec3 from)> dropUnit;
        // With the unit that was changed, if any.
        Fn<void(KeystoneUnit*)> onBoosterEffectComplete;
    };

    explicit BoosterAffectManager(Services services);

private:
    // In the handlers for pairs the unit in the cell comes first and the dropped one second. Both
    // have the same type, so a swap would still compile.
    void OnUnitSplit(KeystoneUnit& sourceUnit, KeystoneUnit& boosterUnit);
    void OnUnitLevelUpBoost(KeystoneUnit& sourceUnit, KeystoneUnit& boosterUnit);
    void OnBoosterStackIncrease(KeystoneUnit& receivingUnit, KeystoneUnit& droppedUnit);
    void OnTimeSkipBoosterUsed(KeystoneUnit& boosterUnit);
    void OnTimeChargeBoosterUsed(KeystoneUnit& boosterUnit);

    // The shared end of the three pair handlers; call it last, once the unit has its new data.
    void CompleteAsMerge(KeystoneUnit& unit);
    // Only builds the command; nothing plays until the caller starts it.
    CommandPtr GetRippleCommand(const Frame& center);

    Services _services;
};

}  // namespace Tidewater

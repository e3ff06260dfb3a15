// Feeds a dragged unit to one that asks for it.
#pragma once

#include "board/gameplay/session/return_unit_action.h"

namespace Tidewater {

class UnitHintManager;

class UnitPreyManager final : public Object {
public:
    // The last action is given the unit that ate, once the food's cell is free.
    UnitPreyManager(UnitHintManager& unitHintManager, ReturnUnitAction returnUnitAction,
                    Fn<void(Mergeable&)> unitReturnCompleteAction)
        : _unitHintManager(unitHintManager),
          _returnUnitAction(std::move(returnUnitAction)),
          _unitReturnCompleteAction(std::move(unitReturnCompleteAction)) {}

    bool TryPreyUnit(Mergeable& sourceUnit, Mergeable& preyUnit);

private:
    UnitHintManager& _unitHintManager;
    ReturnUnitAction _returnUnitAction;
    Fn<void(Mergeable&)> _unitReturnCompleteAction;
};

}  // namespace Tidewater

// The base of a board's manager: whether the board has room, and whether any move is left on it.
#pragma once

#include "core/prelude.h"

namespace Tidewater {

class IBoardDataManager;
class IFramesManager;
class Mergeable;

class BoardManager : public Object {
public:
    BoardManager(IBoardDataManager& boardDataManager, IFramesManager& framesManager)
        : _framesManager(framesManager), _boardDataManager(boardDataManager) {}

    IBoardDataManager& BoardDataManager() const { return _boardDataManager; }
    virtual bool IsBoardReadyForGenerate() const;
    virtual void UpgradeUnitLevels(int minLevel) {}
    virtual bool IsValidForMerge(const Mergeable& unit) const = 0;
    // Room for a new unit and a closed box count too.
    bool HasMergeableUnit() const;

protected:
    IFramesManager& _framesManager;

private:
    IBoardDataManager& _boardDataManager;
};

}  // namespace Tidewater

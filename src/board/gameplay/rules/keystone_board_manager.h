// Questions about the whole of one of the game's boards.
#pragma once

#include "board/engine/merge/board_manager.h"
#include "board/engine/unit_type.h"
#include "core/events/safe_action.h"

namespace Tidewater {

class KeystoneUnit;

class KeystoneBoardManager final : public BoardManager {
public:
    // Without a predicate every unit may merge.
    KeystoneBoardManager(IBoardDataManager& boardDataManager, IFramesManager& framesManager,
                         Fn<bool(const Mergeable&)> isValidForMerge = {})
        : BoardManager(boardDataManager, framesManager), _isValidForMerge(std::move(isValidForMerge)) {}

    // Runs once the board stands, and after each merge, feeding and booster.
    Callback OnBoardStateChange;
    // A generator has been used up, and no other has a charge.
    const ISafeAction<>& OnBoardGeneratorsExpire() const { return _onBoardGeneratorsExpire; }

    // While at most half of the cells are taken.
    bool IsBoardReadyForGenerate() const override;
    bool IsValidForMerge(const Mergeable& unit) const override { return !_isValidForMerge || _isValidForMerge(unit); }

    std::vector<KeystoneUnit*> GetUnitsByType(UnitType unitType) const;
    // The highest level of that type within the range, or else its lower end.
    int GetMaxUnlockedUnitLevel(UnitType unitType, int dropLevel, int goalLevel) const;
    // Those that unlock or recharge.
    std::vector<KeystoneUnit*> GetUnitsWithActiveTimer() const;

    void OnGeneratorEmpty();
    void PlayUnitsStartingAnimation() const;

private:
    Fn<bool(const Mergeable&)> _isValidForMerge;
    SafeAction<> _onBoardGeneratorsExpire;
};

}  // namespace Tidewater

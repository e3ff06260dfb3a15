// Decides whether a booster acts, and raises an event when it does; BoosterAffectManager then changes the board. A
// refusal goes to the log and is never shown. Nothing that is still in a bubble can be used as a booster.
#pragma once

#include "core/events/safe_action.h"
#include "core/logger.h"

namespace Tidewater {

class BoardElementsData;
class KeystoneUnit;
class Mergeable;
struct BoardElementData;
struct MergeCoreGameSettingsData;

class BoostersManager final : public Object {
public:
    // With the unit in the cell, and the one that was dropped on it.
    using PairEvent = ISafeAction<KeystoneUnit&, KeystoneUnit&>;

    BoostersManager(const MergeCoreGameSettingsData& settings, const BoardElementsData& elements)
        : _settings(settings), _elements(elements) {}

    const PairEvent& SplitAction() const { return _splitAction; }
    const PairEvent& LevelUpAction() const { return _levelUpAction; }
    const PairEvent& StackIncreaseAction() const { return _stackIncreaseAction; }
    const ISafeAction<KeystoneUnit&>& TimeSkipAction() const { return _timeSkipAction; }
    const ISafeAction<KeystoneUnit&>& TimeChargeAction() const { return _timeChargeAction; }

    // Each of these three has acted when it answers true.
    bool IsValidSplitBooster(Mergeable& dragged, Mergeable& resident);
    bool IsValidLevelUpBooster(Mergeable& dragged, Mergeable& resident);
    bool TryStackBoosters(Mergeable& dragged, Mergeable& resident);
    // Whether one of them would.
    bool HasAnyMergeableBooster(const Mergeable& dragged, const Mergeable& resident) const;

    void TryActivateDoubleClickBooster(KeystoneUnit& boosterUnit);

private:
    bool CheckSplitBooster(const Mergeable& boosterUnit, const Mergeable& sourceUnit) const;
    bool CheckLevelUpBooster(const Mergeable& boosterUnit, const Mergeable& sourceUnit) const;
    bool CheckStackableBooster(const Mergeable& dragged, const Mergeable& resident) const;
    const BoardElementData& ElementOf(const Mergeable& unit) const;
    bool Refuse(std::string_view reason) const;

    const MergeCoreGameSettingsData& _settings;
    const BoardElementsData& _elements;
    ConsoleOutDebugLogUtil _debugLogUtil{"BoostersManager"};
    SafeAction<KeystoneUnit&, KeystoneUnit&> _splitAction;
    SafeAction<KeystoneUnit&, KeystoneUnit&> _levelUpAction;
    SafeAction<KeystoneUnit&, KeystoneUnit&> _stackIncreaseAction;
    SafeAction<KeystoneUnit&> _timeSkipAction;
    SafeAction<KeystoneUnit&> _timeChargeAction;
};
using IBoostersManager = BoostersManager;

}  // namespace Tidewater

// What follows a merge: the donor leaves, a bubble, a star and pass experience may appear, and nearby boxes open.
#pragma once

#include "board/engine/unit_type.h"
#include "core/commands/command.h"

namespace Tidewater {

class BoardSession;
class Frame;
class KeystoneUnit;
class Mergeable;

class MergeFlow final : public Object {
public:
    explicit MergeFlow(BoardSession& session) : _session(session) {}

    // Runs the command of a merge with all input blocked.
    void PlayMerge(CommandPtr merge);
    // The source has its new level by now.
    void OnMergeComplete(Mergeable& source, Mergeable& donor);
    // A unit that has been fed counts as a merge's result.
    void OnPreyFed(Mergeable& preyUnit);

private:
    void TryGenerateBubble(const KeystoneUnit& source);
    void TryGenerateStar(const KeystoneUnit& source);
    void TryGenerateBattlePassXp(const KeystoneUnit& source);
    Frame* GetSpawnFrame(const KeystoneUnit& source) const;
    void Spawn(UnitType unitType, int level, const Frame& frame, const KeystoneUnit& source);

    BoardSession& _session;
};

}  // namespace Tidewater

// Runs one visit to a board, the main one or an event's: it builds the session, puts the saved units or the starting
// layout on the board, and takes it all down again. board_session.h lists what a session is made of.
#pragma once

#include "board/gameplay/session/board_services.h"
#include "core/commands/command.h"
#include "core/logger.h"
#include "platform/scene/component.h"

namespace Tidewater {

class BoardSession;
class Frame;
struct BoardElementData;
struct PreyData;

class MergeCoreMechanicsController final : public Component {
public:
    MergeCoreMechanicsController();
    ~MergeCoreMechanicsController() override;

    void Init(const BoardServices& services, BoardVisit visit);
    void Dispose();
    // From Init on.
    BoardSession& Session() const { return *_session; }

    void ApplicationBackgroundStateChanged(bool isSentToBackground);
    CommandPtr GetTaskCompletePostProcess();

private:
    void SetupBoard();
    void CreateBoard();
    void ApplyStartingState();
    void ApplySavedState();
    bool CanPlace(UnitType unitType, int level, const Frame& frame) const;
    PreyData GetFtuePreyData(const BoardElementData& element) const;
    // Running time-charge boosters make up for the time that the board was not on screen.
    void BoostPassedTime();

    std::unique_ptr<BoardSession> _session;
    ConsoleOutDebugLogUtil _debugLogUtil{"MergeCoreMechanicsController"};
};

}  // namespace Tidewater

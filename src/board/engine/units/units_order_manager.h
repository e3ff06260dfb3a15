// Keeps units that stand lower on the board in front of those above them, and moving ones in front of all.
#pragma once

#include "board/engine/cells/frame.h"

namespace Tidewater {

class TimerCommand;

class UnitsOrderManager final : public Object {
public:
    explicit UnitsOrderManager(Node& unitsContainer);

    void SetUnitOrder(FrameUnit& frameUnit, bool isInFront);
    void Dispose();

private:
    void Tick();

    Ref<Node> _unitsContainer;
    std::shared_ptr<TimerCommand> _timerCommand;
    std::vector<Ref<FrameUnit>> _highOrderUnits;
};

}  // namespace Tidewater

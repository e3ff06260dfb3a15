// Listens to one countdown at most: that of the unit on show.
#pragma once

#include "core/time/countdown.h"

namespace Tidewater {

class CountdownFollower {
public:
    // Null stops listening. Units are pooled, but each of their lives has countdowns of its own.
    void Follow(TimerHandlerUtil* timer, TimerHandlerUtil::TickListener onTick) {
        if (_timer == timer) return;
        Stop();
        _timer = timer;
        _onTick = std::move(onTick);
        if (timer) timer->Subscribe(_onTick);
    }

    void Stop() {
        if (_timer) _timer->Unsubscribe(_onTick);
        _timer = nullptr;
    }

private:
    Ref<TimerHandlerUtil> _timer;
    TimerHandlerUtil::TickListener _onTick;
};

}  // namespace Tidewater

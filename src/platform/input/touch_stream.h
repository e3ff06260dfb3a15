// Turns finger events into touch records, one step at a time. Private to this folder.
#pragma once

#include "platform/input/input.h"

namespace Platform {

class TouchStream {
public:
    void Push(int finger, TouchPhase phase, Vec2 position) { _pending.push_back({finger, phase, position}); }
    void PushWheel(float notches) { _pendingWheel += notches; }
    void Advance();

    const std::vector<Touch>& Touches() const { return _touches; }
    float Wheel() const { return _wheel; }

private:
    bool TryApply(const Touch& event);

    std::vector<Touch> _pending;
    std::vector<Touch> _touches;
    float _pendingWheel = 0;
    float _wheel = 0;
};

}  // namespace Platform

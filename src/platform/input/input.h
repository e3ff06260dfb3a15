// Touches, the wheel and the keyboard. The window or a test feeds events in at any time, and each frame turns them
// into one touch record per finger. Positions are screen pixels from the bottom left.
#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/enum.h"
#include "platform/runtime/math.h"

namespace Platform {

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    // Since the previous frame; in a fixed step, since the previous fixed step.
    Vec2 DeltaPosition{0};
    float Radius = 1;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

enum class Key { Backspace, Enter };

namespace Input {

// Oldest finger first. No phase is ever lost, however quickly the events came: a tap inside one frame is spread over
// two. Fixed steps have a reading of their own, so they too see every phase and every pixel of movement exactly once.
const std::vector<Touch>& Touches();
// The turn of the wheel in this frame or fixed step, unless it was over the UI. Away from the user is positive.
float WheelNotches();

// Whether the finger is on a UI element that takes touches, as the frame began.
bool IsPointerOverUi(int finger = 0);

// Feeding. Events of a finger that is not down are dropped.
void FingerDown(int finger, Vec2 position);
void FingerMove(int finger, Vec2 position);
void FingerUp(int finger, Vec2 position);
void CancelFingers();
// While this is off, a finger that goes down beside another is dropped.
void SetMultiTouch(bool enabled);
void TurnWheel(Vec2 position, float notches);
void TypeText(std::string_view utf8);
void PressKey(Key key);
// Whether a text field is waiting for the keyboard.
bool WantsText();

}  // namespace Input
}  // namespace Platform

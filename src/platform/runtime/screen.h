// The size of what is drawn to, in pixels, with the origin at the bottom left.
#pragma once

#include "platform/runtime/math.h"
#include "platform/runtime/signal.h"

namespace Platform::Screen {

Vec2i Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
inline float Aspect() {
    return static_cast<float>(Width()) / Height();
}
// The part that no notch or system bar covers.
Rect SafeArea();
const ISignal<>& OnResized();

// Called by the window, and by tests. The insets are left, bottom, right, top.
void Resize(Vec2i size, Vec4 unsafeInsets = Vec4(0));

}  // namespace Platform::Screen

/*
 * Keeps the screen's size and insets in one ScreenState held by Runtime: Resize replaces both and
 * tells the listeners, and the other functions read them.
 */
#include "platform/runtime/screen.h"

#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

struct ScreenState {
    Vec2i size = Runtime::Options().screenSize;
    Vec4 insets{0};
    Signal<> onResized;
};

}  // namespace

Vec2i Screen::Size() {
    return Runtime::Get<ScreenState>().size;
}

Rect Screen::SafeArea() {
    const ScreenState& screen = Runtime::Get<ScreenState>();
    // Two corners, not a corner and a size: 1000 by 2000 with insets 0, 50, 0, 100 gives (0, 50)
    // to (1000, 1900).
    return {{screen.insets.x, screen.insets.y}, Vec2(screen.size) - Vec2(screen.insets.z, screen.insets.w)};
}

const ISignal<>& Screen::OnResized() {
    return Runtime::Get<ScreenState>().onResized;
}

void Screen::Resize(Vec2i size, Vec4 unsafeInsets) {
    ScreenState& screen = Runtime::Get<ScreenState>();
    if (screen.size == size && screen.insets == unsafeInsets) return;
    screen.size = size;
    screen.insets = unsafeInsets;
    // Both fields are new by now, so a listener reads the values that woke it.
    screen.onResized.Invoke();
}

}  // namespace Platform

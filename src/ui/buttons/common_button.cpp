#include "ui/buttons/common_button.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace Tidewater {
namespace {

constexpr int kClickGuardMilliseconds = 300;

struct SharedClickState {
    // Monotonic, since the player can set the local clock back.
    double lastClick = Clock::Monotonic();
    Signal<const std::string&> onButtonPressed;
};

}  // namespace

REGISTER_COMPONENT(CommonButton);

const ISignal<const std::string&>& CommonButton::OnButtonPressed() {
    return Runtime::Get<SharedClickState>().onButtonPressed;
}

void CommonButton::Awake() {
    Button::Awake();
    // Starts the guard's clock now; started by the first click, it would drop that click.
    Runtime::Get<SharedClickState>();
}

void CommonButton::OnPointerClick(const PointerEvent& event) {
    auto& shared = Runtime::Get<SharedClickState>();
    if (std::round((Clock::Monotonic() - shared.lastClick) * 1000) < kClickGuardMilliseconds) return;
    const DateTime now = Clock::Now();
    Log::Info(Format("CommonButton -> OnPointerClick -> {0} \nTime({1}:{2})", GetNode().Path(), now.Second(),
                     now.Millisecond()));
    Button::OnPointerClick(event);
    shared.lastClick = Clock::Monotonic();
    shared.onButtonPressed.Invoke(GetNode().Name());
}

}  // namespace Tidewater

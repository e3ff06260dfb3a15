// The game's events. The owner keeps a SafeAction<Payload...> and hands out a const ISafeAction<Payload...>&.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/signal.h"

namespace Tidewater {

template <class... Args>
using SafeAction = Signal<Args...>;
template <class... Args>
using ISafeAction = ISignal<Args...>;

}  // namespace Tidewater

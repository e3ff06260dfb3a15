/*
 * One shared Flusher turns pause, shutdown and explicit requests into the same signal, to which
 * holders of unsaved changes subscribe.
 */
#include "core/saves/pending_saves.h"

#include "platform/runtime/runtime.h"

namespace Tidewater {
namespace {

struct Flusher final : Object {
    Flusher() {
        Runtime::OnPause().Subscribe(Bind([this](bool paused) {
            if (paused) onFlush.Invoke();
        }));
        Runtime::OnShutdown().Subscribe(Bind([this] {
            // Set before the signal, so a handler that asks MustWriteAtOnce during the last flush
            // is already told yes.
            isClosing = true;
            onFlush.Invoke();
        }));
    }

    Signal<> onFlush;
    bool isClosing = false;
};

}  // namespace

void PendingSaves::Flush() {
    Runtime::Get<Flusher>().onFlush.Invoke();
}

const ISignal<>& PendingSaves::OnFlush() {
    return Runtime::Get<Flusher>().onFlush;
}

bool PendingSaves::MustWriteAtOnce() {
    return Runtime::Current().IsPaused() || Runtime::Get<Flusher>().isClosing;
}

}  // namespace Tidewater

// A save may be waiting for a worker thread, or held back by the common store's throttle. Flushing writes all of them
// now. It happens by itself at every pause and at shutdown; a reset of the game must ask for it.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/signal.h"

namespace Tidewater::PendingSaves {

void Flush();
// For whoever holds something back.
const ISignal<>& OnFlush();
// While the game is paused or closing no further frame can be counted on, so nothing may be held back.
bool MustWriteAtOnce();

}  // namespace Tidewater::PendingSaves

// Game code uses the platform's names without their namespace. Every game header includes this, or one that does.
#pragma once

#include "platform/runtime/fn.h"

namespace Tidewater {

using namespace Platform;

}  // namespace Tidewater

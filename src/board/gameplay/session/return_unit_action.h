// How the board's managers take a unit off it.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/fn.h"

namespace Tidewater {

class Frame;
class Mergeable;

// `onFrameEmpty` runs as soon as the cell is free. With `checkEmptyCell`, the generators around it may then refill it.
using ReturnUnitAction = Fn<void(Mergeable& unit, Fn<void(Frame&)> onFrameEmpty, bool checkEmptyCell)>;

}  // namespace Tidewater

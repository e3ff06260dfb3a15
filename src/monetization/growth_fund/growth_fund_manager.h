// The growth fund, as the rest of the game sees it: after each completed to-do task it may start.
#pragma once

#include "core/game_flow/game_flow_manager.h"

namespace Tidewater {

class IGrowthFundManager : public IGameFlowManagerSupportable {};

}  // namespace Tidewater

// What a change of location tells a board.
#pragma once

#include "board/engine/unit_type.h"
#include "locations/game_location.h"

namespace Tidewater {

struct MergeCoreLocationData final : GameLocationData {
    explicit MergeCoreLocationData(GameLocation location = GameLocation::MergeCoreGame,
                                   std::string gameName = kDefaultGameName, std::string targetTaskID = {})
        : GameLocationData(location), GameName(std::move(gameName)), TargetTaskID(std::move(targetTaskID)) {}

    const std::string GameName;
    // The to-do task that the player came for; empty for none.
    const std::string TargetTaskID;
};

}  // namespace Tidewater

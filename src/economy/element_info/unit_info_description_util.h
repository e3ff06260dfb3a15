// The sentence that says what a unit is good for, as the info banner and the information popups show it.
#pragma once

#include <string>

#include "board/engine/unit_type.h"
#include "core/prelude.h"

namespace Tidewater {

struct BoardElementData;

namespace UnitInfoDescriptionUtil {

// The level is zero-based. `isReadyToGenerate` tells whether a tap generator has charges.
std::string SetDescriptionText(UnitType currentType, int currentLevel, const BoardElementData& boardElementData,
                               const Fn<bool(UnitType)>& isGeneratorDropHaveLayer, bool isMaxLevel,
                               bool isReadyToGenerate);

}  // namespace UnitInfoDescriptionUtil

}  // namespace Tidewater

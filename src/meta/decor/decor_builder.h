// Turns a place's layout into nodes.
#pragma once

#include "locations/estate/estate_layout.h"
#include "platform/scene/node.h"

namespace Tidewater {

class BuildingViewUtil;

// Adds an item, not yet initialised, for each of the sector's decors. Only facade parts need `facade`.
void BuildDecorItems(const SectorLayout& sector, Node& parent, BuildingViewUtil* facade = nullptr);
void BuildFixedDecors(const PlaceLayout& layout, Node& parent);
// One child for each corner of the outline; the corners above and below its middle moved that much further out.
void BuildCameraLimits(const PlaceLayout& layout, Node& parent, float beyondTopAndBottom = 0);

}  // namespace Tidewater

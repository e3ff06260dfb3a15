/*
 * Loads the layout of the garden or a room from the settings by name, and looks up its points by
 * id.
 */
#include "locations/estate/estate_layout.h"

#include "platform/storage/settings.h"

namespace Tidewater {

PlaceLayout PlaceLayout::OfGarden() {
    return LoadSettings<PlaceLayout>("GardenLayout");
}

PlaceLayout PlaceLayout::OfRoom(MetaSceneZoneName room) {
    // Room1 reads "Room1Layout", so renaming a zone's enum member changes which settings are
    // loaded.
    return LoadSettings<PlaceLayout>(EnumName(room) + "Layout");
}

Vec2 PlaceLayout::Point(const std::string& id) const {
    // Searches in list order, so the first of two points with the same id wins.
    const auto point = std::ranges::find(Points, id, &PointLayout::Id);
    if (point == Points.end()) throw std::out_of_range("The layout has no point " + id);
    return point->Position;
}

}  // namespace Tidewater

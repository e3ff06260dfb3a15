/*
 * Finds walking targets by scanning lists of child components, which the Init methods collect; a
 * lookup made before Init finds nothing. A miss is an exception, an empty optional or a null
 * pointer, depending on the method asked.
 */
#include "story/characters/navigation_items.h"

#include <stdexcept>

#include "core/logger.h"

namespace Tidewater {

Vec3 CustomNavigationItemsContainer::GetCustomNavigationItemPosition(const std::string& id) const {
    // The projection calls Id through each stored pointer. If two points share an id, the first in
    // the list wins.
    const auto item = std::ranges::find(_navigationItems, id, &CustomNavigationItem::Id);
    if (item == _navigationItems.end()) throw std::out_of_range("There is no navigation point " + id);
    return (*item)->TargetPosition();
}

std::optional<Vec3> CustomNavigationItemsContainer::FindPosition(const std::string& id) const {
    try {
        return GetCustomNavigationItemPosition(id);
    } catch (const std::out_of_range& error) {
        ConsoleOutDebugLogUtil("CustomNavigationItemsContainer").LogError(error.what());
        return std::nullopt;
    }
}

DecorNavigationItem* DecorNavigationHandler::GetNavigationItem(CharactersName name, DecorNavigationPoint point) const {
    for (DecorNavigationItem* item : _decorNavigationItems) {
        if (item->CharacterName == name && item->Point == point) return item;
    }
    return nullptr;
}

REGISTER_COMPONENT(CustomNavigationItemsContainer);
REGISTER_COMPONENT(DecorNavigationHandler);

}  // namespace Tidewater

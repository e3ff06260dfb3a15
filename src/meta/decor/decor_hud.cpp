/*
 * Finds the buttons inside the floating HUDs and lends the HUDs out from a pool, where each unit
 * taken with GetUnit goes back through ReturnUnit.
 */
#include "meta/decor/decor_hud.h"

#include "meta/decor/alternative_decor_selection_button.h"
#include "meta/decor/to_do_star_button.h"

namespace Tidewater {

ToDoStarButton& DecorHud::ToDoStarButton() const {
    return *GetNode().GetComponentInChildren<Tidewater::ToDoStarButton>();
}

AlternativeDecorSelectionButton& AlternativeDecorHud::SelectButton() const {
    return Require<AlternativeDecorSelectionButton>("SelectButton");
}

DecorHudBase& DecorHudFactory::GetUnit(Node& target) {
    DecorHudBase& unit = Get();
    // Parent and position are set on every loan, so neither depends on the unit's last user.
    unit.GetNode().SetParent(&target);
    unit.GetNode().SetAnchoredPosition({0, 2});
    return unit;
}

void DecorHudFactory::ReturnUnit(DecorHudBase* unit) {
    if (unit) ReturnObject(*unit);
}

REGISTER_COMPONENT(DecorHud);
REGISTER_COMPONENT(AlternativeDecorHud);
REGISTER_COMPONENT(DecorHudFactory);

}  // namespace Tidewater

/*
 * Starts with the overlay hidden, lets one button show it, and makes a press on the overlay itself
 * hide it again.
 */
#include "hud/widgets/coming_soon_item.h"

#include "platform/widgets/button.h"
#include "ui/buttons/click.h"

namespace Tidewater {

REGISTER_COMPONENT(ComingSoonItem);

void ComingSoonItem::Init(ISoundManager& soundManager) {
    HideItem();
    BindClick(Require<Button>("ComingSoonButton"), soundManager, Bind([this] { Require("Overlay").SetActive(true); }));
    Require<Button>("Overlay").SetOnClick(Bind(&ComingSoonItem::HideItem));
}

}  // namespace Tidewater

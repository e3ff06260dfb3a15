#include "hud/widgets/coming_soon_item.h"

#include "hud/widgets/click.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(ComingSoonItem);

void ComingSoonItem::Init(ISoundManager& soundManager) {
    HideItem();
    BindClick(Require<Button>("ComingSoonButton"), soundManager, Bind([this] { Require("Overlay").SetActive(true); }));
    Require<Button>("Overlay").SetOnClick(Bind(&ComingSoonItem::HideItem));
}

}  // namespace Tidewater

/*
 * Fills a reward slot from one element: picture, corner count, localized name and an optional info
 * button. Init sets all of these anew, so a hidden slot can be used again.
 */
#include "economy/levels/popup_reward_item.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/element_item_counting.h"
#include "board/engine/views/reward_count.h"
#include "platform/render/image.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(PopupRewardItem);

void PopupRewardItem::Init(const IItemViewAssetsManager& views, const ElementItemCountingServerData& element,
                           Callback onInfoButtonPressed) {
    // IsSet is asked before the callback is moved into the button, as a moved-from one could not
    // tell.
    auto& infoButton = Require<Button>("InfoButton");
    infoButton.SetActive(onInfoButtonPressed.IsSet());
    infoButton.SetOnClick(std::move(onInfoButtonPressed));
    Require<Image>("Icon").SetSprite(views.GetSprite(element.UnitType, element.UnitLevel()));
    ShowRewardCount(Require("Icon"), element.UnitType, element.UnitLevel(), 1);
    Require<Label>("Name").SetText(
        IBoardElementsDataManagersContainer::GetElementLocalization(element.UnitType, element.UnitLevel()));
    // The progress popup hides the picture when a reward flies off, so a reused slot must get it
    // back.
    SetImageVisibility(true);
    SetActive(true);
}

}  // namespace Tidewater

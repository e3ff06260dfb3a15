#include "economy/levels/popup_reward_item.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/element_item_counting.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(PopupRewardItem);

void ShowRewardCount(Node& picture, int count) {
    Node& pill = picture.Require("Count");
    pill.SetActive(count > 1);
    pill.Require<Label>("Label").SetText(Format("x{0}", count));
}

void PopupRewardItem::Init(const IItemViewAssetsManager& views, const ElementItemCountingServerData& element,
                           Callback onInfoButtonPressed) {
    auto& infoButton = Require<Button>("InfoButton");
    infoButton.SetActive(onInfoButtonPressed.IsSet());
    infoButton.SetOnClick(std::move(onInfoButtonPressed));
    Require<Image>("Icon").SetSprite(views.GetSprite(element.UnitType, element.UnitLevel()));
    Require<Label>("Name").SetText(
        IBoardElementsDataManagersContainer::GetElementLocalization(element.UnitType, element.UnitLevel()));
    SetImageVisibility(true);
    SetActive(true);
}

}  // namespace Tidewater

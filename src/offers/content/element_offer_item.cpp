/*
 * Shows one unit of a pack and keeps its data, which the panel reads back when it lists the
 * rewards.
 */
#include "offers/content/element_offer_item.h"

#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(ElementOfferItem);

void ElementOfferItem::Awake() {
    _image = &Require<Image>("Icon");
    _countText = &Require<Label>("Count");
    _infoButton = &Require<Button>("InfoButton");
}

void ElementOfferItem::SetItem(const IItemViewAssetsManager& itemViewAssetsManager,
                               const ElementItemCountingServerData& element, OpenInfoPopupAction onInfoPressed) {
    _data = element;
    _image->SetSprite(itemViewAssetsManager.GetSprite(element.UnitType, element.UnitLevel()));
    _countText->SetText(Format("+{0}", element.UnitCount));
    // The handler holds its own copy of the element, as the parameter is only a reference. It is
    // set anew on each reuse, so the button opens the unit shown now.
    _infoButton->SetOnClick(Bind([onInfoPressed, element] { onInfoPressed(element.UnitType, element.UnitLevel()); }));
}

}  // namespace Tidewater

/*
 * Fills a roadmap cell from its View and wires the press; the one-based index stored first is what
 * a press reports and what SetSelectedView compares with.
 */
#include "economy/element_info/unit_info_popup_item.h"

#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(UnitInfoPopupItem);

void UnitInfoPopupItem::Init(const View& view, Fn<void(int)> onButtonPressed) {
    _index = view.index;
    SetActive(true);
    Require<Image>("Unit").SetSprite(view.sprite);
    Require<Label>("Index").SetText(ToString(_index));
    Require("Unit").SetActive(view.isUnlocked);
    Require("Lock").SetActive(!view.isUnlocked);
    Require("Arrow").SetActive(!view.isLast);
    Require("Lighting").SetActive(view.isUnlocked && view.isGenerator);
    // Clears the selection, so SetSelectedView has to be called after Init.
    Require("Selected").SetActive(false);
    Require<Button>().SetOnClick(Bind([this, isUnlocked = view.isUnlocked, onButtonPressed] {
        if (isUnlocked) onButtonPressed(_index);
    }));
}

}  // namespace Tidewater

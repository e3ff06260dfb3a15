// One board unit that a pack gives: its picture ("Icon"), "+2" ("Count") and an "InfoButton" that opens the unit's
// information. The panel reuses these and never destroys them.
#pragma once

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/element_item_counting.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Image;
class Label;
}  // namespace Platform

namespace Tidewater {

// The unit's type and zero-based level.
using OpenInfoPopupAction = Fn<void(UnitType, int)>;

class ElementOfferItem final : public Component {
public:
    void SetItem(const IItemViewAssetsManager& itemViewAssetsManager, const ElementItemCountingServerData& element,
                 OpenInfoPopupAction onInfoPressed);
    const ElementItemCountingServerData& Data() const { return _data; }

private:
    void Awake() override;

    Image* _image = nullptr;
    Label* _countText = nullptr;
    Button* _infoButton = nullptr;
    ElementItemCountingServerData _data;
};

}  // namespace Tidewater

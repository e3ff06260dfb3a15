// One reward unit with its name, template "Economy/PopupRewardItem".
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class IItemViewAssetsManager;
struct ElementItemCountingServerData;

class PopupRewardItem final : public Component {
public:
    // The info button is shown only with an action.
    void Init(const IItemViewAssetsManager& views, const ElementItemCountingServerData& element,
              Callback onInfoButtonPressed = {});
    void SetImageVisibility(bool isVisible) { Require("Icon").SetActive(isVisible); }
    void Dispose() { SetActive(false); }
};

}  // namespace Tidewater

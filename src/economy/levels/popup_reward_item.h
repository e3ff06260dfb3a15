// One reward unit with its name, template "Economy/PopupRewardItem".
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class IItemViewAssetsManager;
struct ElementItemCountingServerData;

class PopupRewardItem final : public Component {
public:
    // The info button is shown only with an action. The picture's corner says what one unit gives; a view whose
    // rewards give their count says so with ShowRewardCount (a task's reward entry gives one unit, whatever its count).
    void Init(const IItemViewAssetsManager& views, const ElementItemCountingServerData& element,
              Callback onInfoButtonPressed = {});
    void SetImageVisibility(bool isVisible) { Require("Icon").SetActive(isVisible); }
    void Dispose() { SetActive(false); }
};

}  // namespace Tidewater

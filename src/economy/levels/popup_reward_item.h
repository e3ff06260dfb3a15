// One reward unit with its name, template "Economy/PopupRewardItem".
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class IItemViewAssetsManager;
struct ElementItemCountingServerData;

// A reward picture's child "Count" (template "Widgets/RewardCount") says "x3" when there is more than one. Only for
// rewards that give their count: a task's reward entry gives one unit, whatever its count.
void ShowRewardCount(Node& picture, int count);

class PopupRewardItem final : public Component {
public:
    // The info button is shown only with an action.
    void Init(const IItemViewAssetsManager& views, const ElementItemCountingServerData& element,
              Callback onInfoButtonPressed = {});
    void SetImageVisibility(bool isVisible) { Require("Icon").SetActive(isVisible); }
    void Dispose() { SetActive(false); }
};

}  // namespace Tidewater

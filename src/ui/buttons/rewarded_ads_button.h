// A button that asks for a rewarded video; template "Widgets/RewardedAdsButton". Subscribed to the monetization
// manager, it is enabled while a video is available.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class ISoundManager;

class RewardedAdsButton final : public Component {
public:
    // It starts disabled.
    void Init(ISoundManager& soundManager, Callback onPressed);
    // The owner of the pro pack is rewarded without a video, and sees a look of its own.
    void UpdateButtonState(bool isLoaded, bool isProActive);
};

}  // namespace Tidewater

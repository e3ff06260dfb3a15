// A commercial break announces an interstitial with a short countdown before it starts. The ad manager calls a
// break manager's hooks around an interstitial when the request asks for a break and a manager is given; this game
// gives none, so interstitials run without one, and nothing shows the controller's break screen beyond its Init.
#pragma once

#include <memory>

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}

namespace Tidewater {

class TimerCommand;

class CommercialBreakBaseManager {
public:
    virtual ~CommercialBreakBaseManager() = default;

    // In seconds: from the start of the break to its end, and from there to the ad.
    virtual float FirstBrakeShowDelay() const { return 0; }
    virtual float SecondBrakeShowDelay() const { return 0; }
    virtual void OnInterstitialWithCommercialBreakShowedComplete() {}
    virtual void OnInterstitialWithCommercialBreakShowedStart() {}
    virtual void OnInterstitialWithCommercialBreakClosed(bool isSuccess) {}
};

// The break screen of the game scene, with its countdown banner. Template "Hud/CommercialBreak".
class CommercialBreakController final : public Component {
public:
    void Init();
    Node& MainCommercialBrakeTransform() const { return *_commercialBreakMainObject; }
    // Showing it hides the banner first.
    void SetMainObjectState(bool state);
    // Nothing while the banner is shown.
    void StartShowBannerObject(float countdown);
    void HideBannerObject();
    void PauseProgressTimer();

    bool IsBannerShowed() const { return _isBannerShowed; }

private:
    void Awake() override;
    void OnTick();

    Node* _commercialBreakMainObject = nullptr;
    Node* _commercialBreakBannerObject = nullptr;
    Label* _commercialBreakBannerText = nullptr;
    bool _isBannerShowed = false;
    float _countdown = 0;
    std::shared_ptr<TimerCommand> _countdownTimer;
};

}  // namespace Tidewater

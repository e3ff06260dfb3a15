// The HUD's experience ring, template "Economy/ProgressBarItem". It sparkles while it is full.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace Tidewater {

class IProgressVisualManager;
class TweenCommand;

class ProgressBarItem final : public Component {
public:
    void Init(const IProgressVisualManager& progressVisualManager, Callback onPressed);
    void Dispose();
    // Pulses the icon, as flying experience arrives.
    void StartFillAnimation();

    Image& XpIcon() const { return *_xpIcon; }
    Button& InnerButton() const { return *_innerButton; }
    bool IsFullAnimationActive() const { return _progressParticles->IsActiveSelf(); }

private:
    void Awake() override;
    void UpdateFill();
    void UpdateLevel();
    void StopFullAnimation();

    Image* _progressBarImage = nullptr;
    Image* _xpIcon = nullptr;
    Button* _innerButton = nullptr;
    Node* _progressParticles = nullptr;
    Ref<const IProgressVisualManager> _progressVisualManager;
    std::shared_ptr<TweenCommand> _xpFillSequence;
};

}  // namespace Tidewater

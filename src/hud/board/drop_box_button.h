// A button that drops a box with each press, and over and over while it is held under a booster: the template
// "Hud/DropBoxButton". No board screen uses it yet.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class Button;
class Image;
class Label;
class LayoutElement;
class ParticleSystem;
}  // namespace Platform

namespace Tidewater {

class BoxTapParticlePool;
class ISoundManager;

class DropBoxButton : public Component {
public:
    void Init(ISoundManager& soundManager, Callback dropBox, Callback onPointerDown, Callback onPointerUp);
    virtual void Dispose();

    // The press and the release animations.
    void DropBoxButtonClicked(Callback callback = {});
    void DropBoxButtonRelease();
    // Also drops a box.
    void DropBoxButtonReleased();
    void ActivateView(bool isActivate);
    // An invisible copy beside it, for a tutorial to lift over its dark layer. A click on it drops a box.
    Platform::Button& GetClone();

    LayoutElement& Container() const;
    Platform::Button& Button() const { return *_button; }
    Image& TutorialHoleImage() const;
    Label& CountText() const;
    Label& FullText() const;
    Image& BoxShadowImage() const;
    Image& DecreasingProgressImage() const;

protected:
    virtual bool IsAnyBoosterActive() const { return false; }
    void Awake() override;

private:
    void Update() override;
    void OnPointerDown();
    void OnPointerUp();

    Platform::Button* _button = nullptr;
    BoxTapParticlePool* _boxTapParticlePool = nullptr;
    ParticleSystem* _particleSystem = nullptr;
    TweenHandle _sequence;
    TweenHandle _activationSequence;
    bool _isBoxPressed = false;
    float _boxPressedTimer = 0;
    ISoundManager* _soundManager = nullptr;
    Callback _dropBox;
    Callback _onPointerDown;
    Callback _onPointerUp;
    bool _isInitialized = false;
};

}  // namespace Tidewater

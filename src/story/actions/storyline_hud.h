// What the story lays over the scene, template "Story/StorylineHud": a border that frames a running block, and a skip
// button that walks, animations and scenes show while they can be skipped. Chats and the diary have skip buttons of
// their own, from the template "Story/SkipButton".
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Tidewater {

class StorylineSkipButton final : public Component {
public:
    // It answers taps from Init to Dispose.
    void Init();
    void Dispose();
    void SetSkipAction(Callback skipAction) { _skipAction = std::move(skipAction); }
    void OnButtonClicked();
    void PlayButtonFadeAnimation(bool isFade);
    void SetInteractable(bool interactable);

private:
    Callback _skipAction;
    TweenHandle _buttonAnimationSequence;
    bool _isInitialized = false;
};

class StorylineHud final : public Component {
public:
    void Init();
    void Dispose() { _skipButton->Dispose(); }

    void SetSkipButtonState(bool state);
    void SetSkipAction(Callback skipAction) { _skipButton->SetSkipAction(std::move(skipAction)); }

    // IsBorderActive changes as the command is built; the command completes when the border's motion does. A new
    // motion does not stop one still under way.
    CommandPtr SetBordersImageView(bool isShow);
    bool IsBorderActive() const { return _isBorderActive; }
    void SetIsBorderActive(bool isBorderActive) { _isBorderActive = isBorderActive; }
    // 1 when the border is in, and 3 when it is out of view.
    float BorderZoom() const { return _borderZoom; }
    void SetBorderZoom(float zoom);
    // How far each of the border's bands reaches in from its edge of the screen at a zoom, in canvas units.
    float BorderBandHeight(float zoom) const;

private:
    void Awake() override;

    StorylineSkipButton* _skipButton = nullptr;
    Node* _border = nullptr;
    Node* _top = nullptr;
    Node* _bottom = nullptr;
    float _bandHeight = 0;
    float _borderZoom = 0;
    bool _isBorderActive = false;
};

}  // namespace Tidewater

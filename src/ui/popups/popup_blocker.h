// The dark backdrop behind a popup, and the overlay of its loader.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class CanvasGroup;
}

namespace Tidewater {

class TweenCommand;

class PopupBlocker : public Component {
public:
    // Whether it is fading.
    virtual bool IsOnProcess() const = 0;
    virtual void Show(float duration) = 0;
    virtual void Hide(float duration) = 0;
};

// Properties: "openAlpha" (0.8), "closeAlpha" (0), and "eventGroup", a node beside it whose group fades along.
class CustomPopupBlocker : public PopupBlocker {
public:
    bool IsOnProcess() const override;
    void Show(float duration) override;
    void Hide(float duration) override;
    // What a tap on it does.
    void SetBackgroundCloseAction(Callback action);

protected:
    void Load(const Json& properties) override;
    void Awake() override;

private:
    void Fade(bool isShowing, float duration);

    float _openAlpha = 0.8f;
    float _closeAlpha = 0;
    std::string _eventGroupName;
    CanvasGroup* _canvasGroup = nullptr;
    CanvasGroup* _eventCanvasGroup = nullptr;
    std::shared_ptr<TweenCommand> _fade;
};

}  // namespace Tidewater

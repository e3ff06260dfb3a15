// The full-screen card that marks the passing of a night. Two quick taps hurry it.
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
class CanvasGroup;
}  // namespace Platform

namespace Tidewater {

class OneDayLaterItem final : public Component {
public:
    CommandPtr GetCommand();
    void OnSkipPressed();

private:
    void Awake() override;

    float CheckAndGetDuration(float duration) const { return _isSkipped ? duration * 0.01f : duration; }
    CommandPtr GetHoldCommand();
    void SpellCaption();
    void ScatterLetters();

    CanvasGroup* _canvasGroup = nullptr;
    Node* _nextDayContainer = nullptr;
    std::vector<Ref<Animator>> _lettersAnimators;
    DateTime _skipPressedDateTime;
    bool _isSkipped = false;
};

}  // namespace Tidewater

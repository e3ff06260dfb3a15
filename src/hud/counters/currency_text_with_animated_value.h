// An amount whose text can be held back while coins fly, and then counted up: lock it, set the value, and Animate.
// The label on its own node is its first field.
#pragma once

#include "board/engine/elements/currency.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}

namespace Tidewater {

class CurrencyTextWithAnimatedValue final : public Component {
public:
    const Currency& Value() const { return _valueCache; }
    void SetValue(Currency value);
    bool LockedForAnimation() const { return _lockedForAnimationCount > 0; }
    // Locks are counted. Catching up releases one.
    void SetLockedForAnimation(bool isLocked);
    void Animate(float durationSeconds, bool animateWithDecimals = false);

    void AddTextField(Label& textField);
    void RemoveTextField(const Label& textField);

private:
    void Awake() override;
    void Update() override;
    void Show(const std::string& text);

    std::vector<Ref<Label>> _textFields;
    Currency _valueCache;
    Currency _animatingValue;
    int _lockedForAnimationCount = 0;
    float _leftAnimationDuration = 0;
    bool _animateWithDecimals = false;
    // The fraction of a coin that the last frame left over.
    double _stepSizeTemp = 0;
};

}  // namespace Tidewater

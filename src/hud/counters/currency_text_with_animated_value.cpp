/*
 * Holds the true amount in _valueCache and, for a locked text, a lagging copy in _animatingValue
 * that Update moves towards it frame by frame. The lock has to come before SetValue, because
 * taking it copies the current amount as the starting point. The count runs while there is both a
 * lock and time given by Animate.
 */
#include "hud/counters/currency_text_with_animated_value.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(CurrencyTextWithAnimatedValue);

void CurrencyTextWithAnimatedValue::Awake() {
    _textFields.emplace_back(Require<Label>());
}

void CurrencyTextWithAnimatedValue::SetValue(Currency value) {
    _valueCache = std::move(value);
    if (!LockedForAnimation()) Show(_valueCache.GetCoinsText());
}

void CurrencyTextWithAnimatedValue::SetLockedForAnimation(bool isLocked) {
    // An unlock without a lock leaves the count at 0, so a later lock still takes effect.
    _lockedForAnimationCount = std::max(0, _lockedForAnimationCount + (isLocked ? 1 : -1));
    if (LockedForAnimation()) _animatingValue = _valueCache;
}

void CurrencyTextWithAnimatedValue::Animate(float durationSeconds, bool animateWithDecimals) {
    _leftAnimationDuration += durationSeconds;
    _animateWithDecimals = animateWithDecimals;
}

void CurrencyTextWithAnimatedValue::AddTextField(Label& textField) {
    textField.SetText(_textFields.at(0)->Text());
    _textFields.emplace_back(textField);
}

void CurrencyTextWithAnimatedValue::RemoveTextField(const Label& textField) {
    std::erase(_textFields, &textField);
}

void CurrencyTextWithAnimatedValue::Update() {
    const float frame = Time::Delta();
    if (!LockedForAnimation() || _leftAnimationDuration <= 0 || frame <= 0) return;
    // An amount that has fallen meets this test too, so it is shown at once and not counted down.
    if (_animatingValue >= _valueCache) {
        SetLockedForAnimation(false);
        _leftAnimationDuration = 0;
        _animateWithDecimals = false;
        return Show(_valueCache.GetCoinsText());
    }
    // The time left is kept to at least one frame, so the last frame covers the whole gap. With a
    // gap of 60, 0.5 seconds and frames of 0.1, the time left becomes 0.4 and the step 60 / 0.4 *
    // 0.1 = 15.
    _leftAnimationDuration = std::max(frame, _leftAnimationDuration - frame);
    _stepSizeTemp += (_valueCache - _animatingValue).ToDouble() / _leftAnimationDuration * frame;
    double wholeStep = 0;
    // A step of 2.75 moves the amount by 2 and carries 0.75 into the next frame.
    _stepSizeTemp = std::modf(_stepSizeTemp, &wholeStep);
    _animatingValue = Currency::Min(_animatingValue + Currency(wholeStep), _valueCache);
    // A fraction that rounded up to 1.00 would read as one more digit.
    Show(_animateWithDecimals ? Format("{0}{1:#.00}", _animatingValue, std::min(_stepSizeTemp, 0.99))
                              : _animatingValue.GetCoinsText());
}

void CurrencyTextWithAnimatedValue::Show(const std::string& text) {
    std::erase(_textFields, nullptr);
    for (const Ref<Label>& field : _textFields) field->SetText(text);
}

}  // namespace Tidewater

/*
 * Keeps a set of labels showing a currency amount. Init subscribes to the amount and shows it at
 * once; a later change makes UpdateText replace the running count with a new one, which calls
 * SetText at each step. Labels that have become null are dropped before text is written or a field
 * is added.
 */
#include "hud/counters/currency_counter.h"

#include "platform/runtime/clock.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(CurrencyCounter);
REGISTER_COMPONENT(CurrencyCounterUI);
REGISTER_COMPONENT(CurrencyCounterWorld);

void CurrencyCounter::Awake() {
    if (Label* own = GetNode().GetComponent<Label>()) _textFields.emplace_back(own);
}

void CurrencyCounter::Init(const IUpdatingValue<Currency>& targetCurrency, TextGetter getText, int countFPS,
                           float duration) {
    // Allows a repeated Init: the earlier subscription and count end before the new amount is
    // stored.
    Dispose();
    _targetCurrency = &targetCurrency;
    _getText = std::move(getText);
    _countFPS = countFPS;
    _duration = duration;
    targetCurrency.Subscribe(Bind(&CurrencyCounter::UpdateText));
    SetText(targetCurrency.Value());
}

void CurrencyCounter::Dispose() {
    _counting.Cancel();
    if (_targetCurrency) std::exchange(_targetCurrency, nullptr)->UnsubscribeAll(*this);
}

void CurrencyCounter::SetText(const Currency& currency) {
    const std::string text = _getText ? _getText(currency) : currency.GetCoinsText();
    std::erase(_textFields, nullptr);
    for (const Ref<Label>& field : _textFields) field->SetText(text);
}

void CurrencyCounter::AddTextField(Label& field) {
    std::erase(_textFields, nullptr);
    field.SetText(_textFields.empty() ? "0" : _textFields.front()->Text());
    _textFields.emplace_back(field);
}

void CurrencyCounter::RemoveTextField(const Label& field) {
    std::erase(_textFields, &field);
}

void CurrencyCounter::UpdateText() {
    if (!_targetCurrency || _targetCurrency->IdPreviousSame()) return;
    // An earlier count could outlast this one, and leave its own balance on the screen.
    _counting.Cancel();
    _counting = StartRoutine(*this, Count(_targetCurrency->PreviousValue(), _targetCurrency->Value()));
}

Routine CurrencyCounter::Count(Currency value, Currency target) {
    const bool isRising = value < target;
    // Going from 100 to 160 in 0.5 seconds at 30 steps a second gives 15 steps of 4. The divisor
    // is at least 1, so a very short duration jumps in one step.
    Currency step((target - value).ToDouble() / std::max(1.f, _duration * _countFPS));
    // With a step of zero the loop would never reach the target.
    if (step == 0) step = isRising ? 1 : -1;
    for (double due = Time::Now(); value != target;) {
        // The clamp makes the last step land exactly on the target, which the loop's end condition
        // relies on.
        value = isRising ? Currency::Min(value + step, target) : Currency::Max(value + step, target);
        SetText(value);
        // Deadlines add up from the start time, so a late wake-up shortens the next wait instead
        // of stretching the count.
        due += 1.0 / _countFPS;
        co_await WaitSeconds{due - Time::Now()};
    }
}

}  // namespace Tidewater

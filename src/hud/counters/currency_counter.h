// Shows an amount in one or more labels, and counts from the old value to the new whenever it changes.
#pragma once

#include "board/engine/elements/currency.h"
#include "core/events/updating_value.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}

namespace Tidewater {

// The label on its own node, if there is one, is its first field.
class CurrencyCounter : public Component {
public:
    using TextGetter = Fn<std::string(const Currency&)>;

    // The amount must outlive the counter, or its next Dispose. Without `getText` it shows as in "12.3K".
    void Init(const IUpdatingValue<Currency>& targetCurrency, TextGetter getText = {}, int countFPS = 30,
              float duration = 0.5f);
    void Dispose();

    void SetText(const Currency& currency);
    // The new field starts with the first one's text.
    void AddTextField(Label& field);
    void RemoveTextField(const Label& field);

private:
    void Awake() override;
    void UpdateText();
    Routine Count(Currency value, Currency target);

    int _countFPS = 30;
    float _duration = 0.5f;
    const IUpdatingValue<Currency>* _targetCurrency = nullptr;
    TextGetter _getText;
    std::vector<Ref<Label>> _textFields;
    WaitHandle _counting;
};

// On a canvas and in the world: one kind of label serves both.
class CurrencyCounterUI final : public CurrencyCounter {};
class CurrencyCounterWorld final : public CurrencyCounter {};

}  // namespace Tidewater

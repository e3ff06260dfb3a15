// Beside a currency or energy slot of a special offer: the amount before the discount, shown in one variant of the
// special offers. The template names its kind: {"SpecialOfferRewardItem": {"type": "HardCurrency"}}.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}

namespace Tidewater {

NAMED_ENUM(SpecialOfferRewardItemType, None = 0, HardCurrency = 1, SoftCurrency = 2, Energy = 3)

class SpecialOfferRewardItem final : public Component {
public:
    SpecialOfferRewardItemType Type() const { return _type; }
    void TryEnableOriginalCurrencyText(const std::string& text, bool isValid);

private:
    void Load(const Json& properties) override;
    void Awake() override;

    SpecialOfferRewardItemType _type = SpecialOfferRewardItemType::None;
    Label* _originalText = nullptr;
};

}  // namespace Tidewater

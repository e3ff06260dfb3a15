/*
 * Reads its kind from the template and drives one label, whose text is written even when isValid
 * is false; only the visibility of its node changes.
 */
#include "offers/content/special_offer_reward_item.h"

#include "platform/scene/properties.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(SpecialOfferRewardItem);

void SpecialOfferRewardItem::Load(const Json& properties) {
    ReadProperty(properties, "type", _type);
}

void SpecialOfferRewardItem::Awake() {
    _originalText = &Require<Label>("OriginalAmount");
}

void SpecialOfferRewardItem::TryEnableOriginalCurrencyText(const std::string& text, bool isValid) {
    _originalText->SetText(text);
    _originalText->GetNode().SetActive(isValid);
}

}  // namespace Tidewater

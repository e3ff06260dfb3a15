#include "ui/widgets/ribbon_fit.h"

#include <algorithm>

#include "platform/scene/properties.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(RibbonFit);

float RibbonFit::FittedWidth(float titleWidth, float madeWidth, float titleMargins, float parentWidth, float least) {
    const float widest = std::max(madeWidth, parentWidth - 2 * least);
    return std::clamp(titleWidth + titleMargins, madeWidth, widest);
}

void RibbonFit::Load(const Json& properties) {
    ReadProperty(properties, "least", _least);
}

void RibbonFit::Awake() {
    _title = &Require<Label>("Title");
    _madeSizeDelta = GetNode().SizeDelta().x;
}

void RibbonFit::Refit() {
    Node& ribbon = GetNode();
    const Node* parent = ribbon.Parent();
    if (!parent || !parent->HasBox()) return;
    const float parentWidth = parent->Size().x;
    const float span = (ribbon.AnchorMax().x - ribbon.AnchorMin().x) * parentWidth;
    const float madeWidth = span + _madeSizeDelta;
    const float width = ribbon.Size().x;
    const float titleMargins = width - _title->GetNode().Size().x;
    const float fitted = FittedWidth(_title->PreferredSize().x, madeWidth, titleMargins, parentWidth, _least);
    if (std::abs(fitted - width) < 0.5f) return;
    ribbon.SetSizeDelta({fitted - span, ribbon.SizeDelta().y});
}

}  // namespace Tidewater

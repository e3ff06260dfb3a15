/*
 * Sets a ribbon's width from its title's preferred width. Refit derives the made width from the
 * anchors and the size delta that Awake stored, then limits the growth by the parent and by a
 * visible close button. The two static functions hold the arithmetic and touch no node.
 */
#include "ui/widgets/ribbon_fit.h"

#include <algorithm>

#include "platform/scene/properties.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(RibbonFit);

namespace {

// What a title keeps between its last letter and the close button's rim.
constexpr float kCloseButtonGap = 32;

}  // namespace

float RibbonFit::FittedWidth(float titleWidth, float madeWidth, float titleMargins, float parentWidth, float least) {
    // The made width wins over a narrow parent, which also keeps the bounds of the clamp below in
    // order.
    const float widest = std::max(madeWidth, parentWidth - 2 * least);
    return std::clamp(titleWidth + titleMargins, madeWidth, widest);
}

float RibbonFit::WidestBeside(float buttonSide, float titleMargins, float gap) {
    // The ribbon grows from its middle, so each half of the title has the same room: for a button
    // 200 units away, margins of 60 and a gap of 32, 2 * 168 + 60 = 396.
    return 2 * (buttonSide - gap) + titleMargins;
}

void RibbonFit::Load(const Json& properties) {
    ReadProperty(properties, "least", _least);
}

void RibbonFit::Awake() {
    _title = &Require<Label>("Title");
    // Stored before any widening, because Refit overwrites the size delta.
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
    float fitted = FittedWidth(_title->PreferredSize().x, madeWidth, titleMargins, parentWidth, _least);
    // The round button over the window's corner overlaps the ribbon's end, which folds behind it; the title does not.
    if (const Node* close = parent->Find("CloseButton"); close && close->IsActiveSelf() && close->HasBox()) {
        const float side = close->LocalPosition().x + close->LocalRect().min.x * close->LocalScale().x;
        const float widest = WidestBeside(std::abs(side - ribbon.LocalPosition().x), titleMargins, kCloseButtonGap);
        fitted = std::min(fitted, std::max(widest, madeWidth));
    }
    // Skips changes under half a unit, so that rounding does not resize the ribbon every frame.
    if (std::abs(fitted - width) < 0.5f) return;
    ribbon.SetSizeDelta({fitted - span, ribbon.SizeDelta().y});
}

}  // namespace Tidewater

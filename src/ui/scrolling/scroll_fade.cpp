/*
 * Lays two coloured bands over the ends of a scroll view and sets their opacity each frame. Awake
 * builds them from the loaded depth and colour, so the properties have to be read before it.
 * LateUpdate then takes the overrun at both ends from Beyond, drops it where IsItemCut says no
 * when only cuts count, and turns what is left into alpha.
 */
#include "ui/scrolling/scroll_fade.h"

namespace Tidewater {

REGISTER_COMPONENT(ScrollFade);

void ScrollFade::Load(const Json& properties) {
    ReadProperty(properties, "length", _length);
    ReadProperty(properties, "color", _color);
    ReadProperty(properties, "overCutOnly", _overCutOnly);
}

void ScrollFade::Awake() {
    _scroll = &Require<ScrollView>();
    _start = &MakeBand("FadeStart", true);
    _end = &MakeBand("FadeEnd", false);
}

Image& ScrollFade::MakeBand(std::string name, bool isStart) {
    const bool vertical = _scroll->IsVertical();
    Node& band = Node::Create(std::move(name), &GetNode());
    // Across the view at its edge: the top or the bottom of a list, the left or the right of a row.
    const float edge = vertical == isStart ? 1.f : 0.f;
    // The anchors stretch the band across the view and pin it to one edge. With the pivot on that
    // same edge, the depth grows inwards.
    band.SetAnchors(vertical ? Vec2(0, edge) : Vec2(edge, 0), vertical ? Vec2(1, edge) : Vec2(edge, 1));
    band.SetPivot(vertical ? Vec2(0.5f, edge) : Vec2(edge, 0.5f));
    band.SetSizeDelta(vertical ? Vec2(0, _length) : Vec2(_length, 0));
    band.SetAnchoredPosition(Vec2(0));
    auto& image = band.AddComponent<Image>();
    image.SetSprite(vertical ? (isStart ? "UI/FadeTop" : "UI/Fade") : (isStart ? "UI/FadeLeft" : "UI/FadeRight"));
    image.SetMode(ImageMode::Simple);
    // Touches must go through the band to the list under it.
    image.SetRaycastTarget(false);
    image.SetColor(_color);
    return image;
}

std::pair<float, float> ScrollFade::Beyond() const {
    const Node& content = _scroll->Content();
    const Node& view = *content.Parent();
    const Vec2 at = Vec2(content.LocalPosition());
    const Rect rect = content.LocalRect();
    // Brings the content's box into its parent's space, so that it can be compared with the
    // window.
    const Rect shown{rect.min * content.LocalScale() + at, rect.max * content.LocalScale() + at};
    const Rect window = view.LocalRect();
    // With y upwards, a window from 0 to 400 and content from -500 to 450 give 50 at the start and
    // 500 at the end. Content that stops short of an edge gives a negative number, which
    // LateUpdate clamps to no band.
    if (_scroll->IsVertical()) return {shown.max.y - window.max.y, window.min.y - shown.min.y};
    return {window.min.x - shown.min.x, shown.max.x - window.max.x};
}

bool ScrollFade::IsItemCut(bool atStart) const {
    const Node& content = _scroll->Content();
    const Node& view = *content.Parent();
    // Items are measured through world space, which takes in whatever scale or offset lies between
    // them and the view.
    const Affine toView = view.LocalToWorld().Inverse();
    const Rect window = view.LocalRect();
    const bool vertical = _scroll->IsVertical();
    const float edge = vertical ? (atStart ? window.max.y : window.min.y) : (atStart ? window.min.x : window.max.x);
    return std::ranges::any_of(content.Children(), [&](const Node* item) {
        if (!item->IsActiveSelf() || !item->HasBox()) return false;
        const Rect box = toView.Apply(item->WorldRect());
        const float from = vertical ? box.min.y : box.min.x;
        const float to = vertical ? box.max.y : box.max.x;
        // The unit of slack on both sides keeps an item that rests on the edge from counting as
        // cut. At an edge of 400, an item from 399.5 to 480 is whole, and one from 380 to 460 is
        // cut.
        return from < edge - 1 && to > edge + 1;
    });
}

void ScrollFade::LateUpdate() {
    auto [start, end] = Beyond();
    if (_overCutOnly) {
        if (!IsItemCut(true)) start = 0;
        if (!IsItemCut(false)) end = 0;
    }
    // Full while more than a band's depth lies beyond, and gone with the last of it.
    _start->SetAlpha(_color.a * Clamp01(start / _length));
    // At a length of 96, 24 units beyond give a quarter of the colour's own alpha.
    _end->SetAlpha(_color.a * Clamp01(end / _length));
}

}  // namespace Tidewater

#include "ui/popups/popup_visibility_updater.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite.h"
#include "platform/scene/properties.h"
#include "platform/scene/template.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

// How far a window's close button reaches out beyond its box, with a little room to spare.
constexpr float kOverhang = 32;

// Of a row, what a list that scrolls on shows of the next one under its whole rows: enough to read as a row, not as a
// sliver of the rim, also when a list opened in its middle shares it out between its two ends.
constexpr float kPeekShare = 0.75f;

// Of a list's width, what shows of it where it counts as the one in view.
constexpr float kWhollyInView = 0.95f;

// A window of its own size, wider than a narrow screen, opens smaller, so that none of it is cut off; a window that
// stretches with the screen keeps its size.
float FittedScale(const Node& content) {
    const Node* parent = content.Parent();
    if (!parent || content.AnchorMin() != content.AnchorMax()) return 1;
    // A parent not laid out yet tells nothing.
    const float width = parent->Size().x;
    if (width <= 0) return 1;
    return std::min(width / std::max(content.Size().x + 2 * kOverhang, 1.f), 1.f);
}

// The band along the top of the screen that the HUD's counters take, how far a window's ribbon stands out above its
// box, and what is kept clear under a window at the screen's bottom.
constexpr float kHudBand = 150;
constexpr float kRibbonOverhang = 72;
constexpr float kBottomMargin = 24;

// How far a centred window so tall that its ribbon would lie on the HUD's counters moves down, as far as the room
// under it allows, so that the counters stay in view.
float DropUnderHud(const Node& content, Vec2 madePosition, float scale) {
    const Node* parent = content.Parent();
    if (!parent || content.AnchorMin() != Vec2(0.5f) || content.AnchorMax() != Vec2(0.5f)) return 0;
    const float half = parent->Size().y / 2;
    if (half <= 0) return 0;
    const float below = content.Size().y * content.Pivot().y * scale;
    const float above = content.Size().y * (1 - content.Pivot().y) * scale + kRibbonOverhang * scale;
    const float overlap = madePosition.y + above - (half - kHudBand);
    const float room = madePosition.y - below - (kBottomMargin - half);
    return std::clamp(overlap, 0.f, std::max(room, 0.f));
}

CommandPtr Animate(Callback setStart, const TweenHandle& tween, std::string name) {
    return Consecutive({Action(std::move(setStart)), Tween(tween.SetEase(Ease::InOutSine), 0, std::move(name))});
}

}  // namespace

REGISTER_COMPONENT(EmptyPopupVisibilityUpdater);
REGISTER_COMPONENT(AlphaPopupVisibilityUpdater);
REGISTER_COMPONENT(ScalePopupVisibilityUpdater);
REGISTER_COMPONENT(SlidingPopupVisibilityUpdater);
REGISTER_COMPONENT(GrowsWithScreen);

void PopupVisibilityUpdater::Load(const Json& properties) {
    ReadProperty(properties, "duration", _duration);
    ReadProperty(properties, "closeDurationRatio", _closeDurationRatio);
}

CanvasGroup& PopupVisibilityUpdater::Group() const {
    auto* group = GetNode().GetComponent<CanvasGroup>();
    return group ? *group : GetNode().AddComponent<CanvasGroup>();
}

CommandPtr EmptyPopupVisibilityUpdater::Open(Popup&) {
    return Tween(Sequence(*this), 0, "Open");
}

CommandPtr EmptyPopupVisibilityUpdater::Close(Popup&) {
    return Tween(Sequence(*this), 0, "Close");
}

CommandPtr AlphaPopupVisibilityUpdater::Fade(float from, float to, float duration, std::string name) {
    return Animate(Bind([this, from] { Group().SetAlpha(from); }), Tweens::Fade(Group(), to, duration),
                   std::move(name));
}

void ScalePopupVisibilityUpdater::Load(const Json& properties) {
    PopupVisibilityUpdater::Load(properties);
    ReadProperty(properties, "keepsPlace", _keepsPlace);
}

CommandPtr ScalePopupVisibilityUpdater::Scale(Popup& popup, float from, float to, float duration, std::string name) {
    Node* content = &popup.PopupContent();
    const float fitted = FittedScale(*content);
    if (!_madePositions.contains(content)) _madePositions[content] = content->AnchoredPosition();
    const Vec2 made = _madePositions[content];
    const float drop = _keepsPlace ? 0 : DropUnderHud(*content, made, fitted);
    const auto setStart = Bind([this, content, from, fitted, made, drop, isOpening = to > from] {
        if (isOpening) content->SetAnchoredPosition(made - Vec2(0, drop));
        content->SetLocalScale(from * fitted);
        Group().SetAlpha(from);
    });
    const Sequence both(*this);
    both.Append(Tweens::Scale(*content, to * fitted, duration)).Join(Tweens::Fade(Group(), to, GetOpenDuration()));
    return Animate(setStart, both, std::move(name));
}

void SlidingPopupVisibilityUpdater::Load(const Json& properties) {
    PopupVisibilityUpdater::Load(properties);
    ReadProperty(properties, "openPosition", _openPosition);
    ReadProperty(properties, "closedPosition", _closedPosition);
}

CommandPtr SlidingPopupVisibilityUpdater::Open(Popup& popup) {
    return Slide(popup, _closedPosition, _openPosition, GetOpenDuration(), "Open");
}

CommandPtr SlidingPopupVisibilityUpdater::Close(Popup& popup) {
    return Slide(popup, _openPosition, _closedPosition, GetCloseDuration(), "Close");
}

CommandPtr SlidingPopupVisibilityUpdater::Slide(Popup& popup, Vec2 from, Vec2 to, float duration, std::string name) {
    Node* content = &popup.PopupContent();
    return Animate(Bind([content, from] { content->SetAnchoredPosition(from); }),
                   Tweens::AnchoredMove(*content, to, duration), std::move(name));
}

void GrowsWithScreen::Load(const Json& properties) {
    ReadProperty(properties, "most", _most);
    ReadProperty(properties, "widest", _widest);
    ReadProperty(properties, "wholeRows", _wholeRows);
    if (const Json* wide = properties.Find("wide")) {
        ReadProperty(*wide, "width", _wideWidth);
        ReadProperty(*wide, "least", _wideLeast);
        if (const Json* nodes = wide->Find("nodes")) _wideNodes = *nodes;
    }
}

bool GrowsWithScreen::IsWide() {
    if (const Node* parent = GetNode().Parent(); parent && parent->Size().x > 0) TakeShape(*parent);
    return _isWide;
}

std::string GrowsWithScreen::PictureFor(const std::string& picture) {
    std::string tall = picture + "Tall";
    return !picture.empty() && IsWide() && Sprite::Find(tall) ? tall : picture;
}

void GrowsWithScreen::TakeShape(const Node& parent) {
    // Room for the window and for its close button beside it.
    const bool isWide = _wideWidth > 0 && parent.Size().x >= _wideWidth + 2 * kOverhang;
    if (isWide == _isWide) return;
    _isWide = isWide;
    if (isWide) {
        _made.clear();
        for (const auto& [path, placing] : _wideNodes.Members()) {
            Node* node = GetNode().Find(path);
            if (!node) throw JsonError(GetNode().Path() + " has no " + path + " to place on a wide screen");
            _made.push_back({node, node->AnchorMin(), node->AnchorMax(), node->Pivot(), node->SizeDelta(),
                             node->AnchoredPosition(), node->LocalScale()});
            PlaceByTemplate(*node, placing);
        }
        return;
    }
    GetNode().SetSize({_madeSize.x, GetNode().Size().y});
    for (const Placing& made : _made) {
        made.node->SetAnchors(made.anchorMin, made.anchorMax);
        made.node->SetPivot(made.pivot);
        made.node->SetSizeDelta(made.sizeDelta);
        made.node->SetAnchoredPosition(made.position);
        made.node->SetLocalScale(made.scale);
    }
}

float GrowsWithScreen::CutRowAt(float height) const {
    const Node* list = _wholeRows.empty() ? nullptr : GetNode().Find(_wholeRows);
    const ScrollView* scroll = list ? list->GetComponent<ScrollView>() : nullptr;
    const ColumnLayout* column = scroll ? scroll->Content().GetComponent<ColumnLayout>() : nullptr;
    if (!column || !list->IsActiveSelf()) return 0;
    std::vector<const Node*> rows;
    for (const Node* row : scroll->Content().Children()) {
        if (row->IsActiveSelf() && row->HasBox()) rows.push_back(row);
    }
    if (rows.empty()) return 0;
    // The list's view stretches with the window; rows of one height, the padding what the content has besides.
    const float view = list->Size().y + height - GetNode().Size().y;
    const float spacing = column->Spacing().y;
    const float row = rows.front()->Size().y;
    const float count = static_cast<float>(rows.size());
    const float content = column->PreferredLength(1);
    const float padding = std::max(0.f, content - count * row - (count - 1) * spacing);
    if (content <= view || row <= 0) return 0;
    // Whole rows, and under them a part of the next one: a list that ends on a whole row reads as ending there.
    const float peek = kPeekShare * row;
    const float whole = std::floor((view - padding - peek) / (row + spacing));
    if (whole < 1) return 0;
    return std::max(0.f, view - (padding + whole * (row + spacing) + peek));
}

float GrowsWithScreen::FitToListInView(float length) const {
    // No taller than its list needs to show every row: the rest would stand bare under the last one. Of lists that
    // slide into each other as tabs, the one in view decides, and while they slide the window eases between the two.
    const float made = _madeSize.y;
    const float least = _isWide && _wideLeast > 0 ? std::min(_wideLeast, made) : made;
    const auto needs = [&](const ScrollView& list) {
        const float rimsAroundList = GetNode().Size().y - list.GetNode().Size().y;
        return std::min(length, std::max(least, list.Content().Size().y + rimsAroundList));
    };
    const ScrollView* first = nullptr;
    float shares = 0;
    float blended = 0;
    for (const ScrollView* list : GetNode().GetComponentsInChildren<ScrollView>()) {
        if (!list->IsActiveAndEnabled() || !list->IsVertical()) continue;
        if (!first) first = list;
        const float share = ShareInView(list->GetNode());
        if (share >= kWhollyInView) return needs(*list);
        shares += share;
        blended += share * needs(*list);
    }
    if (shares > 0) return blended / shares;
    return first ? needs(*first) : length;
}

float GrowsWithScreen::ShareInView(const Node& list) const {
    // What shows of it across: within the mask it lies in, or else within the window.
    const Node* view = &GetNode();
    for (const Node* at = list.Parent(); at && at != &GetNode(); at = at->Parent()) {
        if (at->GetComponent<RectMask>()) {
            view = at;
            break;
        }
    }
    const Rect seen = ScreenRect(*view);
    const Rect box = ScreenRect(list);
    if (box.Width() <= 0) return 0;
    return std::clamp((std::min(seen.max.x, box.max.x) - std::max(seen.min.x, box.min.x)) / box.Width(), 0.f, 1.f);
}

void GrowsWithScreen::Fit(int axis) {
    const Node* parent = GetNode().Parent();
    if (!parent || parent->Size()[axis] <= 0) return;
    TakeShape(*parent);
    if (axis == 0 && _widest <= 0 && !_isWide) return;
    const float made = _madeSize[axis];
    float length = made + std::max(0.f, parent->Size()[axis] - (axis == 0 ? Canvas::kWidth : Canvas::kHeight));
    const float most = axis == 0 ? _widest : _most;
    if (most > 0) length = std::min(length, std::max(most, made));
    if (axis == 0 && _isWide) length = _wideWidth;
    if (axis == 1) length = FitToListInView(length);
    if (axis == 1) length -= CutRowAt(length);
    Vec2 size = GetNode().Size();
    if (std::abs(size[axis] - length) <= 0.001f) return;
    size[axis] = length;
    GetNode().SetSize(size);
}

}  // namespace Tidewater

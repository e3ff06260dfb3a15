/*
 * Switches a view between its full arrangement and a short one read from its properties. Load
 * lists the boxes to change, the whole first, and SetShort applies them or puts back the full
 * boxes it recorded on the first switch.
 */
#include "hud/widgets/short_form.h"

#include "platform/scene/properties.h"

namespace Tidewater {

REGISTER_COMPONENT(ShortForm);

namespace {
void ReadPart(const Json& json, auto& part) {
    std::vector<float> anchors;
    // The four numbers are the minimum x and y, then the maximum x and y. A list of another length
    // is ignored and the part keeps its anchors.
    if (ReadProperty(json, "anchor", anchors) && anchors.size() == 4)
        part.anchors = std::array{Vec2(anchors[0], anchors[1]), Vec2(anchors[2], anchors[3])};
    // Values are read into locals so that a part's field stays empty when its property is absent,
    // which tells SetShort to leave that side of the box alone.
    Vec2 size(0), position(0);
    float scale = 1;
    if (ReadProperty(json, "size", size)) part.size = size;
    if (ReadProperty(json, "position", position)) part.position = position;
    if (ReadProperty(json, "scale", scale)) part.scale = scale;
}
}  // namespace

void ShortForm::Load(const Json& properties) {
    _parts.clear();
    // The whole must stay at index 0, where ShortSize looks for it. This reference is used only
    // before the loop, since adding parts can move the vector's elements.
    Part& whole = _parts.emplace_back();
    Vec2 size(0);
    if (ReadProperty(properties, "size", size)) whole.size = size;
    if (const Json* parts = properties.Find("parts")) {
        for (const auto& [path, json] : parts->Members()) {
            Part& part = _parts.emplace_back();
            part.path = path;
            ReadPart(json, part);
        }
    }
}

Node& ShortForm::NodeOf(const Part& part) const {
    return part.path.empty() ? GetNode() : Require(part.path);
}

Vec2 ShortForm::ShortSize() const {
    // Without a short size of its own, the whole reports the size it has now.
    if (_parts.empty() || !_parts[0].size) return GetNode().Size();
    return *_parts[0].size;
}

void ShortForm::SetShort(bool isShort) {
    // Repeated calls stop here. As the view starts out full, the first call to get past this is a
    // switch to short, so the boxes read below are still the full ones.
    if (isShort == _isShort) return;
    _isShort = isShort;
    for (Part& part : _parts) {
        Node& node = NodeOf(part);
        // Read once per part, so later switches return to the arrangement found the first time,
        // not to changes made since.
        if (!part.isRead) {
            part.full = {.anchorMin = node.AnchorMin(),
                         .anchorMax = node.AnchorMax(),
                         .pivot = node.Pivot(),
                         .sizeDelta = node.SizeDelta(),
                         .position = node.AnchoredPosition(),
                         .scale = node.LocalScale()};
            part.isRead = true;
        }
        const Box& full = part.full;
        if (!isShort) {
            node.SetAnchors(full.anchorMin, full.anchorMax);
            node.SetSizeDelta(full.sizeDelta);
            node.SetAnchoredPosition(full.position);
            node.SetLocalScale(full.scale);
            continue;
        }
        if (part.anchors) node.SetAnchors((*part.anchors)[0], (*part.anchors)[1]);
        // A size is the box's own, whatever its anchors span.
        if (part.size) node.SetSize(*part.size);
        if (part.position) node.SetAnchoredPosition(*part.position);
        if (part.scale) node.SetLocalScale(*part.scale);
    }
}

}  // namespace Tidewater

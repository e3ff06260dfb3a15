/*
 * Gives a group of labels one common font size. Awake records each label with its size at that
 * time. Refit puts those sizes back, reads how far each label is shrunk and applies the least, but
 * only when a text, a box or a label's visibility has changed.
 */
#include "ui/widgets/one_text_size.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(OneTextSize);

void OneTextSize::Load(const Json& properties) {
    ReadProperty(properties, "labels", _paths);
}

void OneTextSize::Awake() {
    std::vector<Label*> labels;
    if (_paths.empty()) {
        for (Label* label : GetNode().GetComponentsInChildren<Label>()) labels.push_back(label);
    } else {
        for (const std::string& path : _paths) labels.push_back(&Require<Label>(path));
    }
    for (Label* label : labels) _members.push_back({label, label->FontSize()});
}

void OneTextSize::Refit() {
    std::string key;
    for (const Member& member : _members) {
        const Vec2 box = member.label->GetNode().Size();
        key += Format("{0}|{1}x{2}|{3};", member.label->Text(), box.x, box.y, member.label->IsActiveAndEnabled());
    }
    if (key == _settledFor) return;
    _settledFor = std::move(key);
    float least = 0;
    for (const Member& member : _members) {
        // Back to the made size first, so that the last common size does not limit what is
        // measured below.
        member.label->SetFontSize(member.madeSize);
        // A hidden or empty text sets no size for the others.
        if (!member.label->IsActiveAndEnabled() || member.label->Text().empty()) continue;
        const float shown = member.label->ShownFontSize();
        least = least > 0 ? std::min(least, shown) : shown;
    }
    // No label counted, so all stay at their made sizes.
    if (least <= 0) return;
    // A hidden label made at 30 stays at 30 when the least is 35.
    for (const Member& member : _members) member.label->SetFontSize(std::min(member.madeSize, least));
}

}  // namespace Tidewater

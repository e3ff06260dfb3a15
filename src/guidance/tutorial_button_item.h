// A clear button over a tutorial's dark layer, which covers its target wherever that goes.
#pragma once

#include "core/prelude.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/widgets/button.h"

namespace Tidewater {

// Cover builds a separate node under the container, and LateUpdate keeps copying the target's
// screen box onto it, so the target keeps its own parent.
class TutorialButtonItem final : public Component {
public:
    static Platform::Button& Cover(const Node& target, Node& container) {
        Node& node = Node::Create("TapButton", &container);
        node.AddComponent<Image>();
        auto& item = node.AddComponent<TutorialButtonItem>();
        item._target = target;
        // Placed at once, so the returned button already lies over its target.
        item.LateUpdate();
        return node.AddComponent<Platform::Button>();
    }

private:
    void LateUpdate() override {
        // Without a target the node keeps its last size and place.
        if (!_target) return;
        const Rect rect = ScreenRect(*_target);
        // Screen pixels become canvas units: at a scale factor of 2, a box 200 pixels wide gives a
        // width of 100.
        GetNode().SetSize(rect.Size() / Canvas::ScaleFactor());
        SetScreenPosition(GetNode(), rect.Center());
    }

    Ref<const Node> _target;
};

}  // namespace Tidewater

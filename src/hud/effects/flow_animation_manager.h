// Flies coins or crystals from wherever they were gained to their button on the HUD.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"
#include "platform/scene/node.h"

namespace Tidewater {

NAMED_ENUM(FlowAnimationType, SoftCurrency = 0, HardCurrency = 1)

// Starts a prepared flight from that node.
using FlowAnimationStart = Fn<void(Node& origin)>;

class FlowAnimationManager final : public Object {
public:
    using Prepare = Fn<FlowAnimationStart(FlowAnimationType type, Node& container, int64_t count, float delay)>;

    explicit FlowAnimationManager(Node& flowAnimationCanvas) : _flowAnimationCanvas(flowAnimationCanvas) {}
    void Init(Prepare prepareFlowAnimation) { _prepareFlowAnimation = std::move(prepareFlowAnimation); }

    // Change the balance, and then call what this returns. A count of 0 gives the largest burst.
    FlowAnimationStart PrepareFlowAnimation(FlowAnimationType animationType, int64_t count, float delay) const {
        return _prepareFlowAnimation(animationType, *_flowAnimationCanvas, count, delay);
    }

private:
    Ref<Node> _flowAnimationCanvas;
    Prepare _prepareFlowAnimation;
};

}  // namespace Tidewater

// Where flying rewards land. Properties: "template", whose root is an IFlowAnimation, and "target" ("Icon").
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"

namespace Tidewater {

class IFlowAnimation {
public:
    virtual ~IFlowAnimation() = default;
    virtual CommandPtr GetFlightCommand(Node& target, float delay, int particleCount) = 0;
};

class FlowAnimationReceiver final : public Component {
public:
    Node& TargetIcon() const { return Require(_targetName); }
    // Makes the particles now, where the origin is on the screen. The command flies them and destroys them.
    CommandPtr ReceiveAnimationFrom(const Node& origin, Node& container, int particleCount, float delay);

private:
    void Load(const Json& properties) override;

    std::string _animationTemplate;
    std::string _targetName = "Icon";
};

}  // namespace Tidewater

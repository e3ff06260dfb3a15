/*
 * Builds a flow animation from a template and joins its flight to the target with its own cleanup
 * in one command.
 */
#include "ui/widgets/flow_animation_receiver.h"

#include "core/commands/flow.h"
#include "core/commands/scene_commands.h"
#include "platform/render/canvas.h"
#include "platform/scene/properties.h"

namespace Tidewater {

REGISTER_COMPONENT(FlowAnimationReceiver);

void FlowAnimationReceiver::Load(const Json& properties) {
    ReadProperty(properties, "template", _animationTemplate);
    ReadProperty(properties, "target", _targetName);
}

CommandPtr FlowAnimationReceiver::ReceiveAnimationFrom(const Node& origin, Node& container, int particleCount,
                                                       float delay) {
    Node& particles = Instantiate(_animationTemplate, &container);
    // Goes through screen space, so the origin need not share the container's coordinates.
    SetScreenPosition(particles, ScreenPosition(origin));
    // Destroying comes last, or nothing would be left to fly. If the command is not run, the
    // particles stay in the container.
    return Consecutive({
        particles.Require<IFlowAnimation>().GetFlightCommand(TargetIcon(), delay, particleCount),
        std::make_shared<DestroyCommand>(particles),
    });
}

}  // namespace Tidewater

/*
 * Links views to the animator on their node and steers a soft mask. The mask works in one of two
 * ways: without a DarkLayer on the node the base class does the masking, and with one Update
 * passes the area on as that layer's hole. Load only stores the area's path, and Start turns it
 * into a node.
 */
#include "core/view/view_components.h"

#include "platform/animation/animator.h"
#include "platform/render/dark_layer.h"
#include "platform/render/sprite_json.h"

namespace Tidewater {

REGISTER_COMPONENT(AnimationActionTriggerUtil);
REGISTER_COMPONENT(AnimatorContainer);
REGISTER_COMPONENT(SoftMaskScriptWithWorldSpace);

void AnimationActionTriggerUtil::Awake() {
    const auto* animator = GetNode().GetComponent<Animator>();
    // Without an animator nothing is subscribed, and CompleteLastAnimation can still be called
    // directly.
    if (!animator) return;
    animator->OnEvent().Subscribe(Bind([this](const std::string& name) {
        if (name == "CompleteLastAnimation") CompleteLastAnimation();
    }));
}

void AnimatorContainer::SetTrigger(std::string_view name) {
    Require<Animator>().SetTrigger(name);
}

void SoftMaskScriptWithWorldSpace::Reset() {
    MaskArea = GetNode();
    AlphaMask = {};
}

void SoftMaskScriptWithWorldSpace::Load(const Json& properties) {
    ReadProperty(properties, "MaskArea", _maskAreaPath);
    ReadProperty(properties, "AlphaMask", AlphaMask);
    ReadProperty(properties, "CutOff", CutOff);
    ReadProperty(properties, "HardBlend", HardBlend);
    ReadProperty(properties, "FlipAlphaMask", FlipAlphaMask);
    ReadProperty(properties, "DontClipMaskScalingRect", DontClipMaskScalingRect);
}

void SoftMaskScriptWithWorldSpace::OnEnable() {
    // With a DarkLayer the base class's enabling is skipped, and the layer's hole takes the mask's
    // place.
    if (!GetNode().GetComponent<DarkLayer>()) SoftMask::OnEnable();
}

void SoftMaskScriptWithWorldSpace::Start() {
    // An area that was set before Start, by Reset for example, wins over the path from the
    // properties.
    if (!MaskArea) MaskArea = Require(_maskAreaPath);
}

void SoftMaskScriptWithWorldSpace::Update() {
    // Looked up on every update, so a change of layer, area or picture takes effect at the next
    // one.
    auto* layer = GetNode().GetComponent<DarkLayer>();
    if (!layer) return;
    // A hole as large as the layer would be no layer at all.
    MaskArea&& MaskArea != &GetNode() ? layer->SetHole(*MaskArea, AlphaMask) : layer->ClearHole();
}

}  // namespace Tidewater

// Small components that connect a view to its node's animator, or mask it.
#pragma once

#include "core/prelude.h"
#include "platform/render/soft_mask.h"

namespace Tidewater {

// Passes on the animator's event "CompleteLastAnimation".
class AnimationActionTriggerUtil final : public Component {
public:
    void CompleteLastAnimation() { OnLastAnimationComplete(); }

    Callback OnLastAnimationComplete;

private:
    void Awake() override;
};

class AnimatorContainer final : public Component {
public:
    void SetTrigger(std::string_view name);
};

// Shows its node's image or label through a soft mask. On a node with a DarkLayer it keeps that layer's hole over the
// area instead, so that touches pass there too. Its properties have the names of the fields; "MaskArea" is the path of
// a descendant, and is the node's own box unless given.
class SoftMaskScriptWithWorldSpace final : public SoftMask {
public:
    // Back to its own box, without a picture: a DarkLayer then has no hole.
    void Reset();

private:
    void Load(const Json& properties) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    std::string _maskAreaPath;
};

}  // namespace Tidewater

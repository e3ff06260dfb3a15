// Small components that connect a view to its node's animator or dark layer.
#pragma once

#include "core/prelude.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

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

// Keeps the soft hole of its node's DarkLayer over an area, which may be on any canvas or in the world.
class SoftMaskScriptWithWorldSpace final : public Component {
public:
    // Its own box unless set. Property: the path of a descendant.
    Ref<const Node> MaskArea;
    // The hole's outline.
    Sprite AlphaMask;

private:
    void Load(const Json& properties) override;
    void Start() override;
    void Update() override;

    std::string _maskAreaPath;
    Ref<const Node> _appliedArea;
    std::string _appliedMask;
};

}  // namespace Tidewater

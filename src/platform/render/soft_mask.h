// Lets what its node draws be seen only as far as a picture, stretched over an area, is opaque. Unlike a RectMask it
// leaves the children and the touches alone.
#pragma once

#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace Platform {

class SoftMask : public Component {
public:
    // The node's mask, when it has one that is in effect.
    static SoftMask* Of(const Node& node);

    // In the units of its own node.
    Rect LocalArea() const;
    // There are no shaders, so a polygon is cut along a grid over the area, and the mask goes into the corners' alpha.
    // `toArea` leads from the polygon's units to the area, which runs from (0, 0) at its bottom left to (1, 1).
    std::vector<std::vector<PaintVertex>> Apply(std::span<const PaintVertex> polygon, const Affine& toArea);

    // On any canvas or in the world. Without one, nothing is masked.
    Ref<const Node> MaskArea;
    // Without one, the area is evenly opaque.
    Sprite AlphaMask;
    // The picture's alpha at which the drawing begins to show.
    float CutOff = 0;
    // It then shows fully at once.
    bool HardBlend = false;
    bool FlipAlphaMask = false;
    // Outside the area the picture's edge goes on, in place of nothing being seen.
    bool DontClipMaskScalingRect = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float AlphaAt(Vec2 point);

    Sprite _sampled;
    Bitmap _samples;
};

}  // namespace Platform

// What a Drawable draws through. Coordinates are its node's own; group alpha,
// masks, the world light and the grey look are applied here, and whatever falls
// outside the picture costs nothing.
#pragma once

#include <span>

#include "platform/render/sprite.h"
#include "platform/text/text_style.h"

namespace Platform {

class Gpu;
class PictureCache;
class SoftMask;
struct TextureRegion;

struct PaintVertex {
    Vec2 position{0};
    Vec2 uv{0};  // From (0, 0) at the sprite's bottom left to (1, 1).
    Color color;
};

class Painter final {
public:
    struct State {
        Affine toTarget;  // From the node's units to the target's pixels, y down.
        Rect visible;     // In the target's pixels.
        Color tint;
        bool grey = false;
        bool onCanvas = false;
        // Makes sure that the pictures are on the device, and draws nothing.
        bool onlyUpload = false;
        // How many times larger than drawn its pictures are made.
        float pictureEnlargement = 1;
    };

    // Only a painter that draws nothing has no device.
    Painter(Gpu* gpu, PictureCache& pictures, const State& state) : _gpu(gpu), _pictures(pictures), _state(state) {}

    // The node's units for one pixel of a sprite at its natural size: 0.01 in the
    // world, 1 on a canvas.
    float UnitsPerPixel() const { return _state.onCanvas ? 1 : 1 / kPixelsPerUnit; }
    // What is drawn from now on adds light instead of covering.
    void SetAdditive(bool additive) { _additive = additive; }
    // What is drawn from now on is seen through this mask of the same node.
    void SetMask(SoftMask& mask);

    void Draw(const Sprite& sprite, const Rect& rect, Color color);
    // The rectangle goes through `transform` first: a limb of a figure, a
    // particle.
    void Draw(const Sprite& sprite, const Rect& rect, const Affine& transform, Color color);
    // The borders keep `borderScale` units for each of their pixels, and shrink
    // together when there is no room.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
    void DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float tileScale = 1);
    // A convex polygon of at most eight corners. `spriteSize` is how large the
    // whole sprite would be, in units.
    void DrawPolygon(const Sprite& sprite, std::span<const PaintVertex> corners, Vec2 spriteSize);
    // One character standing at `pen`, or with `outline` above zero the rim that
    // goes behind it.
    void DrawGlyph(FontWeight weight, char32_t character, float size, float outline, Vec2 pen, Color color);

private:
    bool IsVisible(const Rect& rect) const;
    Vec2 PixelsPerUnit() const;
    TextureRegion RegionOf(const Sprite& sprite, Vec2 size);
    void Emit(const TextureRegion& region, std::span<const PaintVertex> corners);
    void EmitUnmasked(const TextureRegion& region, std::span<const PaintVertex> corners);
    void Emit(const TextureRegion& region, const Rect& rect, const Rect& uv, Color color);

    Gpu* _gpu;
    PictureCache& _pictures;
    State _state;
    bool _additive = false;
    SoftMask* _mask = nullptr;
    Affine _targetToMask;
};

}  // namespace Platform

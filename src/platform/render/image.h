// A sprite in a layout box. With no sprite it draws nothing, but still catches
// touches.
#pragma once

#include "platform/render/graphic.h"
#include "platform/render/sprite.h"

namespace Platform {

enum class ImageMode {
    Auto,    // Sliced when the sprite has borders, else Fit.
    Simple,  // Stretched over the box.
    Fit,     // As large as fits, keeping its shape.
    Cover,   // Fills the box, keeping its shape; the rest is cut off.
    Sliced,
    Tiled,
};

// The side that a partly filled image grows from. A ring runs clockwise from
// the top.
enum class ImageFill { Left, Right, Bottom, Top, Ring };

class Image final : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    void SetSprite(std::string_view name) { SetSprite(Sprite::Named(name)); }
    void SetMode(ImageMode mode) { _mode = mode; }

    // From 0 to 1. A sliced bar keeps its round ends.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }
    void SetFill(ImageFill fill) { _fill = fill; }

    // Gives the box the sprite's own size.
    void SetNativeSize() { GetNode().SetSize(_sprite.Size()); }
    Vec2 PreferredSize() const override;

    void Paint(Painter& painter) override;

private:
    void Load(const Json& properties) override;
    ImageMode EffectiveMode() const;
    Rect FilledPart(Rect rect) const;
    float BorderScale(Vec2 size) const;
    void PaintRing(Painter& painter, const Rect& rect) const;

    Sprite _sprite;
    ImageMode _mode = ImageMode::Auto;
    ImageFill _fill = ImageFill::Left;
    float _fillAmount = 1;
    float _patternScale = 1;
    bool _additive = false;
};

}  // namespace Platform

// One SVG drawing, which can be turned into pixels at any size.
// The root element may carry data-slice="left top right bottom": the borders
// that do not stretch.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/render/bitmap.h"

namespace Platform {

class Svg final {
public:
    // Throws when the text has no <svg> element with a size.
    explicit Svg(std::string_view text);

    float Width() const { return _width; }
    float Height() const { return _height; }
    const std::array<float, 4>& Slice() const { return _slice; }

    // A large drawing is cut into bands of rows, which are drawn at once; `bands` sets how many.
    Bitmap Rasterise(int width, int height, int bands = 0) const;
    // What it draws, and with which rasteriser, as a number that stays the same from run to run.
    uint64_t Digest() const;

private:
    // Rows `top` to `bottom` of the drawing at that size.
    Bitmap RasteriseRows(int width, int height, int top, int bottom) const;

    float _width = 0;
    float _height = 0;
    std::array<float, 4> _slice{};
    std::array<float, 4> _viewBox{};
    std::string _rootAttributes;
    std::string _body;
};

}  // namespace Platform

/*
 * Shrinks, resamples and flips one picture held as a flat array, row after row. FromTexture flips
 * a picture on the way in, but ToBitmap copies the rows as they are, so a frame needs
 * FlipVertically first to come out upright.
 */
#include "tools/capture/gif_frame.h"

#include <algorithm>
#include <cmath>

namespace Tidewater {

GifFrame::GifFrame(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(std::max(0, width)) * std::max(0, height)) {}

// The vector must hold width * height pixels, since At and FlipVertically index by those sizes.
GifFrame::GifFrame(int width, int height, std::vector<Pixel> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {}

GifFrame GifFrame::FromTexture(const Bitmap& texture) {
    GifFrame frame(texture.width, texture.height, texture.pixels);
    frame.FlipVertically();
    return frame;
}

GifFrame GifFrame::Downscaled(int factor) const {
    if (factor < 2) return *this;
    // Whole division drops the remainder: 7 columns at factor 2 give 3, taken from columns 0, 2
    // and 4.
    GifFrame smaller(width / factor, height / factor);
    for (int row = 0; row < smaller.height; ++row) {
        for (int x = 0; x < smaller.width; ++x) smaller.At(x, row) = At(x * factor, row * factor);
    }
    return smaller;
}

GifFrame GifFrame::Resized(int newWidth, int newHeight) const {
    GifFrame resized(newWidth, newHeight);
    if (pixels.empty()) return resized;
    // Lays the first and last columns onto each other: from 3 columns to 5 the step is 2 / 4 =
    // 0.5, so column 1 reads halfway between 0 and 1. A new width of 1 takes column 0 and avoids a
    // division by zero.
    const float ratioX = newWidth > 1 ? float(width - 1) / float(newWidth - 1) : 0;
    const float ratioY = newHeight > 1 ? float(height - 1) / float(newHeight - 1) : 0;
    for (int row = 0; row < newHeight; ++row) {
        const float sourceRow = row * ratioY;
        // On the last row top + 1 would lie outside, so bottom stays on it.
        const int top = static_cast<int>(sourceRow), bottom = std::min(top + 1, height - 1);
        const float ty = sourceRow - top;
        for (int x = 0; x < newWidth; ++x) {
            const float sourceX = x * ratioX;
            const int left = static_cast<int>(sourceX), right = std::min(left + 1, width - 1);
            const float tx = sourceX - left;
            const auto channel = [&](uint8_t Pixel::* part) {
                const float upper = (At(left, top).*part) * (1 - tx) + (At(right, top).*part) * tx;
                const float lower = (At(left, bottom).*part) * (1 - tx) + (At(right, bottom).*part) * tx;
                return static_cast<uint8_t>(std::clamp(std::nearbyint(upper * (1 - ty) + lower * ty), 0.0f, 255.0f));
            };
            resized.At(x, row) = {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)};
        }
    }
    return resized;
}

void GifFrame::FlipVertically() {
    // Each swap places two rows; with 5 rows the middle one, row 2, stays.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(row) * width,
                         pixels.begin() + static_cast<ptrdiff_t>(row + 1) * width,
                         pixels.begin() + static_cast<ptrdiff_t>(height - 1 - row) * width);
    }
}

Bitmap GifFrame::ToBitmap() const {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels = pixels;
    return bitmap;
}

}  // namespace Tidewater

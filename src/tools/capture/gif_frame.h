// One frame of a recording, as the screen reads back: rows from the bottom up.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "platform/render/bitmap.h"

namespace Tidewater {

struct GifFrame {
    int width = 0;
    int height = 0;
    // Bottom row first.
    std::vector<Pixel> pixels;

    GifFrame() = default;
    // Blank.
    GifFrame(int width, int height);
    GifFrame(int width, int height, std::vector<Pixel> pixels);
    // From a picture read back from the screen, which holds its top row first.
    static GifFrame FromTexture(const Bitmap& texture);

    Pixel& At(int x, int row) { return pixels[static_cast<size_t>(row) * width + x]; }
    const Pixel& At(int x, int row) const { return pixels[static_cast<size_t>(row) * width + x]; }

    // Every `factor`-th pixel of every `factor`-th row; a factor below 2 changes nothing.
    GifFrame Downscaled(int factor) const;
    // Each channel between the four neighbours, rounded half to even.
    GifFrame Resized(int newWidth, int newHeight) const;
    // Its rows in reverse order.
    void FlipVertically();
    // The rows as they stand, the first on top.
    Bitmap ToBitmap() const;

    bool operator==(const GifFrame&) const = default;
};

}  // namespace Tidewater

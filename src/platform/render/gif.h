// Animated GIF pictures: looping GIF89a streams with one colour table for every frame, made by a small self-organising
// colour network, as a tester's recording of play needs them. Safe to call on a worker: it touches no state.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"

namespace Platform::Gif {

struct EncodeOptions {
    int framesPerSecond = 6;
    // How sparsely the colour network samples the frames: 1 looks at every pixel, 30 at one in thirty. Lower is
    // slower and truer.
    int quality = 10;
    // Pixels of exactly this colour are left transparent, so that the frame before shows through; no other pixel is
    // ever given its palette entry.
    Pixel transparent{255, 0, 255, 255};
};

// The frames, top row first, all of one size; alpha is ignored. Throws std::invalid_argument on no frames or frames of
// different sizes, and std::runtime_error when the stream cannot be written.
std::vector<uint8_t> Encode(const std::vector<Bitmap>& frames, const EncodeOptions& options = {});

struct Animation {
    // As a viewer shows them, each drawn over the one before; transparent where nothing was ever drawn.
    std::vector<Bitmap> frames;
    // Of the first frame, in hundredths of a second.
    int delayCentiseconds = 0;
    bool loopsForever = false;
    int globalColours = 0;
    // The version the stream states, "87a" or "89a".
    std::string version;
};

// Nothing for what is no GIF, or a damaged one.
std::optional<Animation> Decode(std::string_view bytes);

}  // namespace Platform::Gif

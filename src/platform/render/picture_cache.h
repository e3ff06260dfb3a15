// Remembers which sprites and glyphs have been handed to the device, and at which resolutions.
#pragma once

#include <unordered_map>

#include "platform/render/gpu.h"
#include "platform/render/sprite.h"
#include "platform/text/text_style.h"

namespace Platform {

class PictureCache final {
public:
    struct Glyph {
        TextureRegion region;
        Rect rect;  // From the pen, in ems.
    };

    explicit PictureCache(Gpu& gpu) : _gpu(gpu) {}

    // `scale` is the target's pixels for one of the sprite's.
    TextureRegion Get(const Sprite& sprite, float scale, bool grey);
    // The outline is in ems.
    const Glyph& Get(FontWeight weight, char32_t character, float pixelSize, float outline);

    // Between frames: starts afresh when too much has piled up. What is still shown comes back as it is drawn.
    void Trim();

    // From Gather on, a picture that is not on the device yet is only noted, and Get hands back nothing for it; Make
    // then draws all those noted at once, and hands them to the device in the order in which they were asked for.
    void Gather();
    void Make();

private:
    struct Raster {
        float scale;
        bool grey;
        TextureRegion region;
    };
    struct Entry {
        Sprite sprite;  // Keeps the key from being reused.
        std::vector<Raster> rasters;
    };

    struct Wanted {
        Sprite sprite;
        float scale;
        bool grey;
    };

    static bool Serves(const Raster& raster, float scale, bool grey);

    Gpu& _gpu;
    bool _isGathering = false;
    std::vector<Wanted> _wanted;
    std::unordered_map<const void*, Entry> _sprites;
    std::unordered_map<uint64_t, Glyph> _glyphs;
};

}  // namespace Platform

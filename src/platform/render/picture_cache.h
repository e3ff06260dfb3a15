// Remembers which sprites and glyphs have been handed to the device, and at which resolutions.
#pragma once

#include <future>
#include <memory>
#include <span>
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

    // Until it has a device, the cache can only gather and draw ahead.
    explicit PictureCache(Gpu* gpu = nullptr) : _gpu(gpu) {}
    // Hands the device the glyphs drawn ahead, once they are drawn.
    void Attach(Gpu& gpu);

    // `scale` is the target's pixels for one of the sprite's.
    TextureRegion Get(const Sprite& sprite, float scale, bool grey);
    // The outline is in ems. Without a device, a glyph comes back empty; while gathering, it is noted to be drawn
    // ahead.
    const Glyph& Get(FontWeight weight, char32_t character, float pixelSize, float outline);

    // Between frames: starts afresh when too much has piled up, or when asked to. What is still shown comes back as
    // it is drawn.
    void Trim();
    // Lets go of every picture at the next Trim, so that those no longer shown leave the device.
    void ForgetAtNextTrim() { _isForgetAsked = true; }

    // From Gather on, a picture that is not on the device yet is only noted, and Get hands back nothing for it; Make
    // then draws all those noted at once, and hands them to the device in the order in which they were asked for.
    void Gather();
    void Make();
    // In place of Make, also without a device: sets workers drawing those noted, and returns at once. The next Make
    // takes what they drew for each picture that it is asked for again, waiting for them if it must; the glyphs go
    // to the device as it comes.
    void MakeAhead();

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

    struct Ahead {
        std::vector<Wanted> wanted;
        std::vector<DevicePicture> pictures;
    };
    struct WantedGlyph {
        uint64_t key;
        FontWeight weight;
        char32_t character;
        int size, rim;
    };
    struct AheadGlyphs;

    static bool Serves(const Raster& raster, float scale, bool grey);
    // At once, on workers: the pictures of those of `wanted` that `which` lists, each to its place in `pictures`.
    static void Draw(const std::vector<Wanted>& wanted, std::span<const size_t> which,
                     std::vector<DevicePicture>& pictures);
    int MaxPictureSide() const;
    Gpu& Device();
    // Follows the pictures wherever the device moves them.
    TextureRegion Upload(const DevicePicture& picture);

    Gpu* _gpu;
    bool _isForgetAsked = false;
    bool _isGathering = false;
    std::vector<Wanted> _wanted;
    std::shared_ptr<Ahead> _ahead;
    std::future<void> _aheadDrawn;
    std::vector<WantedGlyph> _wantedGlyphs;
    std::shared_ptr<AheadGlyphs> _aheadGlyphs;
    std::future<void> _aheadGlyphsDrawn;
    std::unordered_map<const void*, Entry> _sprites;
    std::unordered_map<uint64_t, Glyph> _glyphs;
};

}  // namespace Platform

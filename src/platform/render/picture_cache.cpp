#include "platform/render/picture_cache.h"

#include "platform/runtime/executor.h"
#include "platform/runtime/runtime.h"
#include "platform/text/font.h"

namespace Platform {
namespace {

// A raster serves from slightly enlarged down to half size, below which filtering would skip pixels.
constexpr float kMostEnlarged = 1.08f;
constexpr float kMostReduced = 2.1f;
constexpr float kSmallestSide = 24;
constexpr float kLargestSide = 3072;
// Glyphs land between pixels, and stay crisper when drawn from a finer picture.
constexpr float kGlyphOversampling = 1.25f;
constexpr float kSmallestGlyph = 16;
constexpr float kLargestGlyph = 256;
// Of the pictures that a frame lacks, this many are drawn at once.
constexpr int kMostWorkers = 8;

// Half octaves, so that something growing or zooming is rasterised only a few times.
float StepUp(float value) {
    return std::exp2(std::ceil(std::log2(value) * 2 - 0.05f) / 2);
}

}  // namespace

TextureRegion PictureCache::Get(const Sprite& sprite, float scale, bool grey) {
    Entry& entry = _sprites[sprite._data.get()];
    if (!entry.sprite) entry.sprite = sprite;

    const float side = std::max(sprite.Size().x, sprite.Size().y);
    const float largest = std::min<float>(kLargestSide, _gpu.MaxPictureSide()) / side;
    scale = sprite.IsScalable() ? std::clamp(scale, kSmallestSide / side, largest) : 1;
    for (const Raster& raster : entry.rasters) {
        if (Serves(raster, scale, grey)) return raster.region;
    }
    const bool isDrawn = sprite.IsScalable() || side <= _gpu.MaxPictureSide();
    if (_isGathering) {
        const auto isServed = [&](const Wanted& wanted) {
            return wanted.sprite._data == sprite._data && Serves({wanted.scale, wanted.grey, {}}, scale, grey);
        };
        if (sprite.IsScalable()) scale = std::min(StepUp(scale), largest);
        if (isDrawn && std::ranges::none_of(_wanted, isServed)) _wanted.push_back({sprite, scale, grey});
        return {};
    }
    TextureRegion region;
    if (sprite.IsScalable()) scale = std::min(StepUp(scale), largest);
    if (isDrawn) region = _gpu.Upload(sprite.Rasterise(scale), grey);
    entry.rasters.push_back({scale, grey, region});
    return region;
}

bool PictureCache::Serves(const Raster& raster, float scale, bool grey) {
    return raster.grey == grey && scale <= raster.scale * kMostEnlarged && raster.scale <= scale * kMostReduced;
}

void PictureCache::Gather() {
    _isGathering = true;
}

void PictureCache::Make() {
    _isGathering = false;
    const std::vector<Wanted> wanted = std::exchange(_wanted, {});
    std::vector<Bitmap> bitmaps(wanted.size());
    const int workers = std::min(static_cast<int>(wanted.size()), kMostWorkers);
    Executor::Split(workers, [&](int worker) {
        for (size_t i = worker; i < wanted.size(); i += workers) {
            // Like one that cannot be read, a picture that fails draws nothing.
            try {
                bitmaps[i] = wanted[i].sprite.Rasterise(wanted[i].scale);
            } catch (const std::exception&) {
                bitmaps[i] = {};
            }
        }
    });
    for (size_t i = 0; i < wanted.size(); ++i) {
        const auto& [sprite, scale, grey] = wanted[i];
        _sprites[sprite._data.get()].rasters.push_back({scale, grey, _gpu.Upload(bitmaps[i], grey)});
    }
}

const PictureCache::Glyph& PictureCache::Get(FontWeight weight, char32_t character, float pixelSize, float outline) {
    const float size = std::round(StepUp(std::clamp(pixelSize * kGlyphOversampling, kSmallestGlyph, kLargestGlyph)));
    const int rim = outline > 0 ? std::clamp(static_cast<int>(outline * size + 0.5f), 1, 255) : 0;
    const uint64_t key =
        uint64_t{character} << 32 | static_cast<uint64_t>(size) << 16 | rim << 8 | static_cast<int>(weight);
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        const auto [bitmap, left, top] =
            Runtime::Get<FontLibrary>().Get(weight).Rasterise(character, static_cast<int>(size), rim);
        const Rect rect{Vec2(left, top - bitmap.height) / size, Vec2(left + bitmap.width, top) / size};
        found = _glyphs.emplace(key, Glyph{_gpu.Upload(bitmap), rect}).first;
    }
    return found->second;
}

void PictureCache::Trim() {
    if (!_gpu.IsOverBudget()) return;
    _sprites.clear();
    _glyphs.clear();
    _gpu.ForgetPictures();
}

}  // namespace Platform

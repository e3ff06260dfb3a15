// Remembers which sprites and glyphs have been handed to the device, and at which resolutions.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/gpu.h"
#include "platform/render/sprite.h"
#include "platform/text/text_style.h"

namespace Platform {

class PictureCache final {
public:
    struct Glyph {
        TextureRegion region;
        Rect rect;  // From the pen, in ems.
        // The draw that last asked for it.
        uint64_t lastDrawn = 0;
    };

    // Until it has a device, the cache can only gather and draw ahead.
    explicit PictureCache(Gpu* gpu = nullptr) : _gpu(gpu) {}
    // Waits for what workers are still drawing for it.
    ~PictureCache();
    // Hands the device the glyphs drawn ahead, once they are drawn.
    void Attach(Gpu& gpu);

    // `scale` is the target's pixels for one of the sprite's. One that `canWait`, as what an animation is growing does,
    // may come some frames late: see Make.
    TextureRegion Get(const Sprite& sprite, float scale, bool grey, bool canWait = false);
    // The outline is in ems. Without a device, a glyph comes back empty; while gathering, it is noted to be drawn
    // ahead. One that `canWait` may come some frames late, as a picture may.
    const Glyph& Get(FontWeight weight, char32_t character, float pixelSize, float outline, bool canWait = false);

    // Between draws: starts afresh when too much has piled up, or when asked to and most of what it holds went
    // unused in the draw before. What is still shown comes back as it is drawn.
    void Trim();
    // Asks the next Trim to let go of the pictures no longer shown. The device can only drop them all at once, and
    // drawing again those still shown takes a while, so it does so only when they are the fewer.
    void ForgetAtNextTrim() { _isForgetAsked = true; }
    // The pictures and glyphs it holds.
    size_t Count() const;

    // From Gather on, a picture that is not on the device yet is only noted, and Get hands back nothing for it; Make
    // then draws all those noted at once, and hands them to the device in the order in which they were asked for.
    // With `late`, for frames drawn one after another, those that can wait are set drawing on the workers instead,
    // and nothing is shown of them until a later Make finds them done; without it, it waits for every one.
    void Gather();
    void Make(bool late = false);
    // In place of Make, also without a device: sets workers drawing those noted, and returns at once. The next Make
    // takes what they drew for each picture that it is asked for again, waiting for them if it must; the glyphs go
    // to the device as it comes.
    void MakeAhead();
    // From then on, MakeAhead first looks for its large pictures in that file of the profile (see PictureStore), and
    // the Make after it writes the file anew, beside the frames, when it lacked any of them or held others.
    void StoreAheadIn(std::string file) { _store = std::move(file); }

private:
    struct Raster {
        float scale;
        bool grey;
        TextureRegion region;
        uint64_t lastDrawn = 0;
        // Still drawing on the workers: nothing is shown of it yet.
        bool isLate = false;
    };
    struct Entry {
        Sprite sprite;  // Keeps the key from being reused.
        std::vector<Raster> rasters;
    };

    struct Wanted {
        Sprite sprite;
        float scale;
        bool grey;
        bool canWait = false;
    };

    struct Ahead {
        std::vector<Wanted> wanted;
        std::vector<DevicePicture> pictures;
        // Of each wanted, the key that the store knows it by; none for one that it does not keep.
        std::vector<std::optional<uint64_t>> keys;
        // The store lacked some of them, held others, or could not be read, as `damage` says.
        bool isStoreStale = false;
        std::string damage;
    };
    struct WantedGlyph {
        uint64_t key;
        FontWeight weight;
        char32_t character;
        int size, rim;
    };
    struct AheadGlyphs;
    // Glyphs that can wait, drawn by one worker at a time with fonts of its own, which nothing else draws with.
    struct WorkerFonts;
    struct LateGlyphs;
    // Pictures drawing on the workers across frames, each handed over once it is done.
    struct Late {
        std::vector<Wanted> wanted;
        std::vector<DevicePicture> pictures;
        std::unique_ptr<std::atomic<bool>[]> done;
        std::vector<bool> taken;
    };
    struct LateWork {
        std::shared_ptr<Late> late;
        std::future<void> drawn;
    };

    static bool Serves(const Raster& raster, float scale, bool grey);
    // Takes from the store those of `ahead` that it holds, and returns the rest.
    static std::vector<size_t> TakeStored(Ahead& ahead, const std::string& store);
    // After the Make that took them: writes the store anew with those of `pictures` that it keeps, when it must.
    void Store(const std::shared_ptr<Ahead>& ahead, const std::vector<size_t>& fromAhead,
               std::vector<DevicePicture>& pictures);
    // At once, on workers: the pictures of those of `wanted` that `which` lists, each to its place in `pictures`.
    static void Draw(const std::vector<Wanted>& wanted, std::span<const size_t> which,
                     std::vector<DevicePicture>& pictures);
    void StartLate(std::vector<Wanted> wanted);
    void StartLateGlyphs();
    // Those done, or with `wait` all of them.
    void TakeLateGlyphs(bool wait);
    // Hands the device those done, or with `all` every one, waiting for them.
    void TakeLate(bool all);
    int MaxPictureSide() const;
    Gpu& Device();
    // Follows the pictures wherever the device moves them.
    TextureRegion Upload(const DevicePicture& picture);

    // Whether more went unused in the draw before than was used.
    bool IsMostlyUnused() const;

    Gpu* _gpu;
    bool _isForgetAsked = false;
    // Draws begun, each with a Trim.
    uint64_t _draws = 0;
    bool _isGathering = false;
    std::vector<Wanted> _wanted;
    std::vector<LateWork> _late;
    // Something that cannot wait asked for a picture still drawing.
    bool _isLateNeeded = false;
    std::shared_ptr<Ahead> _ahead;
    std::future<void> _aheadDrawn;
    std::string _store;
    std::vector<WantedGlyph> _wantedGlyphs;
    std::shared_ptr<AheadGlyphs> _aheadGlyphs;
    std::future<void> _aheadGlyphsDrawn;
    std::unordered_map<const void*, Entry> _sprites;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    // Noted or drawing.
    std::unordered_set<uint64_t> _lateGlyphKeys;
    std::vector<WantedGlyph> _wantedLateGlyphs;
    std::shared_ptr<WorkerFonts> _workerFonts;
    std::shared_ptr<LateGlyphs> _lateGlyphs;
    // Waited for by the destructor, before the fonts go.
    std::future<void> _lateGlyphsDrawn;
};

}  // namespace Platform

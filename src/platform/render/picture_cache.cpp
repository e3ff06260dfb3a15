/*
 * Keeps sprites and glyphs as pictures on the device, at a few scales each, and has workers draw
 * many of those that are lacking. After Gather, the sprite Get only notes what it lacks; Make then
 * draws and uploads it, so that the drawing that follows finds it. MakeAhead starts such work
 * before there is a device: Attach takes in the glyphs, and the next Make the sprites. Workers
 * only fill slots in shared records, while uploads and changes to the maps stay with the calling
 * methods. Trim counts the draws and at times empties the cache.
 */
#include "platform/render/picture_cache.h"

#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/render/picture_store.h"
#include "platform/runtime/executor.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/profile.h"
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
// Marks a wanted picture that was not among those drawn ahead.
constexpr size_t kNone = SIZE_MAX;

// Half octaves, so that something growing or zooming is rasterised only a few times.
float StepUp(float value) {
    // 1.3 becomes 1.41, the next half octave. The 0.05 lets a value just above a step stay on it,
    // so 1.01 becomes 1; the shortfall is under 2 percent, well within what Serves allows.
    return std::exp2(std::ceil(std::log2(value) * 2 - 0.05f) / 2);
}

// In parts of the glyph's size, measured from the pen with y up: a top of 30, a height of 40 and a
// size of 40 give -0.25 to 0.75. DrawGlyph multiplies it by the size it draws at.
Rect GlyphRect(const GlyphPicture& picture, float size) {
    const auto& [bitmap, left, top] = picture;
    return {Vec2(left, top - bitmap.height) / size, Vec2(left + bitmap.width, top) / size};
}

// A glyph drawn and made ready for the device on a worker, so that the frame that takes it only hands it over.
struct DrawnGlyph {
    DevicePicture picture;
    Rect rect;
};

// Empty for one that failed.
std::optional<DrawnGlyph> DrawGlyph(Font& font, char32_t character, int size, int rim) {
    // An exception that left the worker would come out of get() and lose the whole set for the
    // sake of one glyph.
    try {
        const GlyphPicture picture = font.Rasterise(character, size, rim);
        return DrawnGlyph{Gpu::Prepare(picture.bitmap), GlyphRect(picture, static_cast<float>(size))};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A job that was started on a worker; headless, one that waits to be asked for is left unrun.
void WaitIfStarted(const std::future<void>& job) {
    // The check for validity comes first, because a future that was never started, or whose get()
    // was called, must not be waited on.
    if (job.valid() && job.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) job.wait();
}

}  // namespace

// Drawn by one worker, with fonts that nothing else draws with until the device comes: Attach waits for it, and the
// display lets go of a cache whose window fails to open before the fonts are gone.
struct PictureCache::AheadGlyphs {
    std::vector<WantedGlyph> wanted;
    // Matches `wanted` index by index, as `pictures` does.
    std::vector<Font*> fonts;
    // Empty for one that failed, which is drawn again in the frame, as though never asked for.
    std::vector<std::optional<DrawnGlyph>> pictures;
};

struct PictureCache::WorkerFonts {
    std::array<std::unique_ptr<Font>, 3> fonts;

    // The font must have been opened by StartLateGlyphs before; the weight's value is its index.
    Font& Get(FontWeight weight) { return *fonts.at(static_cast<size_t>(weight)); }
};

// One set of glyphs drawn beside the frames. The worker shares ownership of it, and `pictures` may
// be read only once its future is ready.
struct PictureCache::LateGlyphs {
    std::vector<WantedGlyph> wanted;
    std::shared_ptr<WorkerFonts> fonts;
    std::vector<std::optional<DrawnGlyph>> pictures;
};

PictureCache::~PictureCache() {
    // The ahead glyphs are drawn with the game's own fonts, which may go right after.
    WaitIfStarted(_aheadDrawn);
    WaitIfStarted(_aheadGlyphsDrawn);
    WaitIfStarted(_lateGlyphsDrawn);
    for (const LateWork& work : _late) WaitIfStarted(work.drawn);
}

void PictureCache::Attach(Gpu& gpu) {
    _gpu = &gpu;
    // Sprites drawn ahead stay where they are, since the next Make has to match them with what its
    // frame wants.
    const std::shared_ptr<AheadGlyphs> glyphs = std::exchange(_aheadGlyphs, nullptr);
    if (!glyphs) return;
    _aheadGlyphsDrawn.get();
    for (size_t i = 0; i < glyphs->wanted.size(); ++i) {
        const WantedGlyph& wanted = glyphs->wanted[i];
        if (!glyphs->pictures[i]) continue;
        _glyphs.emplace(wanted.key, Glyph{Upload(glyphs->pictures[i]->picture), glyphs->pictures[i]->rect, _draws});
    }
}

TextureRegion PictureCache::Get(const Sprite& sprite, float scale, bool grey, bool canWait) {
    Entry& entry = _sprites[sprite._data.get()];
    // The entry holds on to the sprite, and so to the data whose address is its key; no other
    // sprite can come to live at that address meanwhile.
    if (!entry.sprite) entry.sprite = sprite;

    const float side = std::max(sprite.Size().x, sprite.Size().y);
    const float largest = std::min<float>(kLargestSide, MaxPictureSide()) / side;
    // For a longer side of 100 the scale stays between 0.24 and 30.72, or less where the device
    // takes only smaller pictures. A sprite that cannot be scaled has just its own size.
    scale = sprite.IsScalable() ? std::clamp(scale, kSmallestSide / side, largest) : 1;
    for (Raster& raster : entry.rasters) {
        if (!Serves(raster, scale, grey)) continue;
        raster.lastDrawn = _draws;
        // A late raster has an empty region until it is taken. If this caller cannot wait, the
        // flag makes the coming Make wait for all late work.
        _isLateNeeded |= raster.isLate && !canWait && _isGathering;
        return raster.region;
    }
    // A picture of fixed size that is too large for the device is not drawn, and its callers get
    // an empty region.
    const bool isDrawn = sprite.IsScalable() || side <= MaxPictureSide();
    if (_isGathering) {
        const auto isServed = [&](const Wanted& wanted) {
            return wanted.sprite._data == sprite._data && Serves({wanted.scale, wanted.grey, {}}, scale, grey);
        };
        // Rounded only after the search above, which has to compare the scale really asked for.
        if (sprite.IsScalable()) scale = std::min(StepUp(scale), largest);
        if (!isDrawn) return {};
        const auto served = std::ranges::find_if(_wanted, isServed);
        if (served == _wanted.end()) {
            _wanted.push_back({sprite, scale, grey, canWait});
        } else {
            // One wish can stand for several callers, and may wait only if all of them can.
            served->canWait &= canWait;
        }
        return {};
    }
    TextureRegion region;
    if (sprite.IsScalable()) scale = std::min(StepUp(scale), largest);
    // Outside gathering the picture is drawn on the spot, and the caller waits for it.
    if (isDrawn) region = Upload(Gpu::Prepare(sprite.Rasterise(scale), grey));
    // Kept even with an empty region, so that a picture too large for the device is not considered
    // afresh at each draw.
    entry.rasters.push_back({scale, grey, region, _draws});
    return region;
}

bool PictureCache::Serves(const Raster& raster, float scale, bool grey) {
    // A raster made at scale 2 serves scales from about 0.95 up to 2.16.
    return raster.grey == grey && scale <= raster.scale * kMostEnlarged && raster.scale <= scale * kMostReduced;
}

void PictureCache::Gather() {
    _isGathering = true;
}

void PictureCache::Make(bool late) {
    _isGathering = false;
    // Without `late`, everything still being drawn is waited for. With it, that happens only if a
    // Get that could not wait met an unfinished picture, and the flag is cleared for the next
    // frame.
    const bool isAllNeeded = !late || std::exchange(_isLateNeeded, false);
    TakeLate(isAllNeeded);
    TakeLateGlyphs(isAllNeeded);
    if (!_wantedLateGlyphs.empty()) {
        // The set before must have been taken by now, as this one replaces it. Get keeps to that
        // by asking for late glyphs only while no set is under way.
        StartLateGlyphs();
        if (!late) TakeLateGlyphs(true);
    }
    std::vector<Wanted> wanted = std::exchange(_wanted, {});
    if (late) {
        std::vector<Wanted> waiting;
        // Those that can wait leave the list for the workers; what remains is drawn before this
        // call returns.
        std::erase_if(wanted, [&waiting](const Wanted& one) {
            if (one.canWait) waiting.push_back(one);
            return one.canWait;
        });
        if (!waiting.empty()) StartLate(std::move(waiting));
    }
    std::vector<DevicePicture> pictures(wanted.size());
    // Those drawn ahead are taken, and the rest drawn meanwhile.
    const std::shared_ptr<Ahead> ahead = std::exchange(_ahead, nullptr);
    std::vector<size_t> fromAhead(wanted.size(), kNone), left;
    for (size_t i = 0; i < wanted.size(); ++i) {
        // Scales are compared exactly, which works because Get has rounded both to the same steps.
        // A picture that misses its match is merely drawn again.
        const auto isSame = [&](const Wanted& other) {
            return other.sprite._data == wanted[i].sprite._data && other.scale == wanted[i].scale &&
                   other.grey == wanted[i].grey;
        };
        if (ahead) {
            const auto found = std::ranges::find_if(ahead->wanted, isSame);
            if (found != ahead->wanted.end()) fromAhead[i] = found - ahead->wanted.begin();
        }
        if (fromAhead[i] == kNone) left.push_back(i);
    }
    Draw(wanted, left, pictures);
    if (ahead) {
        // The job writes into `ahead->pictures`, so they may be touched only after this.
        _aheadDrawn.get();
        for (size_t i = 0; i < wanted.size(); ++i) {
            if (fromAhead[i] != kNone) pictures[i] = std::move(ahead->pictures[fromAhead[i]]);
        }
    }
    for (size_t i = 0; i < wanted.size(); ++i) {
        const auto& [sprite, scale, grey, _] = wanted[i];
        const TextureRegion region = Upload(pictures[i]);
        _sprites[sprite._data.get()].rasters.push_back({scale, grey, region, _draws});
    }
    // Comes after the uploads, because Store moves pictures out of the list that they read from.
    if (ahead && !_store.empty()) Store(ahead, fromAhead, pictures);
}

void PictureCache::StartLate(std::vector<Wanted> wanted) {
    auto late = std::make_shared<Late>();
    const size_t count = wanted.size();
    late->wanted = std::move(wanted);
    late->pictures.resize(count);
    late->done = std::make_unique<std::atomic<bool>[]>(count);
    late->taken.assign(count, false);
    // A placeholder with an empty region, marked late, goes in for each picture at once, so that
    // Get finds it and does not ask again while the job runs.
    for (const Wanted& one : late->wanted)
        _sprites[one.sprite._data.get()].rasters.push_back({one.scale, one.grey, {}, _draws, true});
    std::future<void> drawn = Executor::StartDrawing([late, count] {
        const int workers = std::min(static_cast<int>(count), kMostWorkers);
        Executor::Split(workers, [&late, count, workers](int worker) {
            // Each worker takes every so-manieth picture: of 10 among 8 workers, worker 1 draws 1
            // and 9. No two write to the same slot.
            for (size_t i = worker; i < count; i += workers) {
                const Wanted& one = late->wanted[i];
                try {
                    late->pictures[i] = Gpu::Prepare(one.sprite.Rasterise(one.scale), one.grey);
                } catch (const std::exception&) {
                    late->pictures[i] = {};
                }
                // Set after a failure too, or the work would never count as finished. The release
                // pairs with the acquire in TakeLate, which makes the picture readable once the
                // flag is seen.
                late->done[i].store(true, std::memory_order_release);
            }
        });
    });
    _late.push_back({std::move(late), std::move(drawn)});
}

void PictureCache::TakeLate(bool all) {
    for (LateWork& work : _late) {
        if (all) work.drawn.wait();
        Late& late = *work.late;
        for (size_t i = 0; i < late.wanted.size(); ++i) {
            // Pictures are taken one by one as they finish, without waiting for the rest of their
            // batch unless `all` is set.
            if (late.taken[i] || !late.done[i].load(std::memory_order_acquire)) continue;
            late.taken[i] = true;
            const Wanted& one = late.wanted[i];
            // Gone when the cache started afresh meanwhile.
            const auto found = _sprites.find(one.sprite._data.get());
            if (found == _sprites.end()) continue;
            for (Raster& raster : found->second.rasters) {
                // Finds the placeholder that StartLate put in for this very picture.
                if (!raster.isLate || raster.scale != one.scale || raster.grey != one.grey) continue;
                raster.region = Upload(late.pictures[i]);
                raster.isLate = false;
                break;
            }
            // The device has its copy, so the memory is released before the rest of the batch is
            // done.
            late.pictures[i] = {};
        }
    }
    // Batches with pictures still to come stay for a later Make.
    std::erase_if(_late, [](const LateWork& work) { return std::ranges::all_of(work.late->taken, std::identity()); });
}

void PictureCache::StartLateGlyphs() {
    // The fonts outlive a single set, so each weight is opened only once.
    if (!_workerFonts) _workerFonts = std::make_shared<WorkerFonts>();
    auto glyphs = std::make_shared<LateGlyphs>();
    glyphs->wanted = std::exchange(_wantedLateGlyphs, {});
    glyphs->fonts = _workerFonts;
    glyphs->pictures.resize(glyphs->wanted.size());
    // Opened here, where no worker draws with them, from the bytes that the game's own fonts read.
    for (const WantedGlyph& wanted : glyphs->wanted) {
        std::unique_ptr<Font>& font = _workerFonts->fonts.at(static_cast<size_t>(wanted.weight));
        if (!font) font = Runtime::Get<FontLibrary>().Get(wanted.weight).Twin();
    }
    _lateGlyphs = glyphs;
    _lateGlyphsDrawn = Executor::StartDrawing([glyphs] {
        for (size_t i = 0; i < glyphs->wanted.size(); ++i) {
            const WantedGlyph& wanted = glyphs->wanted[i];
            glyphs->pictures[i] =
                DrawGlyph(glyphs->fonts->Get(wanted.weight), wanted.character, wanted.size, wanted.rim);
        }
    });
}

void PictureCache::TakeLateGlyphs(bool wait) {
    if (!_lateGlyphs) return;
    // A job that is deferred reports neither ready nor running, so it is left alone until a caller
    // asks to wait.
    if (!wait && _lateGlyphsDrawn.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    _lateGlyphsDrawn.get();
    const std::shared_ptr<LateGlyphs> glyphs = std::exchange(_lateGlyphs, nullptr);
    for (size_t i = 0; i < glyphs->wanted.size(); ++i) {
        const WantedGlyph& wanted = glyphs->wanted[i];
        // One that failed is drawn in a later frame, as though never asked for.
        _lateGlyphKeys.erase(wanted.key);
        if (!glyphs->pictures[i]) continue;
        _glyphs.emplace(wanted.key, Glyph{Upload(glyphs->pictures[i]->picture), glyphs->pictures[i]->rect, _draws});
    }
}

void PictureCache::MakeAhead() {
    _isGathering = false;
    // Pictures still drawing from before are waited for first.
    if (_ahead) _aheadDrawn.wait();
    // The job shares this record and fills its pictures, so nothing else may read them before Make
    // has called get().
    _ahead = std::make_shared<Ahead>(Ahead{std::exchange(_wanted, {}), {}});
    _ahead->pictures.resize(_ahead->wanted.size());
    _aheadDrawn = Executor::Start(
        [ahead = _ahead, store = _store] { Draw(ahead->wanted, TakeStored(*ahead, store), ahead->pictures); });
    // Glyphs still drawing from before leave these to the frame.
    std::vector<WantedGlyph> wantedGlyphs = std::exchange(_wantedGlyphs, {});
    if (wantedGlyphs.empty() || _aheadGlyphs) return;
    auto glyphs = std::make_shared<AheadGlyphs>();
    glyphs->wanted = std::move(wantedGlyphs);
    for (const WantedGlyph& wanted : glyphs->wanted)
        glyphs->fonts.push_back(&Runtime::Get<FontLibrary>().Get(wanted.weight));
    glyphs->pictures.resize(glyphs->wanted.size());
    _aheadGlyphs = glyphs;
    _aheadGlyphsDrawn = Executor::Start([glyphs] {
        for (size_t i = 0; i < glyphs->wanted.size(); ++i) {
            const WantedGlyph& wanted = glyphs->wanted[i];
            glyphs->pictures[i] = DrawGlyph(*glyphs->fonts[i], wanted.character, wanted.size, wanted.rim);
        }
    });
}

// Runs on the worker, ahead of the drawing. Fills the pictures that the file holds, and returns
// the indices of those that Draw still has to make.
std::vector<size_t> PictureCache::TakeStored(Ahead& ahead, const std::string& store) {
    const size_t count = ahead.wanted.size();
    ahead.keys.resize(count);
    std::vector<size_t> left;
    std::unordered_map<uint64_t, DevicePicture> stored;
    if (!store.empty()) {
        try {
            stored = PictureStore::Decode(ProfileFiles::Read(store).value_or(""));
        } catch (const std::exception& error) {
            // A damaged file costs only the drawing. The message is kept for Store, which logs it
            // and writes the file anew.
            ahead.damage = error.what();
        }
    }
    // Where each stored picture went, for another that is drawn from the very same.
    std::unordered_map<uint64_t, size_t> taken;
    for (size_t i = 0; i < count; ++i) {
        const Wanted& one = ahead.wanted[i];
        const Vec2 size = one.sprite.Size() * one.scale;
        const std::optional<uint64_t> drawing = one.sprite.DrawingKey(one.scale);
        // A small picture, or one without a drawing key, gets no key here: it is drawn in every
        // run and not stored.
        if (!store.empty() && drawing && size.x * size.y >= PictureStore::kSmallestStored)
            ahead.keys[i] = PictureStore::Digest(one.grey ? "grey" : "in colour", *drawing);
        if (!ahead.keys[i]) {
            left.push_back(i);
        } else if (const auto before = taken.find(*ahead.keys[i]); before != taken.end()) {
            // Copied, because the stored picture was already moved to the first place that wanted
            // it.
            ahead.pictures[i] = ahead.pictures[before->second];
        } else if (const auto found = stored.find(*ahead.keys[i]); found != stored.end()) {
            ahead.pictures[i] = std::move(found->second);
            // What is still in the map after the loop is therefore something that the file holds
            // and nobody wants.
            stored.erase(found);
            taken.emplace(*ahead.keys[i], i);
        } else {
            left.push_back(i);
            ahead.isStoreStale = true;
        }
    }
    // A file with A, B and C, when A, B and D are wanted, is stale twice over: D is lacking and C
    // is left over. Only a stale file is written again.
    ahead.isStoreStale |= !stored.empty() || !ahead.damage.empty();
    return left;
}

void PictureCache::Store(const std::shared_ptr<Ahead>& ahead, const std::vector<size_t>& fromAhead,
                         std::vector<DevicePicture>& pictures) {
    if (!ahead->damage.empty())
        Log::Warning(Format("The first frame's stored pictures were ignored, and drawn again: {0}", ahead->damage));
    if (!ahead->isStoreStale) return;
    // Those that this Make took go back, so that the file holds every one drawn ahead, and no later run finds it
    // short of one that its first frame did not show.
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (fromAhead[i] != kNone) ahead->pictures[fromAhead[i]] = std::move(pictures[i]);
    }
    // The job owns a share of the record and its own copy of the file's name, so it may outlast
    // this call; the pointers in `kept` lead into that record.
    Executor::RunBeside([ahead, file = _store] {
        std::vector<std::pair<uint64_t, const DevicePicture*>> kept;
        for (size_t i = 0; i < ahead->wanted.size(); ++i) {
            const auto isKept = [&](const auto& entry) { return entry.first == *ahead->keys[i]; };
            // Wanted pictures may share a key, and the file gets one of them. The key is tested
            // first, since `isKept` reads it.
            if (ahead->keys[i] && std::ranges::none_of(kept, isKept))
                kept.emplace_back(*ahead->keys[i], &ahead->pictures[i]);
        }
        ProfileFiles::Write(file, PictureStore::Encode(kept));
    });
}

void PictureCache::Draw(const std::vector<Wanted>& wanted, std::span<const size_t> which,
                        std::vector<DevicePicture>& pictures) {
    // Never more workers than pictures. `pictures` must already have its full size, as each worker
    // writes straight to the slots of its own pictures.
    const int workers = std::min(static_cast<int>(which.size()), kMostWorkers);
    // The locals are captured by reference, which relies on Split returning only when its workers
    // are done.
    Executor::Split(workers, [&](int worker) {
        for (size_t i = worker; i < which.size(); i += workers) {
            const Wanted& one = wanted[which[i]];
            // Like one that cannot be read, a picture that fails draws nothing.
            try {
                pictures[which[i]] = Gpu::Prepare(one.sprite.Rasterise(one.scale), one.grey);
            } catch (const std::exception&) {
                pictures[which[i]] = {};
            }
        }
    });
}

int PictureCache::MaxPictureSide() const {
    // Before the device comes, its limit is unknown and the constant stands in.
    return _gpu ? _gpu->MaxPictureSide() : Gpu::kLargestPictureSide;
}

Gpu& PictureCache::Device() {
    // Reached when something is uploaded before Attach, as by a sprite Get without a device
    // outside gathering.
    if (!_gpu) throw std::logic_error("Pictures are handed to a device that does not exist yet");
    return *_gpu;
}

TextureRegion PictureCache::Upload(const DevicePicture& picture) {
    const TextureRegion uploaded = Device().Upload(picture);
    // An upload may move a whole page to another texture, so this is asked after each one. Every
    // region in the two maps is then corrected; a region kept anywhere else across an upload would
    // point to the old page.
    const std::optional<PageMove> move = _gpu->TakeMove();
    if (!move) return uploaded;
    const auto follow = [&move](TextureRegion& region) {
        if (region.texture != move->from) return;
        // When a page grows to twice its height, heightScale is 0.5, and a region at top 0.5 with
        // height 0.25 goes to 0.25 and 0.125.
        region = {move->to, region.left, region.top * move->heightScale, region.width,
                  region.height * move->heightScale};
    };
    for (auto& [_, entry] : _sprites) {
        for (Raster& raster : entry.rasters) follow(raster.region);
    }
    for (auto& [_, glyph] : _glyphs) follow(glyph.region);
    return uploaded;
}

const PictureCache::Glyph& PictureCache::Get(FontWeight weight, char32_t character, float pixelSize, float outline,
                                             bool canWait) {
    // A whole number, for both the rasteriser and the key: 20 pixels become 25 with oversampling,
    // and then 32 by the step.
    const float size = std::round(StepUp(std::clamp(pixelSize * kGlyphOversampling, kSmallestGlyph, kLargestGlyph)));
    // The outline comes as a part of the size. Any outline gets a rim of at least one pixel, and
    // 255 is the most that its eight bits in the key can hold.
    const int rim = outline > 0 ? std::clamp(static_cast<int>(outline * size + 0.5f), 1, 255) : 0;
    // The character starts at bit 32, the size at 16, the rim at 8 and the weight at 0. The limits
    // above keep size and rim from running into their neighbours.
    const uint64_t key =
        uint64_t{character} << 32 | static_cast<uint64_t>(size) << 16 | rim << 8 | static_cast<int>(weight);
    // Static, because a reference to it is returned; its empty region draws nothing.
    static const Glyph none;
    if (!_gpu) {
        const auto isSame = [key](const WantedGlyph& wanted) { return wanted.key == key; };
        if (_isGathering && std::ranges::none_of(_wantedGlyphs, isSame))
            _wantedGlyphs.push_back({key, weight, character, static_cast<int>(size), rim});
        return none;
    }
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        // A late worker has this glyph already. Meanwhile nothing is drawn for it, and a caller
        // that cannot wait has the next Make wait for it.
        if (_lateGlyphKeys.contains(key)) {
            _isLateNeeded |= !canWait && _isGathering;
            return none;
        }
        // One set of late glyphs at a time: the worker's fonts draw one glyph at a time.
        if (canWait && _isGathering && !_lateGlyphs) {
            _lateGlyphKeys.insert(key);
            _wantedLateGlyphs.push_back({key, weight, character, static_cast<int>(size), rim});
            return none;
        }
        // Unlike a sprite, a glyph that is needed now is drawn at once, even while gathering.
        const GlyphPicture picture =
            Runtime::Get<FontLibrary>().Get(weight).Rasterise(character, static_cast<int>(size), rim);
        const TextureRegion region = Upload(Gpu::Prepare(picture.bitmap));
        found = _glyphs.emplace(key, Glyph{region, GlyphRect(picture, size), _draws}).first;
    }
    found->second.lastDrawn = _draws;
    return found->second;
}

void PictureCache::Trim() {
    const bool isForgetAsked = _gpu && std::exchange(_isForgetAsked, false);
    // Decided before the count goes up, because IsMostlyUnused looks for marks with the number of
    // the draw that has just ended.
    const bool isStartingAfresh = _gpu && (_gpu->IsOverBudget() || (isForgetAsked && IsMostlyUnused()));
    ++_draws;
    if (!isStartingAfresh) return;
    // Both maps must go together with the device's pictures, since their regions point into its
    // pages. Late sprites still being drawn find no entry afterwards and are dropped by TakeLate.
    _sprites.clear();
    _glyphs.clear();
    _gpu->ForgetPictures();
}

bool PictureCache::IsMostlyUnused() const {
    // Those of the draw before were marked with the number it had.
    const uint64_t before = _draws;
    size_t used = 0, unused = 0;
    for (const auto& [_, entry] : _sprites) {
        for (const Raster& raster : entry.rasters) ++(raster.lastDrawn == before ? used : unused);
    }
    for (const auto& [_, glyph] : _glyphs) ++(glyph.lastDrawn == before ? used : unused);
    // A tie is not enough: 10 used and 11 unused start afresh, 10 and 10 do not.
    return unused > used;
}

size_t PictureCache::Count() const {
    // Placeholders of late pictures and rasters with empty regions are counted as well.
    size_t count = _glyphs.size();
    for (const auto& [_, entry] : _sprites) count += entry.rasters.size();
    return count;
}

}  // namespace Platform

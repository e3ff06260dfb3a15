/*
 * Loads pictures by name or from bytes, and answers for their size, opacity and pixels. A Sprite
 * is a shared pointer to its Data, so copies of a handle share one picture and whatever is worked
 * out about it later. SpriteLibrary reads each named drawing once and hands out the same Data from
 * then on. Drawings are rasterised at the scale asked for, while decoded pictures are returned as
 * they are. The hit test makes a small bitmap when it first needs one, and OpaqueBounds is
 * measured on that bitmap.
 */
#include "platform/render/sprite.h"

#include <map>

#include "platform/render/picture_store.h"
#include "platform/render/svg.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/read_ahead.h"

namespace Platform {
namespace {

constexpr std::string_view kFolder = "art/";
constexpr std::string_view kExtension = ".svg";
constexpr float kHitMapSide = 128;
// Soft shadows do not count as part of the thing.
constexpr int kOpaqueAlpha = 96;
constexpr std::string_view kReadAheadKind = "sprite";

}  // namespace

// Whether `drawing` is set is what tells a drawing from a decoded picture in Rasterise, IsScalable
// and DrawingKey. The const methods of Sprite fill in `bitmap` and `opaque` later, and every copy
// of the handle sees the change.
struct Sprite::Data {
    std::string name;
    Vec2 size{0};
    Borders borders;
    std::optional<Svg> drawing;
    // A decoded picture; for a drawing, a small copy made for the first hit test.
    Bitmap bitmap;
    // Unset until OpaqueBounds is first asked; the picture does not change after that, so it is
    // measured once.
    std::optional<Rect> opaque;
};

class SpriteLibrary final {
public:
    const Sprite& Find(std::string_view name) {
        auto found = _sprites.find(name);
        // A name that has no file, or one that cannot be read, is kept as an empty sprite, so it
        // is looked for, and its error logged, only once.
        if (found == _sprites.end()) found = _sprites.emplace(name, Load(name)).first;
        return found->second;
    }

private:
    static Sprite Load(std::string_view name) {
        const std::string file = std::string(kFolder).append(name).append(kExtension);
        Sprite sprite;
        // Quiet on purpose of the callers: Find may be used to ask whether a sprite exists, and
        // Named logs the missing ones itself.
        if (!Resources::Exists(file)) return sprite;
        try {
            Svg svg(Resources::Read(file));
            const auto [left, top, right, bottom] = svg.Slice();
            const Vec2 size(svg.Width(), svg.Height());
            sprite._data.reset(new Sprite::Data{std::string(name), size, {left, top, right, bottom}, std::move(svg)});
            // Reached only when the drawing was read, so failed names are not noted.
            ReadAhead::Note(kReadAheadKind, name);
        } catch (const std::exception& error) {
            Log::Error("Cannot read " + file + ": " + error.what());
        }
        return sprite;
    }

    std::map<std::string, Sprite, std::less<>> _sprites;
};

Sprite Sprite::Find(std::string_view name) {
    return Runtime::Get<SpriteLibrary>().Find(name);
}

namespace {

// Registers the kind while statics are initialised; the value itself is not used. Finding the
// sprite is enough to read ahead, since that leaves it in the library.
[[maybe_unused]] const bool kReadsAhead =
    ReadAhead::Register(kReadAheadKind, [](std::string_view name) { return static_cast<bool>(Sprite::Find(name)); });

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    if (name.empty()) return {};
    Sprite sprite = Find(name);
    if (!sprite) Log::Error("Missing sprite " + std::string(name));
    return sprite;
}

std::vector<std::string> Sprite::Names(std::string_view prefix) {
    std::vector<std::string> names = Resources::List(std::string(kFolder).append(prefix), kExtension);
    // Cuts the folder and the extension off, so that the names can be given to Find:
    // "art/Icons/Coin.svg" becomes "Icons/Coin".
    for (std::string& name : names)
        name = name.substr(kFolder.size(), name.size() - kFolder.size() - kExtension.size());
    return names;
}

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string name, Borders borders) {
    Sprite sprite;
    if (bitmap.IsEmpty()) return sprite;
    // Taken before the bitmap is moved into the Data.
    const Vec2 size(bitmap.width, bitmap.height);
    sprite._data.reset(new Data{std::move(name), size, borders, std::nullopt, std::move(bitmap)});
    return sprite;
}

Sprite Sprite::Decode(std::string_view bytes, std::string name) {
    // Bytes that cannot be decoded become an empty bitmap, for which FromBitmap returns the empty
    // sprite.
    return FromBitmap(Bitmap::Decode(bytes).value_or(Bitmap()), std::move(name));
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _data ? _data->name : none;
}

Vec2 Sprite::Size() const {
    return _data ? _data->size : Vec2(0);
}

Borders Sprite::GetBorders() const {
    return _data ? _data->borders : Borders{};
}

bool Sprite::IsScalable() const {
    return _data && _data->drawing;
}

bool Sprite::IsOpaqueAt(Vec2 point) const {
    if (!_data || !Rect{Vec2(0), Vec2(1)}.Contains(point)) return false;
    Bitmap& map = _data->bitmap;
    // Only a drawing can get here with no bitmap. One of 512 by 256 is drawn at a scale of 0.25,
    // as 128 by 64.
    if (map.IsEmpty()) map = Rasterise(kHitMapSide / std::max(Size().x, Size().y));
    if (map.IsEmpty()) return false;
    const int x = std::min(static_cast<int>(point.x * map.width), map.width - 1);
    const int y = std::min(static_cast<int>((1 - point.y) * map.height), map.height - 1);
    return map.At(x, y).a >= kOpaqueAlpha;
}

Rect Sprite::OpaqueBounds() const {
    const Rect whole{Vec2(0), Vec2(1)};
    if (!_data) return whole;
    if (_data->opaque) return *_data->opaque;
    // Called for what it leaves behind: the bitmap that is scanned below. The answer does not
    // matter.
    IsOpaqueAt(Vec2(0.5f));
    const Bitmap& map = _data->bitmap;
    // These start beyond the opposite ends, so the first opaque pixel sets both corners. If `high`
    // is still negative after the scan, no pixel was opaque.
    Vec2i low(map.width, map.height), high(-1);
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            if (map.At(x, y).a < kOpaqueAlpha) continue;
            low = glm::min(low, Vec2i(x, y));
            high = glm::max(high, Vec2i(x, y));
        }
    }
    // Pixels become fractions of the picture, with 1 added to the high end to take in the last
    // pixel whole. In a map 100 wide, opaque columns 10 to 19 give 0.1 to 0.2.
    const Vec2 size(std::max(map.width, 1), std::max(map.height, 1));
    // Rows of the bitmap run downwards.
    _data->opaque =
        high.x < 0 ? whole
                   : Rect{{low.x / size.x, 1 - (high.y + 1) / size.y}, {(high.x + 1) / size.x, 1 - low.y / size.y}};
    return *_data->opaque;
}

Bitmap Sprite::Rasterise(float scale) const {
    if (!_data) return {};
    if (!_data->drawing) return _data->bitmap;
    const Vec2i pixels = PixelsAt(scale);
    return _data->drawing->Rasterise(pixels.x, pixels.y);
}

std::optional<uint64_t> Sprite::DrawingKey(float scale) const {
    if (!_data || !_data->drawing) return std::nullopt;
    const Vec2i pixels = PixelsAt(scale);
    // The key holds the size in whole pixels instead of the scale, so scales that round to the
    // same size share one.
    return PictureStore::Digest(Format("{0}x{1}", pixels.x, pixels.y), _data->drawing->Digest());
}

Vec2i Sprite::PixelsAt(float scale) const {
    // A thin picture keeps at least one pixel each way: 10 by 300 at a scale of 0.01 gives 1 by 3.
    return glm::max(Vec2i(glm::round(Size() * scale)), 1);
}

}  // namespace Platform

// A picture, as a cheap handle. "Icons/Coin" is assets/art/Icons/Coin.svg.
// Finding a sprite draws nothing: it is turned into pixels when it is first
// shown, at the resolution it is shown at.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/math.h"

namespace Platform {

struct Bitmap;

// In the world, this many sprite pixels make one unit. On a canvas, one does.
inline constexpr float kPixelsPerUnit = 100;

// The edges of a sprite that do not stretch, in its pixels.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Borders&) const = default;
};

class Sprite {
public:
    // No picture: it draws nothing.
    Sprite() = default;

    // Empty when there is none of that name.
    static Sprite Find(std::string_view name);
    // The same, but a missing sprite is logged as an error. The empty name is
    // quietly the empty sprite.
    static Sprite Named(std::string_view name);
    // The names in a folder ("Units/Flowers/") and below it, sorted.
    static std::vector<std::string> Names(std::string_view prefix = {});
    // Plain white, for blocks of colour.
    static Sprite Solid() { return Named("UI/White"); }
    static Sprite FromBitmap(Bitmap bitmap, std::string name = {}, Borders borders = {});
    // From the bytes of a PNG or JPEG file; empty when they are neither.
    static Sprite Decode(std::string_view bytes, std::string name = {});

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    // In pixels; zero for the empty sprite.
    Vec2 Size() const;
    Vec2 WorldSize() const { return Size() / kPixelsPerUnit; }
    Borders GetBorders() const;
    bool HasBorders() const { return GetBorders() != Borders{}; }
    // The point runs from (0, 0) at the bottom left to (1, 1).
    bool IsOpaqueAt(Vec2 point) const;
    // Where it is opaque, from (0, 0) at the bottom left to (1, 1); the whole for a sprite opaque nowhere.
    Rect OpaqueBounds() const;

    // A drawing comes at that many pixels for each of its own; a decoded picture
    // comes as it is.
    Bitmap Rasterise(float scale) const;
    bool IsScalable() const;
    // What its picture at `scale` is drawn from, and at what size, as a number that stays the same from run to run;
    // nothing for a decoded picture, which is not drawn.
    std::optional<uint64_t> DrawingKey(float scale) const;

private:
    friend class PictureCache;
    friend class SpriteLibrary;
    struct Data;

    Vec2i PixelsAt(float scale) const;

    std::shared_ptr<Data> _data;
};

}  // namespace Platform

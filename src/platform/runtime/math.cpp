/*
 * Converts colours to and from hex text, and builds, combines and inverts 2D transforms. The
 * transforms all rest on the point form of Apply, which scales and turns by the two axes and then
 * adds the origin.
 */
#include "platform/runtime/math.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace Platform {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha the colour is opaque: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return (bits >> shift & 0xff) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    // Scales first, then turns, then moves: 90 degrees with scale (2, 1) sends the x axis to about
    // (0, 2).
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

Rect Affine::Apply(const Rect& rect) const {
    // Starts from a real corner, since an empty Rect would pull (0, 0) into the bounds.
    Rect bounds{Apply(rect.min), Apply(rect.min)};
    for (const Vec2 corner : {Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
        const Vec2 point = Apply(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

// The product applies `inner` first. Axes are directions and skip this origin; inner's origin is a
// point and takes it.
Affine Affine::operator*(const Affine& inner) const {
    const auto turn = [this](Vec2 v) { return Vec2(x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y); };
    return {turn(inner.x), turn(inner.y), Apply(inner.origin)};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // The inverse's origin is still zero here, so Apply only scales and turns: scale 2 at (6, 0)
    // gives (-3, 0).
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test prevents a division by zero when maxDistance is negative.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

}  // namespace Platform

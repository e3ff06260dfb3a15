// The game's typefaces. Measures are in ems and do not depend on the screen, so
// text wraps alike at every size.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/bitmap.h"
#include "platform/text/text_style.h"

namespace Platform {

// The picture of one character, in white. The corner is its top left, in pixels
// from the pen, y up.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

class Font final {
public:
    // Throws when the font is not installed.
    explicit Font(FontWeight weight);
    ~Font();
    // Another font of the same weight, from the bytes that this one read, for a thread of its own to draw with.
    std::unique_ptr<Font> Twin() const;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Whether the typeface draws this character, rather than a box in its place.
    bool Has(char32_t character) const;
    float Advance(char32_t character);
    float Kerning(char32_t previous, char32_t character);
    // With an outline, the picture is of the outline alone.
    GlyphPicture Rasterise(char32_t character, int pixelSize, int outline);

private:
    struct TwinTag {};
    Font(const Font& other, TwinTag);

    struct Faces;
    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
};

// Opens each weight when it is first needed.
class FontLibrary final {
public:
    Font& Get(FontWeight weight);

private:
    std::array<std::unique_ptr<Font>, 3> _fonts;
};

}  // namespace Platform

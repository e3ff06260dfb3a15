#include "platform/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Platform {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/lato/";
constexpr std::array kFontFiles{"Lato-Regular.ttf", "Lato-Bold.ttf", "Lato-Black.ttf"};
// The library measures in whole pixels; at this size the rounding does not show.
constexpr int kMeasuringSize = 1000;

// Characters that differ from another only in how lines break at them, drawn as that one: the typefaces have no
// no-break hyphen of their own, which keeps the two halves of a word such as "премиум-пропуск" on one line, and a soft
// hyphen, where a long word may break, is the hyphen at the end of the line it breaks.
char32_t DrawnAs(char32_t character) {
    return character == U'\u2011' || character == U'\u00ad' ? U'-' : character;
}

struct FontSystem {
    FontSystem() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start the font library: ") + TTF_GetError());
    }
    ~FontSystem() { TTF_Quit(); }
};

using FacePtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

std::string PathOf(FontWeight weight) {
    return std::string(kFontFolder) + kFontFiles[static_cast<std::size_t>(weight)];
}

// The whole file, so that loading a glyph copies from memory rather than seeking and reading the file each time.
std::shared_ptr<const std::string> ReadFile(FontWeight weight) {
    auto bytes = std::make_shared<std::string>();
    std::ifstream file(PathOf(weight), std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    if (size <= 0 || !file.seekg(0)) return bytes;
    bytes->resize(static_cast<size_t>(size));
    if (!file.read(bytes->data(), size)) bytes->clear();
    return bytes;
}

FacePtr Open(FontWeight weight, const std::string& bytes) {
    SDL_RWops* source = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    FacePtr face(source ? TTF_OpenFontRW(source, 1, kMeasuringSize) : nullptr, TTF_CloseFont);
    if (!face) throw std::runtime_error("Cannot open " + PathOf(weight) + "; is fonts-lato installed?");
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// Keeps the inked part, with one clear pixel all round.
GlyphPicture Trim(const Bitmap& cell, int left, int top) {
    int minX = cell.width, minY = cell.height, maxX = -1, maxY = -1;
    for (int y = 0; y < cell.height; ++y) {
        const Pixel* row = &cell.At(0, y);
        for (int x = 0; x < cell.width; ++x) {
            if (row[x].a == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    if (maxX < 0) return {};
    Bitmap ink(maxX - minX + 3, maxY - minY + 3);
    for (int y = minY; y <= maxY; ++y) std::copy_n(&cell.At(minX, y), maxX - minX + 1, &ink.At(1, y - minY + 1));
    return {std::move(ink), left + minX - 1, top - minY + 1};
}

}  // namespace

struct Font::Faces {
    Faces(FontWeight weight, std::shared_ptr<const std::string> bytes)
        : weight(weight), file(std::move(bytes)), measuring(Open(weight, *file)), drawing(Open(weight, *file)) {}
    FontSystem system;
    FontWeight weight;
    // Read by both faces for as long as they are open.
    std::shared_ptr<const std::string> file;
    FacePtr measuring;
    FacePtr drawing;
};

Font::Font(FontWeight weight) : _faces(std::make_unique<Faces>(weight, ReadFile(weight))) {}
Font::Font(const Font& other, TwinTag) : _faces(std::make_unique<Faces>(other._faces->weight, other._faces->file)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Twin() const {
    return std::unique_ptr<Font>(new Font(*this, TwinTag{}));
}

bool Font::Has(char32_t character) const {
    character = DrawnAs(character);
    return TTF_GlyphIsProvided32(_faces->measuring.get(), character) != 0;
}

float Font::Advance(char32_t character) {
    auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), DrawnAs(character), nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t previous, char32_t character) {
    auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{previous} << 32 | character);
    if (isNew) {
        const int kerning =
            TTF_GetFontKerningSizeGlyphs32(_faces->measuring.get(), DrawnAs(previous), DrawnAs(character));
        entry->second = static_cast<float>(kerning) / kMeasuringSize;
    }
    return entry->second;
}

GlyphPicture Font::Rasterise(char32_t character, int pixelSize, int outline) {
    character = DrawnAs(character);
    TTF_Font* face = _faces->drawing.get();
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, pixelSize);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const int top = std::max(TTF_FontAscent(face), maxY);
    TTF_SetFontOutline(face, outline);
    const Bitmap cell = Bitmap::Take(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    return Trim(cell, std::min(minX, 0) - outline, top + outline);
}

Font& FontLibrary::Get(FontWeight weight) {
    auto& font = _fonts[static_cast<std::size_t>(weight)];
    if (!font) font = std::make_unique<Font>(weight);
    return *font;
}

}  // namespace Platform

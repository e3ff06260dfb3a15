/*
 * Takes an SVG text apart once and draws it at any size in pixels through SDL_image. The
 * constructor splits the text into the attributes of the root tag and the body, and takes out
 * those attributes that depend on the size. RasteriseRows puts a new root tag before the body,
 * with a view box that covers only the rows it is asked for. Rasterise uses this to draw a large
 * picture in bands and join them. Digest sums up what the pixels are drawn from, apart from their
 * number.
 */
#include "platform/render/svg.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/render/picture_store.h"
#include "platform/runtime/executor.h"

namespace Platform {
namespace {

constexpr auto kNotFound = std::string::npos;
// A large drawing is cut into bands of rows that are drawn at once.
constexpr int kPixelsPerBand = 128 * 1024;
constexpr int kMostBands = 8;
// Keeps a wide but low drawing from being cut into slivers, each of which costs a full reading of
// the text.
constexpr int kLeastBandRows = 64;

// Removes an attribute from the text of a tag and returns its value.
std::optional<std::string> TakeAttribute(std::string& tag, const std::string& name) {
    for (auto at = tag.find(name + "="); at != kNotFound; at = tag.find(name + "=", at + 1)) {
        // The name must stand alone: a search for "width" passes over "stroke-width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const auto open = at + name.size() + 1;
        // The value ends at the same kind of quote that opened it, single or double.
        const auto close = tag.find(tag[open], open + 1);
        if (close == kNotFound) break;
        std::string value = tag.substr(open + 1, close - open - 1);
        tag.erase(at, close + 1 - at);
        return value;
    }
    return std::nullopt;
}

// Reads up to four numbers set apart by spaces or commas. An absent attribute gives four zeros,
// and so do the places after the last number.
std::array<float, 4> ReadNumbers(std::optional<std::string> attribute) {
    std::string text = attribute.value_or("");
    std::ranges::replace(text, ',', ' ');
    std::array<float, 4> numbers{};
    char* rest = text.data();
    // At something that is no number strtof returns 0 and stays where it is, so "64px" reads as
    // 64, 0, 0, 0.
    for (float& number : numbers) number = std::strtof(rest, &rest);
    return numbers;
}

// The rasteriser takes a gradient's plain fractions for pixels, which flattens it; percentages it reads rightly.
void SpellGradientsInPercent(std::string& body) {
    for (const std::string_view element : {"<linearGradient", "<radialGradient"}) {
        for (auto at = body.find(element); at != kNotFound; at = body.find(element, at + 1)) {
            const auto start = at + element.size();
            const auto length = body.find('>', start) - start;
            std::string tag = body.substr(start, length);
            // Here the numbers are coordinates in the drawing, not fractions, and must stay as
            // they are.
            if (tag.find("userSpaceOnUse") != kNotFound) continue;
            std::string spelt;
            for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
                if (const auto value = TakeAttribute(tag, name)) {
                    // "0.5" becomes 50%, while "50%" stays at 50.
                    const float percent = ReadNumbers(value)[0] * (value->ends_with('%') ? 1.f : 100.f);
                    spelt += fmt::format(" {}=\"{}%\"", name, percent);
                }
            }
            // The text changes only after `at`, so the search can go on from there.
            body.replace(start, length, spelt + tag);
        }
    }
}

}  // namespace

Svg::Svg(std::string_view text) {
    const auto start = text.find("<svg");
    // Without an "<svg" the search starts at npos and finds nothing either, so one check covers
    // both.
    const auto end = text.find('>', start);
    if (end == kNotFound) throw std::runtime_error("no <svg> element");
    _rootAttributes = text.substr(start + 4, end - start - 4);
    _body = text.substr(end + 1);
    SpellGradientsInPercent(_body);

    // Each attribute is removed as it is read, because RasteriseRows writes its own size, view box
    // and aspect ratio and a tag may not hold one twice.
    _viewBox = ReadNumbers(TakeAttribute(_rootAttributes, "viewBox"));
    _slice = ReadNumbers(TakeAttribute(_rootAttributes, "data-slice"));
    _width = ReadNumbers(TakeAttribute(_rootAttributes, "width"))[0];
    _height = ReadNumbers(TakeAttribute(_rootAttributes, "height"))[0];
    TakeAttribute(_rootAttributes, "preserveAspectRatio");
    // Size and view box stand in for each other: a missing width or height comes from the view
    // box, and a missing view box covers the whole size from (0, 0).
    if (_width <= 0) _width = _viewBox[2];
    if (_height <= 0) _height = _viewBox[3];
    if (_width <= 0 || _height <= 0) throw std::runtime_error("the <svg> element has no size");
    if (_viewBox[2] <= 0) _viewBox = {0, 0, _width, _height};
}

Bitmap Svg::Rasterise(int width, int height, int bands) const {
    // Zero or less leaves the number to the size: 512 by 512 gives 2 bands, 1024 by 1024 gives 8,
    // and 2048 by 100 is drawn in one go.
    if (bands <= 0)
        bands = std::max(1, std::min({width * height / kPixelsPerBand, kMostBands, height / kLeastBandRows}));
    if (bands <= 1) return RasteriseRows(width, height, 0, height);
    Bitmap whole(width, height);
    std::atomic<bool> isWhole = true;
    // The function holds references to locals, so Split must not return before the last band is
    // done. Bands write to separate rows, and only the flag is shared between them, hence the
    // atomic.
    Executor::Split(bands, [&](int band) {
        // Multiplying before dividing makes each band end where the next begins: 100 rows in 3
        // bands split at 33 and 66.
        const int top = height * band / bands, bottom = height * (band + 1) / bands;
        const Bitmap rows = RasteriseRows(width, height, top, bottom);
        // Like a drawing that cannot be read, one with a band missing draws nothing.
        if (rows.width != width || rows.height != bottom - top) isWhole = false;
        if (isWhole) std::ranges::copy(rows.pixels, whole.pixels.begin() + static_cast<std::ptrdiff_t>(top) * width);
    });
    return isWhole ? whole : Bitmap();
}

uint64_t Svg::Digest() const {
    // The library's version is part of the digest, since another one may draw the same text
    // differently.
    const SDL_version* library = IMG_Linked_Version();
    const std::string drawing =
        fmt::format("{}.{}.{} {} {} {} {} {} {}|{}|", library->major, library->minor, library->patch, _width, _height,
                    _viewBox[0], _viewBox[1], _viewBox[2], _viewBox[3], _rootAttributes);
    return PictureStore::Digest(_body, PictureStore::Digest(drawing));
}

Bitmap Svg::RasteriseRows(int width, int height, int top, int bottom) const {
    // Stretched to whole pixels, so that a drawing which fills its frame has no faint last row.
    const double unitsPerRow = static_cast<double>(_viewBox[3]) / height;
    // With a view box 64 high drawn on 128 rows, a row is 0.5 units, so the band from row 64 to
    // 128 starts 32 units down and is 32 high. The closing tag is already at the end of the body.
    const std::string text =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{})", width,
                    bottom - top, _viewBox[0], _viewBox[1] + unitsPerRow * top, _viewBox[2],
                    unitsPerRow * (bottom - top), _rootAttributes, _body);
    // The stream reads `text` in place, so the string must outlive the loading. IMG_LoadSVG_RW
    // does not close the stream, which is why that is done here.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    Bitmap bitmap = Bitmap::Take(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return bitmap;
}

}  // namespace Platform

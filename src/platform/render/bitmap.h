// A picture in main memory: what is decoded from a file, or read back after
// drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace Platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // top row first; colours are not multiplied by alpha

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // PNG or JPEG; nothing for any other or damaged data.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    // Copies the surface and frees it. A null surface gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;
    // Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Bitmap&) const = default;
};

}  // namespace Platform

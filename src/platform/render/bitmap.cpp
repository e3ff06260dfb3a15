/*
 * Moves pictures between encoded bytes and rows of RGBA pixels, with SDL surfaces as the step
 * between. Decode picks a loader by the content of the data and lets Take turn its surface into a
 * bitmap. Both encoders go through Encode, which writes to memory, and SavePng puts that result in
 * a file. Decoding reports failure as an empty value, while encoding and saving throw.
 */
#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Runs an encoder over the bitmap and returns what it wrote.
template <class Encoder>
std::string Encode(const Bitmap& bitmap, Encoder encoder) {
    // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                          bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    // Neither format can grow a picture by this much.
    std::string bytes(bitmap.pixels.size() * 8 + 8192, '\0');
    StreamPtr stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (bitmap.IsEmpty() || !surface || !stream || encoder(surface.get(), stream.get()) != 0) {
        throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
    }
    // The stream's position after encoding is the number of bytes written; the rest of the buffer
    // is cut off.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    StreamPtr stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) return std::nullopt;
    Bitmap bitmap;
    // The type checks put the stream back where it was, so the next check and the loader start at
    // the first byte.
    if (IMG_isPNG(stream.get())) {
        bitmap = Take(IMG_LoadPNG_RW(stream.get()));
    } else if (IMG_isJPG(stream.get())) {
        bitmap = Take(IMG_LoadJPG_RW(stream.get()));
    }
    if (bitmap.IsEmpty()) return std::nullopt;
    return bitmap;
}

Bitmap Bitmap::Take(SDL_Surface* surface) {
    if (!surface) return {};
    // Owned from here on, so that the surface is freed on the early return too.
    SurfacePtr source(surface, SDL_FreeSurface);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Row by row, because a surface may pad its rows: 3 pixels take 12 bytes, but the pitch
        // may be 16.
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch,
                    bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // The 0 leaves the stream open: Encode still asks for its position and closes it itself.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

void Bitmap::SavePng(const std::string& path) const {
    // Encoded before the file is opened, since opening empties it: a picture that cannot be
    // encoded leaves an older file as it was.
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Flushing brings a failed write to light here, where the destructor would swallow it. A file
    // that never opened fails here as well.
    if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}

}  // namespace Platform

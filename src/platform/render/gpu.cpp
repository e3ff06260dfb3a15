#include "platform/render/gpu.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

constexpr int kPageSide = Gpu::kLargestPictureSide + 2;
// In a window, the first page holds what the first frames show: the loading screen's take 1,328 rows at 1080 x 1920.
// A lower one is made sooner, since a software driver clears a page's memory before it can be used, some 40 ms for a
// full one. Being as wide, it is filled as the top of a full one would be. A hidden window's first frame is not
// watched, and its atlas is the same all along.
constexpr int kFirstPageEighths = 3;
// A larger picture would crowd a page, and gets a texture of its own.
constexpr int kLargestPackedArea = 640 * 640;
constexpr int kShelfStep = 16;
constexpr std::size_t kBudgetPixels = std::size_t{80} << 20;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Repeats the edge once all round, so that filtering never reaches a neighbour in the atlas.
Bitmap Pad(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* from = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        Pixel* to = &padded.At(0, y);
        std::copy_n(from, bitmap.width, to + 1);
        to[0] = from[0];
        to[bitmap.width + 1] = from[bitmap.width - 1];
    }
    return padded;
}

void MakeGrey(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    }
}

void Premultiply(Bitmap& bitmap) {
    Pixel* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (Pixel* pixel = bitmap.pixels.data(); pixel != end; ++pixel) {
        if (pixel->a == 255) continue;
        pixel->r = static_cast<std::uint8_t>(pixel->r * pixel->a / 255);
        pixel->g = static_cast<std::uint8_t>(pixel->g * pixel->a / 255);
        pixel->b = static_cast<std::uint8_t>(pixel->b * pixel->a / 255);
    }
}

}  // namespace

void Gpu::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Gpu::Gpu(SDL_Window* window, bool waitForDisplay) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    _renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!_renderer) Fail("Cannot start OpenGL");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    _pageSide = info.max_texture_width > 0 ? std::min(kPageSide, info.max_texture_width) : kPageSide;
    _firstPageHeight = waitForDisplay ? _pageSide * kFirstPageEighths / 8 : _pageSide;
}

Gpu::~Gpu() {
    _textures.clear();
    _target.reset();
    SDL_DestroyRenderer(_renderer);
}

SDL_Texture* Gpu::AddTexture(int width, int height) {
    TexturePtr texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture || SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend()) != 0) Fail("Cannot make a texture");
    _texturePixels += static_cast<std::size_t>(width) * height;
    return _textures.emplace_back(std::move(texture)).get();
}

Gpu::Shelf& Gpu::FindShelf(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.usedWidth + width <= _pageSide)
            return shelf;
    }
    if (!_shelves.empty()) {
        const Shelf& last = _shelves.back();
        const int top = last.top + last.height;
        if (top + height <= last.pageHeight)
            return _shelves.emplace_back(Shelf{last.page, last.pageHeight, top, height, 0});
        if (last.page == _firstPage) {
            GrowFirstPage();
            return FindShelf(width, height);
        }
    }
    const int pageHeight = std::exchange(_hasMadePage, true) ? _pageSide : _firstPageHeight;
    SDL_Texture* page = AddTexture(_pageSide, pageHeight);
    if (pageHeight < _pageSide) _firstPage = page;
    return _shelves.emplace_back(Shelf{page, pageHeight, 0, std::min(pageHeight, height), 0});
}

void Gpu::GrowFirstPage() {
    // What has been drawn from the small page so far is drawn before it goes.
    Flush();
    _batchTexture = nullptr;
    SDL_Texture* grown = AddTexture(_pageSide, _pageSide);
    for (const auto& [place, padded] : _firstPagePictures) {
        const SDL_Rect rect{place.x, place.y, place.width, place.height};
        SDL_UpdateTexture(grown, &rect, padded.pixels.data(), padded.width * 4);
    }
    for (Shelf& shelf : _shelves) {
        if (shelf.page != _firstPage) continue;
        shelf.page = grown;
        shelf.pageHeight = _pageSide;
    }
    _move = PageMove{_firstPage, grown, static_cast<float>(_firstPageHeight) / _pageSide};
    _texturePixels -= static_cast<std::size_t>(_pageSide) * _firstPageHeight;
    std::erase_if(_textures, [this](const TexturePtr& texture) { return texture.get() == _firstPage; });
    _firstPage = nullptr;
    _firstPagePictures.clear();
}

DevicePicture Gpu::Prepare(const Bitmap& bitmap, bool grey) {
    if (bitmap.IsEmpty()) return {};
    DevicePicture picture{Pad(bitmap)};
    if (grey) MakeGrey(picture.padded);
    Premultiply(picture.padded);
    return picture;
}

TextureRegion Gpu::Upload(const DevicePicture& picture) {
    const Bitmap& padded = picture.padded;
    if (padded.IsEmpty()) return {};
    SDL_Rect place{0, 0, padded.width, padded.height};
    SDL_Texture* texture = nullptr;
    auto width = static_cast<float>(place.w), height = static_cast<float>(place.h);
    if (place.w * place.h > kLargestPackedArea || std::max(place.w, place.h) > _pageSide / 4) {
        texture = AddTexture(place.w, place.h);
    } else {
        Shelf& shelf = FindShelf(place.w, place.h);
        place.x = shelf.usedWidth;
        place.y = shelf.top;
        shelf.usedWidth += place.w;
        texture = shelf.page;
        width = static_cast<float>(_pageSide);
        height = static_cast<float>(shelf.pageHeight);
    }
    SDL_UpdateTexture(texture, &place, padded.pixels.data(), padded.width * 4);
    if (texture == _firstPage) _firstPagePictures.push_back({{place.x, place.y, place.w, place.h}, padded});
    return {texture, (place.x + 1) / width, (place.y + 1) / height, (padded.width - 2) / width,
            (padded.height - 2) / height};
}

bool Gpu::IsOverBudget() const {
    // A low first page counts as the full one it grows into, so that when the pictures are forgotten does not depend on
    // how soon it fills.
    const std::size_t growth = _firstPage ? static_cast<std::size_t>(_pageSide) * (_pageSide - _firstPageHeight) : 0;
    return _texturePixels + growth > kBudgetPixels;
}

void Gpu::ForgetPictures() {
    Flush();
    _shelves.clear();
    _textures.clear();
    _texturePixels = 0;
    _firstPage = nullptr;
    _firstPagePictures.clear();
    _move.reset();
}

void Gpu::Begin(SDL_Texture* target, Pixel background) {
    _vertices.clear();
    _indices.clear();
    _clip.reset();
    _drawCalls = 0;
    SDL_SetRenderTarget(_renderer, target);
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(_renderer);
}

void Gpu::BeginWindow(Pixel background, PixelRect viewport) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // Bars of black beside the game where the window is not of its shape.
    const bool isFilled = viewport == PixelRect{0, 0, width, height};
    Begin(nullptr, isFilled ? Pixel{background.r, background.g, background.b, 255} : Pixel{0, 0, 0, 255});
    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetViewport(_renderer, &area);
    if (isFilled) return;
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(_renderer, nullptr);
}

void Gpu::BeginTexture(Pixel background, int width, int height) {
    if (!_target || width != _targetWidth || height != _targetHeight) {
        _target.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!_target) Fail("Cannot make a texture to draw to");
        _targetWidth = width;
        _targetHeight = height;
    }
    Begin(_target.get(), background);
}

void Gpu::SetClip(const std::optional<PixelRect>& clip) {
    if (clip == _clip) return;
    Flush();
    _clip = clip;
    const SDL_Rect area = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
    SDL_RenderSetClipRect(_renderer, clip ? &area : nullptr);
}

void Gpu::Add(SDL_Texture* texture, std::span<const GpuVertex> corners) {
    if (!texture) return;
    if (texture != _batchTexture) Flush();
    _batchTexture = texture;
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    for (int corner = 2; corner < static_cast<int>(corners.size()); ++corner) {
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
}

void Gpu::Flush() {
    if (_indices.empty()) return;
    constexpr int kStride = sizeof(GpuVertex);
    const GpuVertex& first = _vertices.front();
    SDL_RenderGeometryRaw(_renderer, _batchTexture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.u, kStride, static_cast<int>(_vertices.size()), _indices.data(),
                          static_cast<int>(_indices.size()), sizeof(int));
    _vertices.clear();
    _indices.clear();
    ++_drawCalls;
}

Bitmap Gpu::ReadTexture() {
    Flush();
    Bitmap bitmap(_targetWidth, _targetHeight);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0) {
        Fail("Cannot read the picture back");
    }
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.a));
        }
    }
    return bitmap;
}

void Gpu::Present() {
    Flush();
    if (SDL_GetRenderTarget(_renderer)) {
        // Waits, as showing a window's frame does, until the device has drawn it all. Otherwise that wait would fall
        // to whatever next changes a texture, most often a picture handed over in the next frame.
        Pixel pixel;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    } else {
        SDL_RenderPresent(_renderer);
    }
}

}  // namespace Platform

// The drawing device: textures, the atlas that pictures and glyphs share, and
// the batching of triangles. Only the renderer uses it. Here pixels count from
// the top left, and colours are multiplied by their alpha.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

struct GpuVertex {
    float x = 0, y = 0;
    Pixel color;
    float u = 0, v = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Where an uploaded picture lies. Valid until the device's next
// `ForgetPictures`.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    float left = 0, top = 0, width = 0, height = 0;  // as fractions of the texture
};

// A picture made ready for the device: its edge repeated once all round and its colours multiplied by their alpha.
// Making one takes no device, so that workers can make them.
struct DevicePicture {
    Bitmap padded;
};

// Where the pictures on one texture have gone: each to the same place on another, which is taller by `heightScale`.
struct PageMove {
    SDL_Texture* from = nullptr;
    SDL_Texture* to = nullptr;
    float heightScale = 1;
};

class Gpu final {
public:
    // Throws when the window cannot be drawn to. One that waits for the display is shown.
    Gpu(SDL_Window* window, bool waitForDisplay);
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    // The most that MaxPictureSide can be, taken for a device that is still to come.
    static constexpr int kLargestPictureSide = 4094;
    int MaxPictureSide() const { return _pageSide - 2; }
    static DevicePicture Prepare(const Bitmap& bitmap, bool grey = false);
    TextureRegion Upload(const DevicePicture& picture);
    TextureRegion Upload(const Bitmap& bitmap, bool grey = false) { return Upload(Prepare(bitmap, grey)); }
    // After an upload, the move of the pictures on the first page of the atlas, if that had filled up: it is lower
    // than the rest, so that the first frame waits less for it, and then grows into a full page that keeps them all.
    std::optional<PageMove> TakeMove() { return std::exchange(_move, std::nullopt); }
    bool IsOverBudget() const;
    // Of the textures that hold pictures.
    std::size_t TexturePixels() const { return _texturePixels; }
    void ForgetPictures();

    void BeginWindow(Pixel background, PixelRect viewport);
    void BeginTexture(Pixel background, int width, int height);
    void SetClip(const std::optional<PixelRect>& clip);
    // A convex polygon.
    void Add(SDL_Texture* texture, std::span<const GpuVertex> corners);
    void Flush();
    Bitmap ReadTexture();
    void Present();

    // Since the last `Begin...`.
    int DrawCalls() const { return _drawCalls; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

    struct Shelf {
        SDL_Texture* page;
        int pageHeight;
        int top, height, usedWidth;
    };

    SDL_Texture* AddTexture(int width, int height);
    Shelf& FindShelf(int width, int height);
    void GrowFirstPage();
    void Begin(SDL_Texture* target, Pixel background);

    SDL_Renderer* _renderer = nullptr;
    int _pageSide = 0;
    int _firstPageHeight = 0;
    std::vector<TexturePtr> _textures;
    std::size_t _texturePixels = 0;
    std::vector<Shelf> _shelves;
    bool _hasMadePage = false;
    // While it is low, the first page, and a copy of each picture on it: a copy of the whole page would have to be
    // cleared first, some 25 MB, on the way to the first frame.
    struct FirstPagePicture {
        PixelRect place;
        Bitmap padded;
    };
    SDL_Texture* _firstPage = nullptr;
    std::vector<FirstPagePicture> _firstPagePictures;
    std::optional<PageMove> _move;

    TexturePtr _target;
    int _targetWidth = 0, _targetHeight = 0;
    std::optional<PixelRect> _clip;
    SDL_Texture* _batchTexture = nullptr;
    std::vector<GpuVertex> _vertices;
    std::vector<int> _indices;
    int _drawCalls = 0;
};

}  // namespace Platform

// The service behind Window and Renderer: the window, real or hidden, and the device that draws to it.
#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "platform/render/picture_cache.h"
#include "platform/runtime/object.h"

namespace Platform {

class Display final : public Object {
public:
    Display() = default;
    ~Display() override;

    // See Window::Open.
    void OpenWindow(const std::string& title, std::string_view icon);
    bool HasWindow() const { return _shown; }
    // From OpenWindow until the window has opened.
    bool IsOpening() const { return _opening.has_value(); }
    // Opens the window now, if it is still to open. Throws what opening it threw, now or before.
    void FinishOpening();
    // Where in the window the game is drawn.
    const PixelRect& Viewport() const { return _viewport; }
    Vec2 ToScreen(Vec2 windowPoint) const;

    // Without a window, the first call makes a hidden one.
    Gpu& GetGpu();
    // Null until something has been drawn.
    const Gpu* FindGpu() const { return _gpu.get(); }
    PictureCache& Pictures();
    // Touches no device: a cache that is still to come has nothing to forget.
    void ForgetUnusedPictures() {
        if (_pictures) _pictures->ForgetAtNextTrim();
    }
    // Also while the window is opening, when the cache has no device yet.
    PictureCache& PicturesAhead() { return _pictures ? *_pictures : Pictures(); }

private:
    void StartVideo();
    void Attach(SDL_Window* window, bool waitForDisplay);
    void FollowWindowSize();
    void Fit(Vec2i points, Vec2i pixels);

    struct Opening {
        std::string title;
        std::string icon;
        Vec2i size;
    };

    bool _videoStarted = false;
    bool _shown = false;
    std::optional<Opening> _opening;
    std::exception_ptr _openingFailure;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Gpu> _gpu;
    std::unique_ptr<PictureCache> _pictures;
    PixelRect _viewport;
    float _pixelsPerPoint = 1;
};

}  // namespace Platform

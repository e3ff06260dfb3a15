// The service behind Window and Renderer: the window, real or hidden, and the device that draws to it.
#pragma once

#include <memory>

#include "platform/render/picture_cache.h"
#include "platform/runtime/object.h"

namespace Platform {

class Display final : public Object {
public:
    Display() = default;
    ~Display() override;

    void OpenWindow(const std::string& title, std::string_view icon);
    bool HasWindow() const { return _shown; }
    // Where in the window the game is drawn.
    const PixelRect& Viewport() const { return _viewport; }
    Vec2 ToScreen(Vec2 windowPoint) const;

    // Without a window, the first call makes a hidden one.
    Gpu& GetGpu();
    // Null until something has been drawn.
    const Gpu* FindGpu() const { return _gpu.get(); }
    PictureCache& Pictures();

private:
    void StartVideo();
    void Attach(SDL_Window* window, bool waitForDisplay);
    void FollowWindowSize();

    bool _videoStarted = false;
    bool _shown = false;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Gpu> _gpu;
    std::unique_ptr<PictureCache> _pictures;
    PixelRect _viewport;
    float _pixelsPerPoint = 1;
};

}  // namespace Platform

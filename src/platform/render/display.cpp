/*
 * Opens the game's window in two steps and keeps the portrait part of it that is drawn to.
 * OpenWindow checks for a desktop, picks a size and sets up a picture cache without a device, so
 * that the first frame can be laid out; FinishOpening, called directly or by the first need for
 * the device, creates the real window and hands the cache its device. From then on the window's
 * size is read in every input phase. A program that opens no window gets a hidden one from GetGpu.
 */
#include "platform/render/display.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/render/picture_store.h"
#include "platform/render/renderer.h"
#include "platform/render/svg.h"
#include "platform/render/window.h"
#include "platform/runtime/log.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/screen.h"

namespace Platform {
namespace {

constexpr float kWidestAspect = 3.f / 4;
constexpr float kNarrowestAspect = 9.f / 21;
// Leaves room for the title bar.
constexpr float kMostOfDesktop = 0.92f;
constexpr Vec2i kSmallestWindow{216, 384};
constexpr int kIconSide = 128;

// A window without one shows the desktop's blank program icon; a damaged drawing is no reason not to play.
void SetIcon(SDL_Window* window, std::string_view name) {
    if (name.empty()) return;
    try {
        Bitmap picture = Svg(Resources::Read(name)).Rasterise(kIconSide, kIconSide);
        // The surface borrows the bitmap's pixels, so the bitmap has to outlive it.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height,
                                                                  32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) throw std::runtime_error(SDL_GetError());
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    } catch (const std::exception& error) {
        Log::Warning(std::string("The window has no icon: ") + error.what());
    }
}

}  // namespace

Display::~Display() {
    // The reverse of the order they were made in: the pictures live on the device, and the device
    // draws to the window.
    _pictures.reset();
    _gpu.reset();
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::StartVideo() {
    if (_videoStarted) return;
    // The main loop answers signals itself, so that it can pause first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("No display: ") + SDL_GetError());
    _videoStarted = true;
}

void Display::Attach(SDL_Window* window, bool waitForDisplay) {
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    if (_window) SDL_DestroyWindow(_window);
    // Kept before the device is made, so that the destructor still destroys the window if that
    // throws.
    _window = window;
    _gpu = std::make_unique<Gpu>(window, waitForDisplay);
    if (_pictures) {
        // A cache that was filled ahead of the device keeps its contents.
        _pictures->Attach(*_gpu);
    } else {
        _pictures = std::make_unique<PictureCache>(_gpu.get());
    }
}

void Display::OpenWindow(const std::string& title, std::string_view icon) {
    if (_gpu || _shown) throw std::logic_error("The window must be opened once, before anything is drawn");
    // Probing for a desktop that is not there prints the probes' own complaints, so say it once, first.
    const auto isSet = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    // A video driver chosen by hand needs no desktop, so it skips this check.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        throw std::runtime_error("No display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    StartVideo();
    // With no desktop the library quietly falls back to drawing nowhere.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("No display to open a window on");
    }
    Vec2 size = Window::PortraitPart(Runtime::Options().screenSize);
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Only ever shrinks: 1080 by 1920 on a desktop with 1920 by 1040 usable is scaled by 0.92
        // * 1040 / 1920, about 0.498, to some 538 by 957.
        size *= std::min({1.f, kMostOfDesktop * desktop.h / size.y, desktop.w / size.x});
    }
    _opening = Opening{title, std::string(icon), Vec2i(size)};
    _pictures = std::make_unique<PictureCache>();
    if (!Runtime::Options().profile.empty()) _pictures->StoreAheadIn(std::string(PictureStore::kFile));
    _shown = true;
    // The first frame is laid out before the window opens, as though each of its points were a pixel.
    Fit(_opening->size, _opening->size);
    Runtime::OnPhase(Phase::Input, Bind(&Display::FollowWindowSize));
}

void Display::FinishOpening() {
    if (_openingFailure) std::rethrow_exception(_openingFailure);
    if (!_opening) return;
    const Opening opening = *std::exchange(_opening, std::nullopt);
    try {
        Attach(SDL_CreateWindow(opening.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opening.size.x,
                                opening.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               true);
        SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
        SetIcon(_window, opening.icon);
        // Replaces the guess of one pixel to a point, which is wrong on a dense display.
        FollowWindowSize();
    } catch (...) {
        // Kept so that each later call throws it again, and GetGpu does not fall back to a hidden
        // window.
        _openingFailure = std::current_exception();
        // Nothing is left drawing ahead.
        _pictures.reset();
        throw;
    }
}

void Display::FollowWindowSize() {
    if (!_window) return;
    Vec2i points(0), pixels(0);
    SDL_GetWindowSize(_window, &points.x, &points.y);
    SDL_GetWindowSizeInPixels(_window, &pixels.x, &pixels.y);
    Fit(points, pixels);
}

void Display::Fit(Vec2i points, Vec2i pixels) {
    if (points.x <= 0 || pixels.x <= 0 || pixels.y <= 0) return;
    _pixelsPerPoint = static_cast<float>(pixels.x) / points.x;
    const Vec2i size = Window::PortraitPart(pixels);
    // Centres the portrait part: 1600 by 1000 pixels give a part of 750 by 1000, at x = 425.
    _viewport = {(pixels.x - size.x) / 2, (pixels.y - size.y) / 2, size.x, size.y};
    if (size != Screen::Size()) Screen::Resize(size);
}

Vec2 Display::ToScreen(Vec2 windowPoint) const {
    // Window points count down from the top left, screen pixels up from the bottom left. With 2
    // pixels to a point and a viewport 1000 high at (100, 0), the point (80, 30) becomes (60,
    // 940).
    const Vec2 fromTopLeft = windowPoint * _pixelsPerPoint - Vec2(_viewport.x, _viewport.y);
    return {fromTopLeft.x, Screen::Height() - fromTopLeft.y};
}

Gpu& Display::GetGpu() {
    if (!_gpu && _shown) FinishOpening();
    if (!_gpu) {
        // Has to precede StartVideo, because the driver is chosen when video starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        StartVideo();
        Attach(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), false);
    }
    return *_gpu;
}

PictureCache& Display::Pictures() {
    GetGpu();
    return *_pictures;
}

void Window::Open(const std::string& title, std::string_view icon) {
    Runtime::Get<Display>().OpenWindow(title, icon);
    Renderer::SetDrawEveryFrame(true);
}

void Window::FinishOpening() {
    Runtime::Get<Display>().FinishOpening();
}

bool Window::IsOpen() {
    return Runtime::Get<Display>().HasWindow();
}

Vec2 Window::ToScreen(Vec2 windowPoint) {
    return Runtime::Get<Display>().ToScreen(windowPoint);
}

Vec2i Window::PortraitPart(Vec2i pixels) {
    // Too wide a window loses width, too tall a one height: 1000 by 1000 gives 750 by 1000, and
    // 400 by 1200 gives 400 by 933.
    const int width = std::min(pixels.x, RoundToInt(pixels.y * kWidestAspect));
    return {width, std::min(pixels.y, RoundToInt(width / kNarrowestAspect))};
}

}  // namespace Platform

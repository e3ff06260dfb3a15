#include "platform/render/renderer.h"

#include <chrono>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/soft_mask.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/screen.h"

namespace Platform {
namespace {

Pixel ToPixel(Color color) {
    const auto byte = [&](float value) { return static_cast<uint8_t>(Clamp01(value * color.a) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Pixel MainBackground() {
    return ToPixel(Camera::Main() ? Camera::Main()->Background() : Camera::kDefaultBackground);
}

class FrameRenderer final : public Object {
public:
    FrameRenderer() { Runtime::OnPhase(Phase::Draw, Bind(&FrameRenderer::DrawFrame)); }

    // A capture is whole; frames drawn one after another may leave out, for a frame or two, what grows into view.
    void DrawScreenToTexture(Vec2i pixels, bool late = false) {
        Begin().BeginTexture(MainBackground(), pixels.x, pixels.y);
        const Affine resize = Affine::From(Vec2(0), 0, Vec2(pixels) / Vec2(Screen::Size()));
        Draw(pixels, resize * Camera::MainView(), resize, late);
    }

    void DrawWorldToTexture(const Affine& view, Vec2i pixels, Color background) {
        Begin().BeginTexture(ToPixel(background), pixels.x, pixels.y);
        Draw(pixels, view, std::nullopt);
    }

    Gpu& GetGpu() { return _display.GetGpu(); }

    bool drawEveryFrame = false;
    Color worldLight;
    bool isWorldLit = true;
    int drawCalls = 0;
    double driverSeconds = 0;

private:
    void DrawFrame() {
        if (!drawEveryFrame) return;
        if (_display.IsOpening()) OpenWindow();
        if (_display.HasWindow()) {
            Begin().BeginWindow(MainBackground(), _display.Viewport());
            Draw(Screen::Size(), Camera::MainView(), Affine(), true);
        } else {
            DrawScreenToTexture(Screen::Size(), true);
        }
        // Only a measurement: nothing in the game depends on it.
        const auto start = std::chrono::steady_clock::now();
        GetGpu().Present();
        driverSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Opening a window takes a while, and meanwhile workers draw the pictures that the first frame shows.
    void OpenWindow() {
        PictureCache& pictures = _display.PicturesAhead();
        pictures.Gather();
        Paint(BuildDrawList(), Screen::Size(), Camera::MainView(), Affine(), nullptr, pictures);
        pictures.MakeAhead();
        _display.FinishOpening();
    }

    Gpu& Begin() {
        _display.Pictures().Trim();
        return GetGpu();
    }

    // The views lead to the picture's pixels, y up. Without a screen view the screen canvases are left out.
    void Draw(Vec2i pixels, const Affine& worldView, const std::optional<Affine>& screenView, bool late = false) {
        const std::vector<DrawItem> items = BuildDrawList();
        // The pictures that the frame lacks are drawn first, all at once, and go to the device before the first
        // triangle does: a software driver that is told to change a texture waits until all the drawing queued from
        // it is done, once for each picture.
        PictureCache& pictures = _display.Pictures();
        pictures.Gather();
        Paint(items, pixels, worldView, screenView, nullptr, pictures);
        pictures.Make(late);
        Paint(items, pixels, worldView, screenView, &GetGpu(), pictures);
        GetGpu().Flush();
        drawCalls = GetGpu().DrawCalls();
    }

    // Without a device, only asks for the pictures.
    void Paint(const std::vector<DrawItem>& items, Vec2i pixels, const Affine& worldView,
               const std::optional<Affine>& screenView, Gpu* gpu, PictureCache& pictures) {
        const Affine flip = Affine::From(Vec2(0, pixels.y), 0, {1, -1});
        const Affine fromWorld = flip * worldView, fromScreen = flip * screenView.value_or(Affine());
        const Rect whole{Vec2(0), Vec2(pixels)};
        for (const DrawItem& item : items) {
            if (item.onScreen && !screenView) break;
            DrawOne(item, item.onScreen ? fromScreen : fromWorld, whole, gpu, pictures);
        }
    }

    void DrawOne(const DrawItem& item, const Affine& view, Rect visible, Gpu* gpu, PictureCache& pictures) {
        if (item.alpha <= 0) return;
        std::optional<PixelRect> clip;
        if (item.clip) {
            visible = visible.Intersection(view.Apply(*item.clip));
            const Vec2i corner = glm::round(visible.min), size = Vec2i(glm::round(visible.max)) - corner;
            if (size.x <= 0 || size.y <= 0) return;
            clip = PixelRect{corner.x, corner.y, size.x, size.y};
        }
        if (gpu) gpu->SetClip(clip);
        Drawable& drawable = *item.drawable;
        const Color light = isWorldLit && drawable.IsLit() && !item.onCanvas ? worldLight : Color::White();
        Painter painter(gpu, pictures,
                        {view * drawable.GetNode().LocalToWorld(), visible, light.WithAlpha(item.alpha), item.grey,
                         item.onCanvas, !gpu, item.pictureEnlargement});
        if (SoftMask* mask = SoftMask::Of(drawable.GetNode())) painter.SetMask(*mask);
        Guard([&] { drawable.Paint(painter); });
    }

    Display& _display = Runtime::Get<Display>();
};

FrameRenderer& Frames() {
    return Runtime::Get<FrameRenderer>();
}

}  // namespace

void Renderer::SetDrawEveryFrame(bool draw) {
    Frames().drawEveryFrame = draw;
}

bool Renderer::IsDrawingEveryFrame() {
    return Frames().drawEveryFrame;
}

Bitmap Renderer::Capture() {
    return Capture(Screen::Size());
}

Bitmap Renderer::Capture(Vec2i pixels) {
    Frames().DrawScreenToTexture(pixels);
    return Frames().GetGpu().ReadTexture();
}

Bitmap Renderer::CaptureWorld(const Affine& view, Vec2i pixels, Color background) {
    Frames().DrawWorldToTexture(view, pixels, background);
    return Frames().GetGpu().ReadTexture();
}

int Renderer::DrawCalls() {
    return Frames().drawCalls;
}

double Renderer::DriverSeconds() {
    return Frames().driverSeconds;
}

double Renderer::TextureMegabytes() {
    const Gpu* gpu = Runtime::Get<Display>().FindGpu();
    return gpu ? static_cast<double>(gpu->TexturePixels()) * sizeof(Pixel) / (1 << 20) : 0;
}

void Renderer::UnloadUnusedPictures() {
    Runtime::Get<Display>().ForgetUnusedPictures();
}

Color Renderer::WorldLight() {
    return Frames().worldLight;
}

void Renderer::SetWorldLight(Color light) {
    Frames().worldLight = light;
}

void Renderer::SetWorldLightEnabled(bool enabled) {
    Frames().isWorldLit = enabled;
}

}  // namespace Platform

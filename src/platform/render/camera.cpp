/*
 * Keeps a list of the enabled cameras meant for the screen, the last of which is the main one, and
 * works out the mapping between world and pixels. Every mapping comes from ViewOf, so drawing,
 * captures and point conversions agree.
 */
#include "platform/render/camera.h"

#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/screen.h"
#include "platform/scene/properties.h"

namespace Platform {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

// The size is half the visible height: with size 9.6 and 1920 pixels of height, a unit takes 1920
// / 19.2 = 100 pixels. The centre lands in the middle of the picture.
Affine ViewOf(Vec2 center, float size, Vec2i pixels) {
    const float scale = pixels.y / (2 * size);
    return {{scale, 0}, {0, scale}, Vec2(pixels) / 2.f - center * scale};
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Runtime::Get<EnabledCameras>().list;
    return cameras.empty() ? nullptr : cameras.back().Get();
}

Affine Camera::MainView() {
    return Main() ? Main()->View(Screen::Size()) : ViewOf(Vec2(0), kDefaultSize, Screen::Size());
}

void Camera::Load(const Json& properties) {
    ReadProperty(properties, "size", _size);
    ReadProperty(properties, "background", _background);
    ReadProperty(properties, "main", _showsOnScreen);
}

void Camera::OnEnable() {
    if (_showsOnScreen) Runtime::Get<EnabledCameras>().list.emplace_back(this);
}

void Camera::OnDisable() {
    // Also drops entries whose camera is gone. The main camera is then the one enabled before, if
    // any is left.
    std::erase_if(Runtime::Get<EnabledCameras>().list,
                  [this](const Ref<Camera>& other) { return !other || other == this; });
}

Affine Camera::View(Vec2i pixels) const {
    return ViewOf(GetNode().Position(), _size, pixels);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return View(Screen::Size()).Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return View(Screen::Size()).Inverse().Apply(screen);
}

Rect Camera::WorldRect() const {
    // The height is twice the size and the width follows the screen's shape: size 9.6 at an aspect
    // of 0.5 sees 9.6 by 19.2 units.
    return Rect::Around(GetNode().Position(), Vec2(Screen::Aspect(), 1) * (2 * _size));
}

Bitmap Camera::Capture(Vec2i pixels) const {
    Bitmap picture = Renderer::CaptureWorld(View(pixels), pixels, _background);
    for (Component* component : GetNode().Components()) {
        auto* effect = dynamic_cast<CameraImageEffect*>(component);
        if (!effect || !effect->IsEnabled()) continue;
        Bitmap destination(picture.width, picture.height);
        effect->OnRenderImage(picture, destination);
        // The output of one effect is the input of the next.
        picture = std::move(destination);
    }
    return picture;
}

REGISTER_COMPONENT(Camera);

}  // namespace Platform

// An orthographic view of the world, centred on its node. Screen points are
// pixels from the bottom left.
#pragma once

#include "platform/scene/component.h"

namespace Platform {

struct Bitmap;

// Reworks each picture that the camera on its node takes, in the order of the node's components.
class CameraImageEffect : public Component {
public:
    virtual void OnRenderImage(const Bitmap& source, Bitmap& destination) = 0;
};

class Camera final : public Component {
public:
    // With no camera the world is seen from the origin at this size: one sprite
    // pixel for one canvas unit.
    static constexpr float kDefaultSize = 9.6f;
    static constexpr Color kDefaultBackground{0.36f, 0.75f, 0.82f, 1};

    // The one that the screen shows: of the enabled cameras, the last to be
    // enabled. Null when there is none.
    static Camera* Main();
    // From the world to the screen through the main camera, or through the
    // default view.
    static Affine MainView();

    // Half of the height it sees, in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // What the screen shows of the world.
    Rect WorldRect() const;
    // From the world to a picture of that many pixels.
    Affine View(Vec2i pixels) const;

    // Draws the world, without the screen canvases, into a picture, through the
    // image effects of its node. The camera need not be enabled.
    Bitmap Capture(Vec2i pixels) const;

private:
    void Load(const Json& properties) override;
    void OnEnable() override;
    void OnDisable() override;

    float _size = kDefaultSize;
    Color _background = kDefaultBackground;
    bool _showsOnScreen = true;
};

}  // namespace Platform

// Small components that only templates name: they place or turn their node, and have no methods to call.
#include "platform/runtime/clock.h"
#include "platform/runtime/screen.h"
#include "platform/scene/component.h"
#include "platform/scene/properties.h"

namespace Platform {
namespace {

// Fills the part of a full-screen parent that no notch or system bar covers.
class SafeAreaBox final : public Component {
    void Awake() override {
        Fit();
        Screen::OnResized().Subscribe(Bind(&SafeAreaBox::Fit));
    }

    void Fit() {
        const Rect safe = Screen::SafeArea();
        GetNode().SetAnchors(safe.min / Vec2(Screen::Size()), safe.max / Vec2(Screen::Size()));
        GetNode().SetOffsets(Vec2(0), Vec2(0));
    }
};

// Scales its node down until its box fits in its parent's: for what is wider than a narrow phone.
class ScaleToFit final : public Component {
    void Load(const Json& properties) override { ReadProperty(properties, "margin", _margin); }
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

    void Fit() {
        const Node* parent = GetNode().Parent();
        if (!parent || parent->LocalRect().IsEmpty()) return;
        const Vec2 room = (parent->Size() - 2.f * _margin) / glm::max(GetNode().Size(), 1.f);
        GetNode().SetLocalScale(Clamp01(std::min(room.x, room.y)));
    }

    Vec2 _margin{0};
};

// Scales its node up until a picture of the given size, drawn around the node's origin, covers its parent's box
// without a gap: for a picture made for a 9:16 screen that must fill a taller or a wider one. With a `keep` size, no
// further than leaves that much of the picture's middle whole on the screen, where the people of a scene stand: a
// taller screen than 9:16 then shows the picture as wide as 9:16 does, with bands of what lies behind above and below.
class ScaleToCover final : public Component {
    void Load(const Json& properties) override {
        ReadProperty(properties, "size", _size);
        ReadProperty(properties, "keep", _keep);
    }
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

    void Fit() {
        const Node* parent = GetNode().Parent();
        if (!parent || parent->LocalRect().IsEmpty()) return;
        const Vec2 room = parent->Size() / glm::max(_size, 1.f);
        float scale = std::max({1.f, room.x, room.y});
        if (_keep.x > 0 && _keep.y > 0) {
            const Vec2 most = parent->Size() / _keep;
            scale = std::max(1.f, std::min({scale, most.x, most.y}));
        }
        GetNode().SetLocalScale(scale);
    }

    Vec2 _size{1080, 1920};
    Vec2 _keep{0};
};

// Fills its parent's height, and its width up to a limit, in the middle: for what should not spread across a wide
// screen.
class WidthLimit final : public Component {
    void Load(const Json& properties) override { ReadProperty(properties, "width", _width); }
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

    void Fit() {
        const Node* parent = GetNode().Parent();
        if (!parent) return;
        const float inset = std::max(0.f, (parent->Size().x - _width) / 2);
        if (GetNode().AnchorMin() == Vec2(0) && GetNode().AnchorMax() == Vec2(1) && GetNode().OffsetMin().x == inset &&
            GetNode().OffsetMax().x == -inset && GetNode().OffsetMin().y == 0 && GetNode().OffsetMax().y == 0) {
            return;
        }
        GetNode().SetAnchors(Vec2(0), Vec2(1));
        GetNode().SetOffsets(Vec2(inset, 0), Vec2(-inset, 0));
    }

    float _width = 1080;
};

class Spin final : public Component {
    void Load(const Json& properties) override { ReadProperty(properties, "degreesPerSecond", _degreesPerSecond); }

    void Update() override {
        GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + _degreesPerSecond * Time::Delta(), 360.f));
    }

    float _degreesPerSecond = -90;
};

REGISTER_COMPONENT(SafeAreaBox);
REGISTER_COMPONENT(ScaleToCover);
REGISTER_COMPONENT(ScaleToFit);
REGISTER_COMPONENT(Spin);
REGISTER_COMPONENT(WidthLimit);

}  // namespace
}  // namespace Platform

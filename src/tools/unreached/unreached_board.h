// Board cells, moving things and a camera effect of features that the game does not run: classic and dream cells, a
// follower of drawn paths, a tap-and-hold button, a balloon that flies by, and a distortion of the camera's picture.
#pragma once

#include "board/engine/cells/merge_frame.h"
#include "core/events/safe_action.h"
#include "locations/room_names.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/tween/path.h"
#include "platform/tween/tween.h"

namespace Platform {
class Animator;
class Button;
class Figure;
class Image;
}  // namespace Platform

namespace Tidewater {

// A cell with a default and a golden look ("Default", "Golden"), and a spot sprite ("Spot"). While enabled it shows
// the golden look exactly when its cell has a golden-row property.
class ClassicMergerUnitFrame : public MergeFrame {
public:
    virtual void SpotSpriteState(bool isEnabled);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateGoldenLook();

    Node *_defaultLook = nullptr, *_goldenLook = nullptr;
    Image *_spot = nullptr, *_goldenSpot = nullptr;
};

// Also "FirstRoomView", "OtherRoomView" and "Selection"; its template names its default spot ("defaultSpot").
class ClassicMergerDefaultUnitFrame final : public ClassicMergerUnitFrame {
public:
    using MergeFrame::Init;
    void Init(const std::string& roomName);

private:
    void Load(const Json& properties) override;

    std::string _defaultSpot;
};

// A checkerboard of two spot sprites ("spots") and two golden ones ("goldenSpots"), by its coordinates.
class ClassicMergerDreamUnitFrame final : public ClassicMergerUnitFrame {
public:
    void SetCoordinates(Vec2i coordinates) override;
    Sequence MergeSequence(Mergeable& sourceUnit, Mergeable& donorUnit) override;

protected:
    Sequence GetEnterAnimationSequence(Mergeable&, Mergeable&) override { return Sequence(*this); }
    Sequence GetOutAnimationSequence(Mergeable*, Mergeable*) override { return Sequence(*this); }

private:
    void Load(const Json& properties) override;

    std::vector<std::string> _spots, _goldenSpots;
};

// A path drawn in the template ("points", world units), which tells when it is drawn anew.
class PathCreator final : public Component {
public:
    const MotionPath& Path() const { return _path; }
    void SetPoints(const std::vector<Vec2>& points);
    const ISafeAction<>& OnPathChanged() const { return _onPathChanged; }

private:
    void Load(const Json& properties) override;

    MotionPath _path;
    SafeAction<> _onPathChanged;
};

// Moves its node along the path of the PathCreator its template names ("path", looked for from its node upwards).
class CustomPathFollower final : public Component {
public:
    float Speed = 5;
    EndOfPath EndOfPathInstruction = EndOfPath::Loop;
    bool IsRotating = false;

    void Init() { _distanceTravelled = 0; }
    void SetPathCreator(PathCreator* path) { _pathCreator = path; }
    float DistanceTravelled() const { return _distanceTravelled; }

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPathChanged();

    std::string _pathName;
    PathCreator* _pathCreator = nullptr;
    float _distanceTravelled = 0;
};

namespace Package {

// A tap area ("TapArea") the size of a decor's picture. Not the estate's decor HUD.
class DecorHud final : public Component {
public:
    void Init(Vec2 imageSize);
    void SetTapAreaActive(bool setActive);
    void OnReturn() {}
};

}  // namespace Package

// Fires once the pointer has been held on it for `holdTime` seconds. Its picture is "Image".
class TapAndHoldButton final : public Component, public IPointerHandler {
public:
    SafeAction<> OnTapAndHold;

    void SetTouchAreaSize(Vec2 bounds);
    float HoldTime() const { return _holdTime; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool IsTouchable() const override { return true; }

private:
    void Load(const Json& properties) override;
    void OnEnable() override { _downTime.reset(); }
    void Update() override;

    float _holdTime = 1;
    std::optional<double> _downTime;
};

// A thing carried by balloons ("Balloon", a figure) along its path; its button ("Button") takes it.
class FlyingThingItem final : public Component {
public:
    void Init(Callback buttonPressedAction, Callback onFlyingThingWasDestroyedAction);
    void Show();
    void Hide();
    void HideWithAnimation();
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    void Dispose();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnPressed();
    void StopMoving();

    CustomPathFollower* _follower = nullptr;
    Animator* _animator = nullptr;
    Figure* _balloon = nullptr;
    Button* _button = nullptr;
    Callback _buttonPressedAction, _onDestroyedAction;
    bool _isAnimationPlaying = false;
};

// Ripples the camera's picture like air over a fire: its material is a sideways wave ("strength" pixels,
// "wavelength" pixels, "phase" in turns).
class DistortionEffect final : public CameraImageEffect {
public:
    void OnRenderImage(const Bitmap& source, Bitmap& destination) override;

private:
    void Load(const Json& properties) override;

    float _strength = 4;
    float _wavelength = 48;
    float _phase = 0;
};

}  // namespace Tidewater

/*
 * Pans a node with one finger and tweens it to a point or the centre. Update turns the finger's
 * path into world steps, and MoveByPositionDifference clamps each new position so that the view
 * stays inside the picture. The focus moves set the node by tween; a finger has no effect while
 * _tweenCommand runs, because IsMoveValid then fails.
 */
#include "ui/scrolling/pan_drag.h"

#include "platform/render/camera.h"
#include "platform/runtime/screen.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

constexpr float kMovingDistance = 0.1f;
constexpr float kFocusSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(PanDrag);

void PanDrag::Load(const Json& properties) {
    ReadProperty(properties, "boundaries", _boundaries);
}

const Camera& PanDrag::CurrentCamera() const {
    return *(_currentCamera ? _currentCamera : Ref<Camera>(Camera::Main()));
}

Vec2 PanDrag::HalfView() const {
    return Vec2(Screen::Aspect(), 1) * CurrentCamera().Size();
}

void PanDrag::SetZoomInProcess(bool isInProcess) {
    // The new value is stored before the callback runs, and setting the same value twice calls
    // nothing.
    if (std::exchange(_zoomInProcess, isInProcess) != isInProcess) OnZoomStateChanged(!isInProcess);
}

void PanDrag::SetMoveInProcess(bool isInProcess) {
    if (std::exchange(_moveInProcess, isInProcess) != isInProcess) OnMovingProcess(isInProcess);
}

void PanDrag::Update() {
    if (!IsMoveValid()) return SetMoveInProcess(false);
    const auto touches = _touchManager.GetTouches();
    if (!IsTracking || touches.size() != 1) return;
    const Vec2 point = CurrentCamera().ScreenToWorld(touches[0].Position);
    // Stored in every phase, so a touch that begins sets a new start and the picture doesn't jump
    // from where the last finger lifted.
    const Vec2 moved = point - std::exchange(_startPosition, point);
    if (touches[0].Phase == TouchPhase::Moved) {
        GetNode().SetPosition(MoveByPositionDifference(moved, GetNode().Position(), _boundaries));
        // Smaller steps still move the node; they just don't report a pan by themselves.
        if (glm::length(moved) > kMovingDistance) SetMoveInProcess(true);
    }
    if (touches[0].Phase == TouchPhase::Ended) SetMoveInProcess(false);
}

Vec3 PanDrag::MoveByPositionDifference(Vec2 positionDifference, Vec3 targetPosition, Vec2 boundaries) const {
    // A picture 20 wide in a view with a half width of 8 may shift by 10 - 8 = 2 either way.
    const Vec2 reach = boundaries / 2.f - HalfView();
    const Vec2 wanted = Vec2(targetPosition) + positionDifference;
    const auto limit = [](float value, float range) { return value < -range ? -range : std::min(value, range); };
    return {limit(wanted.x, reach.x), limit(wanted.y, reach.y), 0};
}

void PanDrag::ZoomOutToFillScreen() {
    const Vec2 ratio = 2.f * HalfView() / _boundaries;
    // The larger ratio covers both axes: a 16 by 10 view over a 20 by 8 picture gives 0.8 and
    // 1.25, so the picture becomes 25 by 10.
    const float scale = std::max(ratio.x, ratio.y);
    GetNode().SetLocalScale(scale);
    _boundaries *= scale;
}

CommandPtr PanDrag::StartFocusOnPoint(Vec2 point, float relativeScale) {
    // Where the node must stand for the point to land on the origin at the new scale: node 1,
    // point 3 and scale 2 give -4.
    const Vec3 wanted((Vec2(GetNode().Position()) - point) * relativeScale, 0);
    const Vec3 end = MoveByPositionDifference(Vec2(0), wanted, _boundaries * relativeScale);
    return StartFlow(Tween(Tweens::Move(GetNode(), end, kFocusSeconds)));
}

CommandPtr PanDrag::FocusOnPoint(Vec2 point, float relativeScale) {
    _tweenCommand->AddCommand(StartFocusOnPoint(point, relativeScale));
    return _tweenCommand;
}

CommandPtr PanDrag::FocusOnCenter() {
    return StartFlow(Tween(Tweens::Move(GetNode(), Vec3(0), kFocusSeconds)));
}

}  // namespace Tidewater

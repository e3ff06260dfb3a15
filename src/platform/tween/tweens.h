// The tweens themselves: Tweens::Move(node, to, seconds).SetEase(Ease::InOutSine). See tween.h for the handle.
#pragma once

#include <functional>

#include "platform/runtime/math.h"
#include "platform/tween/tween.h"

namespace Platform {

class MotionPath;

namespace Tweens {

// Nodes. A Vec2 position leaves z alone, and a single axis the others.
TweenHandle Move(Node& node, Vec2 to, float seconds);
TweenHandle Move(Node& node, Vec3 to, float seconds);
TweenHandle MoveX(Node& node, float to, float seconds);
TweenHandle MoveY(Node& node, float to, float seconds);
TweenHandle LocalMove(Node& node, Vec2 to, float seconds);
TweenHandle LocalMove(Node& node, Vec3 to, float seconds);
TweenHandle LocalMoveX(Node& node, float to, float seconds);
TweenHandle LocalMoveY(Node& node, float to, float seconds);
TweenHandle LocalMoveBy(Node& node, Vec2 offset, float seconds);
TweenHandle AnchoredMove(Node& node, Vec2 to, float seconds);
TweenHandle AnchoredMoveX(Node& node, float to, float seconds);
TweenHandle AnchoredMoveY(Node& node, float to, float seconds);
TweenHandle Scale(Node& node, Vec2 to, float seconds);
TweenHandle Scale(Node& node, float to, float seconds);
TweenHandle ScaleX(Node& node, float to, float seconds);
TweenHandle ScaleY(Node& node, float to, float seconds);
// The local rotation: to an angle the short way round, or by any number of degrees.
TweenHandle Rotate(Node& node, float toDegrees, float seconds);
TweenHandle RotateBy(Node& node, float degrees, float seconds);
TweenHandle SizeDelta(Node& node, Vec2 to, float seconds);
// Arcs of that height above the straight line. Linear unless told otherwise.
TweenHandle Jump(Node& node, Vec2 to, float height, int jumps, float seconds);
TweenHandle LocalJump(Node& node, Vec2 to, float height, int jumps, float seconds);
// In world space.
TweenHandle Follow(Node& node, const MotionPath& path, float seconds);

// These fade out and end where they began. A shake goes in random directions, a punch to and fro along one.
TweenHandle ShakePosition(Node& node, Vec2 strength, float seconds, int swingsPerSecond = 10);
TweenHandle ShakeRotation(Node& node, float degrees, float seconds, int swingsPerSecond = 10);
TweenHandle ShakeScale(Node& node, Vec2 strength, float seconds, int swingsPerSecond = 10);
TweenHandle PunchPosition(Node& node, Vec2 punch, float seconds, int swingsPerSecond = 10);
TweenHandle PunchScale(Node& node, Vec2 punch, float seconds, int swingsPerSecond = 10);

// Any value, for as long as the setter's owner lives.
TweenHandle Value(float from, float to, float seconds, Fn<void(float)> set);
TweenHandle Value(Vec2 from, Vec2 to, float seconds, Fn<void(Vec2)> set);
TweenHandle Value(Vec3 from, Vec3 to, float seconds, Fn<void(Vec3)> set);
TweenHandle Value(Color from, Color to, float seconds, Fn<void(Color)> set);
// The same, from whatever the getter gives when the tween starts.
TweenHandle To(Fn<float()> get, Fn<void(float)> set, float to, float seconds);
TweenHandle To(Fn<Vec2()> get, Fn<void(Vec2)> set, Vec2 to, float seconds);
TweenHandle To(Fn<Vec3()> get, Fn<void(Vec3)> set, Vec3 to, float seconds);
TweenHandle To(Fn<Color()> get, Fn<void(Color)> set, Color to, float seconds);

// A property of `target`, which the accessors may capture: neither is called once it has died.
TweenHandle Property(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                     float seconds);
TweenHandle Property(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                     float seconds);

// Anything with Alpha and SetAlpha.
template <class T>
TweenHandle Fade(T& target, float to, float seconds) {
    return Property(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, seconds);
}

// Anything with GetColor and SetColor.
template <class T>
TweenHandle Tint(T& target, Color to, float seconds) {
    return Property(
        target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, to,
        seconds);
}

// Anything with FillAmount and SetFillAmount.
template <class T>
TweenHandle Fill(T& target, float to, float seconds) {
    return Property(
        target, [&target] { return target.FillAmount(); }, [&target](float fill) { target.SetFillAmount(fill); }, to,
        seconds);
}

}  // namespace Tweens
}  // namespace Platform

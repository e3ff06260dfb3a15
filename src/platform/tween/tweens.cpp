/*
 * Builds tweens from a getter, a setter and a formula for the value at a given progress, and hands
 * them to TweenState::Launch. The public functions pick a node field, a property or a bound
 * setter, and the helpers above them wrap it in a ValueTween. The start value is read when the
 * tween begins, not when it is made, so a delayed tween sets out from wherever the node is by
 * then. Each later step works from that start and the eased progress, and does nothing once the
 * target or the setter's owner is gone.
 */
#include "platform/tween/tweens.h"

#include "platform/runtime/random.h"
#include "platform/scene/node.h"
#include "platform/tween/path.h"
#include "platform/tween/tween_state.h"

namespace Platform::Tweens {
namespace {

// Reads a value when it starts, and from then on shows each progress from that start.
template <class T>
class ValueTween final : public TweenState {
public:
    // A bound setter has no target object, so isOrphaned, when given, replaces the base check
    // instead of adding to it.
    bool IsTargetGone() const override { return isOrphaned ? isOrphaned() : TweenState::IsTargetGone(); }

    std::function<T()> read;
    std::function<void(T start, float progress)> show;
    std::function<bool()> isOrphaned;

private:
    void Begin() override { _start = read(); }
    void Show(float easedProgress, const Pass&) override {
        // `show` may hold a reference to the target, so the check has to come before the call.
        if (!IsTargetGone()) show(_start, easedProgress);
    }

    T _start{};
};

template <class Read, class Show>
auto MakeState(float seconds, Read read, Show show) {
    // The value type is whatever `read` returns: a getter for a Vec2 makes a ValueTween<Vec2>.
    auto state = std::make_shared<ValueTween<decltype(read())>>();
    // A negative time counts as zero.
    state->duration = std::max(0.f, seconds);
    state->read = std::move(read);
    state->show = std::move(show);
    return state;
}

// For accessors that refer to an object. SetTarget ties the tween to that object's life, and comes
// before Launch because the state is moved away there.
template <class Read, class Show>
TweenHandle Animate(const Object& target, float seconds, Read read, Show show) {
    auto state = MakeState(seconds, std::move(read), std::move(show));
    state->SetTarget(target);
    return TweenState::Launch(std::move(state));
}

// Lands exactly on `to`, which interpolation in floats may not.
template <class T>
T Between(const T& from, const T& to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

// The setter itself tells whether its owner still lives, so no target is set. isOrphaned keeps its
// own copy of the setter, apart from the one inside `show`.
template <class T>
TweenHandle AnimateBound(std::function<T()> get, Fn<void(T)> set, T to, float seconds) {
    auto state = MakeState(seconds, std::move(get), [set, to](T from, float t) { set(Between(from, to, t)); });
    state->isOrphaned = [set] { return !set; };
    return TweenState::Launch(std::move(state));
}

// A getter and setter pair of Node, so that the helpers below work alike on a position, a scale or
// a rotation.
template <class T>
struct Field {
    T (Node::*get)() const;
    void (Node::*set)(T);
};

constexpr Field<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Field<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Field<Vec2> kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Field<Vec2> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Field<Vec2> kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr Field<float> kRotation{&Node::LocalRotation, &Node::SetLocalRotation};

// `valueAt` gives the field from its start value, the progress and its present value.
template <class T, class ValueAt>
TweenHandle AnimateField(Node& node, Field<T> field, float seconds, ValueAt valueAt) {
    // Besides the start value, the field is read again at each step, so that `valueAt` can keep
    // the parts it does not animate as others have set them meanwhile. The node is captured by
    // reference, which is why it is also passed as the target.
    return Animate(
        node, seconds, [&node, field] { return (node.*field.get)(); },
        [&node, field, valueAt](T from, float t) { (node.*field.set)(valueAt(from, t, (node.*field.get)())); });
}

template <class T>
TweenHandle Whole(Node& node, Field<T> field, T to, float seconds) {
    return AnimateField(node, field, seconds, [to](T from, float t, T) { return Between(from, to, t); });
}

template <class T>
TweenHandle Axis(Node& node, Field<T> field, int axis, float to, float seconds) {
    // Replaces one component of the present value. MoveX and MoveY can therefore run together on
    // one node, each leaving the other's axis as it finds it.
    return AnimateField(node, field, seconds, [axis, to](T from, float t, T now) {
        now[axis] = Between(from[axis], to, t);
        return now;
    });
}

TweenHandle Planar(Node& node, Field<Vec3> field, Vec2 to, float seconds) {
    return AnimateField(node, field, seconds,
                        [to](Vec3 from, float t, Vec3 now) { return Vec3(Between(Vec2(from), to, t), now.z); });
}

TweenHandle Arcs(Node& node, Field<Vec3> field, Vec2 to, float height, int jumps, float seconds) {
    const auto positionAt = [=](Vec3 from, float t, Vec3 now) {
        // `arc` goes from 0 to 1 within each jump, and 4 * arc * (1 - arc) rises from 0 to 1 and
        // falls back. With 2 jumps, progress 0.25 gives arc 0.5 and the full height, while 0.5 and
        // 1 give arc 0, back on the line. Fewer than one jump counts as one.
        const float arc = glm::fract(t * std::max(1, jumps));
        return Vec3(Between(Vec2(from), to, t) + Vec2(0, 4 * height * arc * (1 - arc)), now.z);
    };
    // Linear gives each jump the same time. A curve over the whole would stretch some jumps and
    // hurry others.
    return AnimateField(node, field, seconds, positionAt).SetEase(Ease::Linear);
}

// Offsets from the start value, visited in turn. The first and the last are zero.
class Swings {
public:
    enum Kind { kShake, kPunch };

    // Makes count + 1 points: zero, then count - 1 swings that shrink evenly, then zero. Half a
    // second at 10 per second gives count 5, so the swings have 1, 0.8, 0.6 and 0.4 of the
    // strength. The minimum of 2 leaves one swing in even the shortest tween.
    Swings(Kind kind, Vec2 strength, float seconds, int perSecond) : _offsets{Vec2(0)} {
        const int count = std::max(2, static_cast<int>(seconds * perSecond));
        float degrees = kind == kShake ? Random::Cosmetic().Range(0.f, 360.f) : 0;
        for (int i = 0; i + 1 < count; ++i) {
            // A punch alternates between plus and minus the whole strength vector.
            Vec2 direction(i % 2 == 0 ? 1.f : -1.f);
            if (kind == kShake) {
                // Turning by 90 to 270 degrees sends each swing into the half opposite the last
                // one, so two in a row never go nearly the same way.
                degrees += Random::Cosmetic().Range(90.f, 270.f);
                direction = {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
            }
            _offsets.push_back(direction * strength * (1 - static_cast<float>(i) / count));
        }
        _offsets.emplace_back(0);
    }

    Vec2 At(float progress) const {
        // Clamped because an ease set by the caller may leave the range 0 to 1. With six points,
        // progress 0.5 gives place 2.5, halfway in time between points 2 and 3.
        const float place = Clamp01(progress) * (_offsets.size() - 1);
        // At progress 1 `place` is the last index, and the cap keeps index + 1 inside the vector.
        // The constructor makes at least three points, so size() - 2 cannot wrap.
        const size_t index = std::min(static_cast<size_t>(place), _offsets.size() - 2);
        // Each swing eases out by itself, which is why the tweens that use it are set to Linear as
        // a whole.
        return Between(_offsets[index], _offsets[index + 1], Evaluate(Ease::OutQuad, place - index));
    }

private:
    std::vector<Vec2> _offsets;
};

// The offset is added to the start value, not the present one, or the offsets would pile up from
// step to step.
TweenHandle SwingPosition(Node& node, const Swings& swings, float seconds) {
    const auto at = [swings](Vec3 from, float t, Vec3 now) { return Vec3(Vec2(from) + swings.At(t), now.z); };
    return AnimateField(node, kLocalPosition, seconds, at).SetEase(Ease::Linear);
}

TweenHandle SwingScale(Node& node, const Swings& swings, float seconds) {
    const auto at = [swings](Vec2 from, float t, Vec2) { return from + swings.At(t); };
    return AnimateField(node, kScale, seconds, at).SetEase(Ease::Linear);
}

}  // namespace

TweenHandle Move(Node& node, Vec2 to, float seconds) {
    return Planar(node, kPosition, to, seconds);
}

TweenHandle Move(Node& node, Vec3 to, float seconds) {
    return Whole(node, kPosition, to, seconds);
}

TweenHandle MoveX(Node& node, float to, float seconds) {
    return Axis(node, kPosition, 0, to, seconds);
}

TweenHandle MoveY(Node& node, float to, float seconds) {
    return Axis(node, kPosition, 1, to, seconds);
}

TweenHandle LocalMove(Node& node, Vec2 to, float seconds) {
    return Planar(node, kLocalPosition, to, seconds);
}

TweenHandle LocalMove(Node& node, Vec3 to, float seconds) {
    return Whole(node, kLocalPosition, to, seconds);
}

TweenHandle LocalMoveX(Node& node, float to, float seconds) {
    return Axis(node, kLocalPosition, 0, to, seconds);
}

TweenHandle LocalMoveY(Node& node, float to, float seconds) {
    return Axis(node, kLocalPosition, 1, to, seconds);
}

// The goal is not fixed when the tween is made: the offset counts from the position read at the
// start.
TweenHandle LocalMoveBy(Node& node, Vec2 offset, float seconds) {
    return AnimateField(node, kLocalPosition, seconds,
                        [offset](Vec3 from, float t, Vec3 now) { return Vec3(Vec2(from) + offset * t, now.z); });
}

TweenHandle AnchoredMove(Node& node, Vec2 to, float seconds) {
    return Whole(node, kAnchoredPosition, to, seconds);
}

TweenHandle AnchoredMoveX(Node& node, float to, float seconds) {
    return Axis(node, kAnchoredPosition, 0, to, seconds);
}

TweenHandle AnchoredMoveY(Node& node, float to, float seconds) {
    return Axis(node, kAnchoredPosition, 1, to, seconds);
}

TweenHandle Scale(Node& node, Vec2 to, float seconds) {
    // The pictures are made at the larger end, once: see Node::HoldPictureScale.
    return AnimateField(node, kScale, seconds, [&node, to](Vec2 from, float t, Vec2) {
        // The larger size is taken for each axis, and without its sign, as a mirrored node has a
        // negative scale: from (-2, 0.5) to (1, 1) asks for (2, 1).
        if (t != 1) node.HoldPictureScale(glm::max(glm::abs(from), glm::abs(to)));
        return Between(from, to, t);
    });
}

TweenHandle Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec2(to), seconds);
}

TweenHandle ScaleX(Node& node, float to, float seconds) {
    return Axis(node, kScale, 0, to, seconds);
}

TweenHandle ScaleY(Node& node, float to, float seconds) {
    return Axis(node, kScale, 1, to, seconds);
}

TweenHandle Rotate(Node& node, float toDegrees, float seconds) {
    return AnimateField(node, kRotation, seconds, [toDegrees](float from, float t, float) {
        // Moves the start by whole turns, not the goal, so the tween ends on exactly `toDegrees`.
        // From 350 to 10 the difference is -340, whose remainder is 20, so the node turns from
        // -10, the same angle as 350, up to 10.
        return Between(toDegrees - std::remainder(toDegrees - from, 360.f), toDegrees, t);
    });
}

// Nothing is wrapped here: 720 makes two full turns, and a negative number turns the other way.
TweenHandle RotateBy(Node& node, float degrees, float seconds) {
    return AnimateField(node, kRotation, seconds, [degrees](float from, float t, float) { return from + degrees * t; });
}

TweenHandle SizeDelta(Node& node, Vec2 to, float seconds) {
    return Whole(node, kSizeDelta, to, seconds);
}

TweenHandle Jump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    return Arcs(node, kPosition, to, height, jumps, seconds);
}

TweenHandle LocalJump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    return Arcs(node, kLocalPosition, to, height, jumps, seconds);
}

// The start value is ignored, so at progress 0 the node jumps to the beginning of the path,
// wherever it was. Progress is scaled by the path's length before the lookup.
TweenHandle Follow(Node& node, const MotionPath& path, float seconds) {
    return AnimateField(node, kPosition, seconds,
                        [path](Vec3, float t, Vec3 now) { return Vec3(path.PointAt(t * path.Length()), now.z); });
}

TweenHandle ShakePosition(Node& node, Vec2 strength, float seconds, int swingsPerSecond) {
    return SwingPosition(node, {Swings::kShake, strength, seconds, swingsPerSecond}, seconds);
}

// A rotation needs one number, so only x of each swing is used: the cosine of a random direction
// times `degrees`, which stays within `degrees` either way.
TweenHandle ShakeRotation(Node& node, float degrees, float seconds, int swingsPerSecond) {
    const Swings swings(Swings::kShake, Vec2(degrees), seconds, swingsPerSecond);
    const auto at = [swings](float from, float t, float) { return from + swings.At(t).x; };
    return AnimateField(node, kRotation, seconds, at).SetEase(Ease::Linear);
}

TweenHandle ShakeScale(Node& node, Vec2 strength, float seconds, int swingsPerSecond) {
    return SwingScale(node, {Swings::kShake, strength, seconds, swingsPerSecond}, seconds);
}

// A punch of (10, 0) for half a second at 10 swings per second visits 10, -8, 6 and -4 on x, then
// returns to the start.
TweenHandle PunchPosition(Node& node, Vec2 punch, float seconds, int swingsPerSecond) {
    return SwingPosition(node, {Swings::kPunch, punch, seconds, swingsPerSecond}, seconds);
}

TweenHandle PunchScale(Node& node, Vec2 punch, float seconds, int swingsPerSecond) {
    return SwingScale(node, {Swings::kPunch, punch, seconds, swingsPerSecond}, seconds);
}

// The getter only hands back `from`, so the start is fixed when the tween is made, while To asks
// its getter when the tween begins.
TweenHandle Value(float from, float to, float seconds, Fn<void(float)> set) {
    return AnimateBound<float>([from] { return from; }, std::move(set), to, seconds);
}

TweenHandle To(Fn<float()> get, Fn<void(float)> set, float to, float seconds) {
    return AnimateBound<float>(std::move(get), std::move(set), to, seconds);
}

TweenHandle Value(Vec2 from, Vec2 to, float seconds, Fn<void(Vec2)> set) {
    return AnimateBound<Vec2>([from] { return from; }, std::move(set), to, seconds);
}

TweenHandle To(Fn<Vec2()> get, Fn<void(Vec2)> set, Vec2 to, float seconds) {
    return AnimateBound<Vec2>(std::move(get), std::move(set), to, seconds);
}

TweenHandle Value(Vec3 from, Vec3 to, float seconds, Fn<void(Vec3)> set) {
    return AnimateBound<Vec3>([from] { return from; }, std::move(set), to, seconds);
}

TweenHandle To(Fn<Vec3()> get, Fn<void(Vec3)> set, Vec3 to, float seconds) {
    return AnimateBound<Vec3>(std::move(get), std::move(set), to, seconds);
}

TweenHandle Value(Color from, Color to, float seconds, Fn<void(Color)> set) {
    return AnimateBound<Color>([from] { return from; }, std::move(set), to, seconds);
}

TweenHandle To(Fn<Color()> get, Fn<void(Color)> set, Color to, float seconds) {
    return AnimateBound<Color>(std::move(get), std::move(set), to, seconds);
}

// Plain std::functions cannot tell whether what they capture still lives, so the tween watches
// `target` for them.
TweenHandle Property(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                     float seconds) {
    return Animate(target, seconds, std::move(get), [set, to](float from, float t) { set(Between(from, to, t)); });
}

TweenHandle Property(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                     float seconds) {
    return Animate(target, seconds, std::move(get), [set, to](Color from, float t) { set(Between(from, to, t)); });
}

}  // namespace Platform::Tweens

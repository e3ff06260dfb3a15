// The animated finger that shows where to tap or what to drag; template "Tutorials/Hand". Its own node is the
// anchor, and its child "Finger" moves. Points are screen pixels.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Tidewater {

class TutorialHandController final : public Component {
public:
    // For a tap, both points are the same.
    struct Gesture {
        Vec2 from;
        Vec2 to;
    };

    void ResetHand();
    void ShowHandImage(const Node& image);
    // Keeps the anchor on the target, wherever that is, until the next reset: on its middle, or beside its label.
    void SetUpFollowTarget(const Node& target) { _targetToFollow = target; }
    // What it follows, if anything: a board's gestures follow no node.
    const Node* FollowedTarget() const { return _targetToFollow.Get(); }
    // The finger is turned by the angle, or by a mirror image of it where the finger would reach past the screen's
    // edge. The shifts are shares of half the finger's height.
    void StartTap(Vec2 position, float yShiftRatio, float angle, bool startFromCenter);
    void PointTo(Vec2 from, Vec2 to, float duration, float yShiftRatio);

    Vec2 HandPosition() const { return _hand->Position(); }
    // What it is showing now.
    const std::optional<Gesture>& CurrentGesture() const { return _gesture; }
    // How far from the fingertip the ripple of a press reaches, in screen pixels.
    float PressReach() const;
    // The drawn finger's outline on the screen, and its box, as it lies at rest.
    std::vector<Vec2> FingerOutline() const;
    Rect FingerRect() const;
    // How much of a box on the screen the drawn finger lies over: none where they only touch.
    float Cover(const Rect& box) const;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { ResetHand(); }

    Vec2 TapPoint(const Node& target) const;
    void FitRipple(const Node& target, Vec2 tip);
    // Of each frame's ripple's own size.
    void SetRippleShare(float share);
    void TurnIntoView(std::optional<Vec2> fixedTip);
    std::vector<Rect> TextsInView() const;
    std::vector<Vec2> OtherTips(const Node& target) const;
    static float Overflow(const Rect& finger);
    float Shift(float ratio) const { return ratio * _hand->Size().y / 2; }
    void AppendFrames(const Sequence& sequence, bool isPress, size_t count);
    Sequence CreateHandTapTween();
    Sequence GetHandAppearingAnimation(bool startFromCenter);

    Node* _hand = nullptr;
    // From the raised finger to the pressed one.
    std::vector<Node*> _handImages;
    // Each frame's ripple, with its scale.
    std::vector<std::pair<Node*, float>> _ripples;
    TweenHandle _appearingTween;
    TweenHandle _handTween;
    Ref<const Node> _targetToFollow;
    // Of the tap now shown: the angle asked for, and where the finger rests below its anchor.
    float _angle = 0;
    Vec2 _restPosition{0};
    std::optional<Gesture> _gesture;
};

}  // namespace Tidewater

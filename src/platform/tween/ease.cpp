/*
 * Maps progress in time to progress in value, by a named ease or by a curve through keys. Only the
 * "in" variant of each ease family has a formula; "out" and "in-out" are mirrored from it, which
 * relies on the order of the enum.
 */
#include "platform/tween/ease.h"

#include "platform/runtime/math.h"

namespace Platform {
namespace {

// Four arcs of one parabola that meet at height 1. At t = 1/2.75 the first gives 7.5625 / 2.75² =
// 1, and the second 0.25 + 0.75 = 1.
float BounceOut(float t) {
    const auto arc = [t](float center, float floor) { return 7.5625f * (t - center) * (t - center) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float progress, float overshoot) {
    // The ends are answered here because some formulas miss them: the exponential one gives 2^-10
    // at 0.
    if (progress <= 0 || progress >= 1 || ease <= Ease::Linear) return Clamp01(progress);
    // OutCubic is 9 and InSine 2, so the variant is 7 % 3 = 1 and the family 9 - 1 = 8, InCubic.
    const int variant = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EaseIn(family, progress, overshoot);
    if (variant == 1) return 1 - EaseIn(family, 1 - progress, overshoot);
    // Each half covers half the distance, and needs more to overshoot as far.
    overshoot *= 1.525f;
    return progress < 0.5f ? EaseIn(family, 2 * progress, overshoot) / 2
                           : 1 - EaseIn(family, 2 - 2 * progress, overshoot) / 2;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // The first key later than the time, so the span below is above zero even where two keys share
    // a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const CurveKey& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite. The slopes are per unit of time while t runs from 0 to 1, hence the factor
    // span; their term is zero at both keys.
    return Lerp(previous.value, next->value, t * t * (3 - 2 * t)) +
           span * t * rest * (previous.outSlope * rest - next->inSlope * t);
}

}  // namespace Platform

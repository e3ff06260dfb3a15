// How a tween's progress follows its time: a named ease, or an authored curve.
#pragma once

#include <vector>

#include <boost/describe.hpp>

#include "platform/runtime/enum.h"

namespace Platform {

// After Linear they come in threes: in, out, in-out.
NAMED_ENUM(Ease, Linear = 1, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

inline constexpr float kDefaultOvershoot = 1.70158f;

// Exactly 0 at 0 and 1 at 1. The overshoot is that of the back eases.
float Evaluate(Ease ease, float progress, float overshoot = kDefaultOvershoot);

struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};
BOOST_DESCRIBE_STRUCT(CurveKey, (), (time, value, inSlope, outSlope))

// A smooth line through keys in order of time, level outside them. Without keys it is the identity.
struct Curve {
    std::vector<CurveKey> keys;

    float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(Curve, (), (keys))

}  // namespace Platform

// The address of a board cell. It is its own saved form.
#pragma once

#include <compare>
#include <string>

#include <boost/describe/class.hpp>

#include "core/prelude.h"
#include "platform/runtime/math.h"

namespace Tidewater {

struct Coordinates {
    int X = 0;
    int Y = 0;

    Coordinates operator+(Coordinates other) const { return {X + other.X, Y + other.Y}; }
    Coordinates operator-(Coordinates other) const { return {X - other.X, Y - other.Y}; }
    auto operator<=>(const Coordinates&) const = default;
    bool IsSameValue(Coordinates other) const { return *this == other; }
    Vec2 ToVec2() const { return Vec2(X, Y); }
    std::string ToString() const { return "Coordinates (" + std::to_string(X) + "," + std::to_string(Y) + ")"; }
};
BOOST_DESCRIBE_STRUCT(Coordinates, (), (X, Y))

using CoordinatesSaveFormat = Coordinates;

}  // namespace Tidewater

// Colours in saves and sheets.
#pragma once

#include <boost/describe/class.hpp>

#include "core/prelude.h"
#include "platform/runtime/math.h"

namespace Tidewater {

struct ColorHandlerSaveFormat {
    // "RRGGBB".
    std::string Color;
};
BOOST_DESCRIBE_STRUCT(ColorHandlerSaveFormat, (), (Color))

struct ColorHandler {
    ColorHandler() = default;
    explicit ColorHandler(Platform::Color color) : Color(color) {}
    // A text that is no colour leaves it clear.
    explicit ColorHandler(const ColorHandlerSaveFormat& saved);
    ColorHandlerSaveFormat ToSaveFormat() const;

    Platform::Color Color = Platform::Color::Clear();
};

namespace ColorLight {

// "RRGGBB" or "RRGGBBAA", with or without "#". Throws std::invalid_argument on anything else.
Color ToColor(std::string_view text);

}  // namespace ColorLight
}  // namespace Tidewater

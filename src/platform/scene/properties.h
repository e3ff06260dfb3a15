// Reading a component's template properties. Anything the JSON mapper reads will do, and also vectors ([x, y], or one
// number for all) and colours ("#rrggbb", "#rrggbbaa", or a name from the theme's "colors").
#pragma once

#include "platform/json/mapper.h"
#include "platform/runtime/math.h"

namespace Platform {

PLATFORM_DECLARE_JSON_CODEC(Vec2);
PLATFORM_DECLARE_JSON_CODEC(Vec3);
PLATFORM_DECLARE_JSON_CODEC(Vec4);
PLATFORM_DECLARE_JSON_CODEC(Color);

// Leaves `value` alone when the key is missing, and says whether it was there.
template <class T>
bool ReadProperty(const Json& properties, std::string_view key, T& value) {
    const Json* json = properties.Find(key);
    if (json) ReadJson(*json, value);
    return json != nullptr;
}

template <class T>
T PropertyOr(const Json& properties, std::string_view key, T fallback) {
    ReadProperty(properties, key, fallback);
    return fallback;
}

// assets/theme.json.
const Json& ThemeJson();
// A theme colour's name, or a "#" form. Throws on anything else.
Color ThemeColor(std::string_view name);

}  // namespace Platform

// Lets template properties and settings hold a sprite, by name.
#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/properties.h"

namespace Platform {

template <>
struct JsonCodec<Sprite> {
    static void Read(const Json& json, Sprite& out) { out = json.IsNull() ? Sprite() : Sprite::Named(json.AsString()); }
    static Json Write(const Sprite& value) { return value.Name(); }
};

}  // namespace Platform

/*
 * Turns JSON into vectors and colours and back: the vector codecs share one pair of templates,
 * while colours are read through ThemeColor, which consults the theme that ThemeJson keeps.
 */
#include "platform/scene/properties.h"

#include "platform/runtime/resources.h"

namespace Platform {
namespace {

// A shorter array leaves the remaining members 0.
template <class Vector>
void ReadVector(const Json& json, Vector& out) {
    if (json.IsNumber()) {
        // One number fills each member: 2 becomes (2, 2) in a Vec2.
        out = Vector(static_cast<float>(json.AsDouble()));
        return;
    }
    if (!json.IsArray()) throw JsonError("Expected a vector: " + json.Dump());
    out = Vector(0);
    // Items past the vector's length are ignored.
    for (int i = 0; i < std::min<int>(json.Items().size(), Vector::length()); ++i) out[i] = json.Items()[i].AsDouble();
}

template <class Vector>
Json WriteVector(const Vector& value) {
    return ToJson(std::vector<float>(&value[0], &value[0] + Vector::length()));
}

}  // namespace

void JsonCodec<Vec2>::Read(const Json& json, Vec2& out) {
    ReadVector(json, out);
}
void JsonCodec<Vec3>::Read(const Json& json, Vec3& out) {
    ReadVector(json, out);
}
void JsonCodec<Vec4>::Read(const Json& json, Vec4& out) {
    ReadVector(json, out);
}
void JsonCodec<Color>::Read(const Json& json, Color& out) {
    out = ThemeColor(json.AsString());
}
Json JsonCodec<Vec2>::Write(const Vec2& value) {
    return WriteVector(value);
}
Json JsonCodec<Vec3>::Write(const Vec3& value) {
    return WriteVector(value);
}
Json JsonCodec<Vec4>::Write(const Vec4& value) {
    return WriteVector(value);
}
Json JsonCodec<Color>::Write(const Color& value) {
    // A theme name does not survive a round trip: it is read as its colour and written as hex.
    return ToJson(value.ToHex());
}

const Json& ThemeJson() {
    // Parsed at the first call and kept. If that throws, the next call tries again.
    static const Json theme = Json::Parse(Resources::Read("theme.json"));
    return theme;
}

Color ThemeColor(std::string_view name) {
    const Json* named = ThemeJson().Find("colors")->Find(name);
    // A theme name wins over a hex reading, and its entry must itself be hex, not another name.
    const auto color = named ? Color::FromHex(named->AsString()) : Color::FromHex(name);
    if (!color) throw JsonError("Unknown colour: " + std::string(name));
    return *color;
}

}  // namespace Platform

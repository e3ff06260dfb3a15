/*
 * Turns a track written as JSON into keys ordered by progress, the share of the clip from 0 to 1,
 * and reads values back between them. The constructor brings the written forms into one vector of
 * keys, and At searches that vector and eases between the two neighbours it finds. Channel and
 * ease names are resolved through tables that mirror the enums. A finished track has at least one
 * key, which At relies on.
 */
#include "platform/animation/keyframes.h"

#include "platform/json/json.h"
#include "platform/runtime/math.h"

namespace Platform {
namespace {

// The place in the table becomes the enum's value, so a table has to keep the enum's order:
// "rotate" is found at 2, which is Channel::Rotate.
template <class Enum, size_t N>
Enum Lookup(const std::string_view (&names)[N], std::string_view name, const char* kind) {
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names)) throw JsonError("\"" + std::string(name) + "\" is no " + kind);
    return static_cast<Enum>(found - names);
}

// Back overshoots: at t = 0.5 it gives 1 + 0.25 * (2.7 * -0.5 + 1.7) = 1.0875 before it settles at
// 1. Step gives 0, so At stays on the earlier key's value until the next key is reached.
float Eased(Keyframes::Shape shape, float t) {
    constexpr float kOvershoot = 1.7f;
    switch (shape) {
        case Keyframes::Shape::Smooth: return (1 - std::cos(kPi * t)) / 2;
        case Keyframes::Shape::Linear: return t;
        case Keyframes::Shape::In: return t * t;
        case Keyframes::Shape::Out: return t * (2 - t);
        case Keyframes::Shape::Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
        case Keyframes::Shape::Step: break;
    }
    return 0;
}

}  // namespace

Channel ParseChannel(std::string_view name) {
    static constexpr std::string_view kNames[] = {"x",      "y",     "rotate", "scale",  "scaleX",
                                                  "scaleY", "alpha", "sprite", "active", "interactable"};
    return Lookup<Channel>(kNames, name, "channel");
}

int Intern(std::vector<std::string>& names, std::string_view name) {
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

Keyframes::Shape Keyframes::ShapeOf(const Json& clip) {
    static constexpr std::string_view kNames[] = {"smooth", "linear", "in", "out", "back", "step"};
    const Json* ease = clip.Find("ease");
    return ease ? Lookup<Shape>(kNames, ease->AsString(), "ease") : Shape::Smooth;
}

// The comparison with Channel::Sprite counts on the stepped channels standing last in the enum.
Keyframes::Keyframes(Channel channel, const Json& keys, float duration, Shape shape,
                     std::vector<std::string>& spriteNames)
    : _shape(channel >= Channel::Sprite ? Shape::Step : shape) {
    const auto add = [&](float progress, const Json& value) {
        if (channel == Channel::Sprite) {
            _keys.push_back({progress, static_cast<float>(Intern(spriteNames, value.AsString()))});
        } else {
            _keys.push_back({progress, value.IsBool() ? static_cast<float>(value.AsBool()) : value.AsFloat()});
        }
    };
    if (keys.IsObject()) {
        for (const auto& [seconds, value] : keys.Members()) {
            // A clip without length puts its keys at 0 instead of dividing by zero.
            add(duration > 0 ? Json(seconds).AsFloat() / duration : 0, value);
        }
        // At needs ascending keys. Being stable, the sort keeps the members' order among equal
        // keys, and At then settles on the last of them.
        std::ranges::stable_sort(_keys, {}, &Key::progress);
    } else if (keys.IsArray()) {
        // Stepped values each get a share of the clip; the last of the others is reached at its very end.
        const float spans = std::max(1.f, keys.Items().size() - (_shape == Shape::Step ? 0.f : 1.f));
        // The count of keys so far is the index of the next: three smooth values land at 0, 0.5
        // and 1, three stepped ones at 0, 1/3 and 2/3.
        for (const Json& value : keys.Items()) add(_keys.size() / spans, value);
    } else {
        add(0, keys);
    }
    if (_keys.empty()) throw JsonError("A track has no keys");
}

float Keyframes::At(float progress) const {
    // The first key strictly after `progress`, so a key's own moment already gives its value. The
    // two neighbours therefore differ in progress, and the span between them is not zero.
    const auto next = std::ranges::upper_bound(_keys, progress, {}, &Key::progress);
    if (next == _keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == _keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(_shape, InverseLerp(last.progress, next->progress, progress)));
}

}  // namespace Platform

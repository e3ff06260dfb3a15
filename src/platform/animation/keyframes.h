// Values over the length of a clip, as figures and animators write them (docs/figures.md): one value, a list spread
// evenly over the clip, or an object from seconds to values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Json;

enum class Channel { X, Y, Rotate, Scale, ScaleX, ScaleY, Alpha, Sprite, Active, Interactable };

// Throws on a name that is no channel.
Channel ParseChannel(std::string_view name);

// The place of `name` among `names`, where it is added when it is new.
int Intern(std::vector<std::string>& names, std::string_view name);

class Keyframes final {
public:
    // How a value travels from one key to the next.
    enum class Shape { Smooth, Linear, In, Out, Back, Step };

    // A clip's "ease"; smooth when it has none.
    static Shape ShapeOf(const Json& clip);

    // Switches and sprites always step. A sprite's value is its place in `spriteNames`.
    Keyframes(Channel channel, const Json& keys, float duration, Shape shape, std::vector<std::string>& spriteNames);

    // `progress` runs from 0 to 1.
    float At(float progress) const;

private:
    struct Key {
        float progress;
        float value;
    };

    std::vector<Key> _keys;
    Shape _shape;
};

}  // namespace Platform

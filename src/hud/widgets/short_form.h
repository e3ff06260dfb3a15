// A view's second arrangement, for a place that has no room for its full one: the template gives the box of the whole
// and, by their paths, the boxes of the parts that move, each with the anchors, size, position and scale that change.
// The full arrangement comes back as it was.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class ShortForm final : public Component {
public:
    void SetShort(bool isShort);
    bool IsShort() const { return _isShort; }
    // The size of the whole in its short form.
    Vec2 ShortSize() const;

private:
    struct Box {
        Vec2 anchorMin{0}, anchorMax{0}, pivot{0.5f}, sizeDelta{0}, position{0}, scale{1};
    };
    struct Part {
        std::string path;
        Box full;
        std::optional<std::array<Vec2, 2>> anchors;
        std::optional<Vec2> size;
        std::optional<Vec2> position;
        std::optional<float> scale;
        bool isRead = false;
    };

    void Load(const Json& properties) override;
    Node& NodeOf(const Part& part) const;

    // The whole first, as the path "".
    std::vector<Part> _parts;
    bool _isShort = false;
};

}  // namespace Tidewater

/*
 * Anchors a node to the screen's safe area, as fractions of the whole screen. Awake applies it
 * once and again at each resize. An axis that does not conform spans the full screen.
 */
#include "ui/widgets/safe_area.h"

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/screen.h"
#include "platform/scene/properties.h"

namespace Tidewater {

REGISTER_COMPONENT(SafeArea);

void SafeArea::Load(const Json& properties) {
    ReadProperty(properties, "conformX", _conformX);
    ReadProperty(properties, "conformY", _conformY);
    ReadProperty(properties, "logging", _logging);
}

void SafeArea::Awake() {
    if (!GetNode().HasBox()) {
        Log::Error("SafeArea Cannot apply safe area - no LayoutBox found on " + GetNode().Name());
        return GetNode().Destroy();
    }
    Screen::OnResized().Subscribe(Bind(&SafeArea::Apply));
    Apply();
}

void SafeArea::Apply() {
    const Vec2 screen = Screen::Size();
    const Vec2 conforms(_conformX, _conformY);
    // A conform of 1 takes the safe edge and 0 the screen's: on a screen 2000 high whose safe area
    // ends at 1900, the upper anchor becomes 0.95 or 1.
    const Platform::Rect area{Screen::SafeArea().min * conforms, glm::mix(screen, Screen::SafeArea().max, conforms)};
    GetNode().SetAnchors(area.min / screen, area.max / screen);
    if (!_logging) return;
    Log::Info(Format("{0} New safe area applied to {1}: x={2}, y={3}, w={4}, h={5} on full extents w={6}, h={7}",
                     "SafeArea", GetNode().Name(), area.min.x, area.min.y, area.Width(), area.Height(), screen.x,
                     screen.y));
}

float SafeArea::FullHeight() const {
    // Anchors are fractions of the parent, so the deviations scale with its height.
    return GetNode().Parent() ? GetNode().Parent()->Size().y : GetNode().Size().y;
}

}  // namespace Tidewater

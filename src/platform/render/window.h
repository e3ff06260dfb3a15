// The desktop window. It can be resized freely; the game fills the largest part
// of it that is between 3:4 and 9:21, and Screen has that part's size. Without
// a call to Open there is no window, and drawing goes to a hidden surface.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/math.h"

namespace Platform::Window {

// Opens at the screen size of the runtime's options, scaled down to fit the
// desktop, and throws when there is no desktop. The window itself opens as the
// first frame is drawn, once that frame has set workers drawing its pictures,
// since opening it takes a while. The icon, a resource drawn as SVG, is what
// the desktop shows for the window in its title bar and task switcher.
void Open(const std::string& title, std::string_view icon = {});
// Opens the window now, if no frame has yet. Throws when it cannot be opened.
void FinishOpening();
bool IsOpen();
// From a point of a mouse event to screen pixels.
Vec2 ToScreen(Vec2 windowPoint);
// The part that the game takes of a window of that many pixels.
Vec2i PortraitPart(Vec2i pixels);

}  // namespace Platform::Window

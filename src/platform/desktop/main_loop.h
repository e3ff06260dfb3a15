// Runs frames in a desktop window, which plays the phone: the mouse is finger 0, the wheel pinches, minimising goes to
// the background, and so does closing the window (or SIGTERM, or SIGINT) just before the end.
#pragma once

#include "platform/runtime/runtime.h"

namespace Platform {

// The window must be open. Returns the exit status.
int RunMainLoop(Runtime& runtime);

// The two-letter code of the desktop's language.
std::string DesktopLanguage();
// "540x960".
std::optional<Vec2i> ParseSize(std::string_view text);

}  // namespace Platform

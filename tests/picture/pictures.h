// Pictures of art and of templates, drawn by the game's own renderer.
#pragma once

#include <string>

#include "platform/render/bitmap.h"
#include "platform/scene/node.h"

namespace Tidewater {

// Every sprite whose name starts so, in captioned cells of that many pixels. It resizes the screen to hold them.
Platform::Bitmap DrawContactSheet(const std::string& prefix, int cell, int columns, Platform::Color background);

// Instantiates a template where it would be seen: interface on a screen canvas, anything else in the world.
Platform::Node& ShowTemplate(const std::string& name);

// The world, framed round everything that is in it.
Platform::Bitmap DrawWholeWorld(Platform::Vec2i pixels, Platform::Color background);

}  // namespace Tidewater

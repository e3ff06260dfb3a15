// Draws the frame: the world through the main camera, then the screen canvases.
// A headless game draws only when asked to, and touches no graphics driver
// before that.
#pragma once

#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/runtime/math.h"

namespace Platform {

class Drawable;
class Node;

namespace Renderer {

// On from the moment a window opens.
void SetDrawEveryFrame(bool draw);
bool IsDrawingEveryFrame();
// The screen as it stands, at its own size or scaled to another.
Bitmap Capture();
Bitmap Capture(Vec2i pixels);
// The world alone, through `view`, which leads from the world to the picture's
// pixels, y up.
Bitmap CaptureWorld(const Affine& view, Vec2i pixels, Color background);

// Of the last frame or capture: its batches, and the seconds it spent waiting
// for the graphics driver.
int DrawCalls();
double DriverSeconds();
// What the textures of the pictures take, which a graphics card would hold in its own memory.
double TextureMegabytes();
// Before the next frame the device lets go of every picture; those still shown are drawn again as they are needed.
// For a moment that frees much, such as the end of a full-window ad.
void UnloadUnusedPictures();

// Multiplies every lit drawable in the world.
Color WorldLight();
void SetWorldLight(Color light);
// While it is off the world is drawn in its own colours, whatever the light.
void SetWorldLightEnabled(bool enabled);

}  // namespace Renderer

struct VisibleItem {
    Drawable* drawable = nullptr;
    Rect rect;  // In screen pixels, cut to its masks and to the screen.
    std::string text;
    std::string sprite;
    bool raycastTarget = false;
};

// Every text and picture that shows, and every raycast target, from the back to
// the front; with `within`, only those in that subtree.
std::vector<VisibleItem> ListVisible(const Node* within = nullptr);

}  // namespace Platform

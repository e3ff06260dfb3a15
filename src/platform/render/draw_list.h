// The active drawables in the order they are drawn, with what their ancestors do to them. Drawing, the ray cast and the
// listing of what is visible all read this one list (the ray cast only its touchable part), so they cannot disagree.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/drawable.h"

namespace Platform {

struct DrawItem {
    Drawable* drawable = nullptr;
    float alpha = 1;
    std::optional<Rect> clip;  // In the same space as the node's world position.
    bool grey = false;
    bool onCanvas = false;
    bool onScreen = false;
    bool blocksRaycasts = true;
    // How many times larger than shown its pictures are made, while an animation above it changes its scale.
    float pictureEnlargement = 1;
};

// From the back to the front: the world, then the screen canvases. With `within`, only what lies in that subtree, with
// all that the nodes above it do to it, in the same order.
std::vector<DrawItem> BuildDrawList(const Node* within = nullptr);
// The same list with only the graphics that are raycast targets, in the same order. Every touch builds it every frame,
// so it passes over the subtrees that hold none: most of the world and much of the UI.
std::vector<DrawItem> BuildTouchList();

}  // namespace Platform

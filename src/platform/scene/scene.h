// The current scene, and loading another. A scene named "Game" is the template "Scenes/Game".
#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/node.h"

namespace Platform {

struct SceneLoad {
    // 0.9 once the scene is read, 1 once it is shown.
    float progress = 0;
    // While false, the load waits at 0.9.
    bool allowActivation = true;
    bool isDone = false;
};

namespace Scene {

// On a later frame: destroys every root that is not kept across scenes, and instantiates the new scene. A later load
// replaces one that is still waiting.
std::shared_ptr<SceneLoad> Load(std::string name);
// Empty before the first load.
const std::string& Name();
const std::vector<Node*>& Roots();

// The first such component anywhere, on an active node or not.
template <class T>
T* Find() {
    for (const Node* root : Roots()) {
        if (T* match = root->GetComponentInChildren<T>()) return match;
    }
    return nullptr;
}

// Counters that let a system skip an idle frame. The first moves when any node comes, goes, is switched, reordered or
// resized; the second when a node moves whose world transform has been read since it last moved, and that holds or has
// under it a component that watches its transform (Component::WatchTransform).
uint64_t LayoutRevision();
uint64_t TransformRevision();
// For a component whose preferred size has changed.
void InvalidateLayout();

}  // namespace Scene
}  // namespace Platform

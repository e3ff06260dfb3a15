// Identifiers, and where things are: files in the profile and objects in the scene.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/random.h"
#include "platform/scene/component.h"
#include "platform/storage/profile.h"

namespace Tidewater {

namespace RandomIdGeneratorUtil {

inline std::string GetRandomId() {
    return NewGuid();
}

}  // namespace RandomIdGeneratorUtil

namespace PlatformTools {

// The desktop plays a phone.
constexpr bool IsEditor() {
    return false;
}

}  // namespace PlatformTools

namespace DataPathUtil {

// Every file lands directly in the profile folder.
inline std::filesystem::path GetDataPath(std::string_view fileName) {
    return ProfileFiles::PathOf(fileName);
}

}  // namespace DataPathUtil

namespace SceneObjectPathUtil {

inline std::string GetSceneObjectPath(const Node& node) {
    return node.Path();
}

}  // namespace SceneObjectPathUtil

namespace ComponentTool {

// Calls the action with the node's T, if it has one.
template <class T, class Action>
T* CustomCheckComponent(const Node& target, const Action& action) {
    T* component = target.GetComponent<T>();
    if (component) action(*component);
    return component;
}

}  // namespace ComponentTool
}  // namespace Tidewater

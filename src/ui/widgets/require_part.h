#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

// The first T on or under the node. Throws, naming both, when there is none.
template <class T>
T& RequirePart(const Node& node) {
    T* part = node.GetComponentInChildren<T>();
    return part ? *part : node.Require<T>();
}

}  // namespace Tidewater

// Templates are node trees kept as JSON under assets/templates/. docs/templates.md gives the format.
#pragma once

#include "platform/scene/component.h"

namespace Platform {

// Throws, naming the template, when it is missing or broken; nothing of it is then left in the scene.
Node& Instantiate(std::string_view name, Node* parent = nullptr);

// The same, and gives the root's T.
template <class T>
T& Instantiate(std::string_view name, Node* parent = nullptr) {
    return Instantiate(name, parent).Require<T>();
}

// Moves a tree that was instantiated under an inactive node into `parent`, and starts its components in the order in
// which Instantiate would have started them there: so a costly template can be built a frame or more ahead, unseen.
void PlaceBuilt(Node& root, Node* parent);

// A template given as text, for tests and tools.
Node& InstantiateText(std::string_view json, Node* parent = nullptr);

// Places a node by a template node's "position", "box" and "scale" (where it gives one), as a template does when it
// builds it: for a layout that a view takes on some screens only.
void PlaceByTemplate(Node& node, const Json& placing);

bool TemplateExists(std::string_view name);
std::vector<std::string> TemplateNames(std::string_view prefix = {});

}  // namespace Platform

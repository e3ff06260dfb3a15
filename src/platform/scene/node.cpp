/*
 * Builds, rearranges and takes apart the scene tree, and settles which components run. Activity
 * flows down: RefreshActive works out the flags of a subtree, then has the affected components
 * update themselves in RefreshRunning, which calls their enable and disable hooks. Counts of
 * touchables and transform watchers flow up, and move with a subtree that changes parent. Destroy
 * only retires a tree, and leaves its memory to the Stage.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/log.h"
#include "platform/scene/stage.h"

namespace Platform {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    for (Component* component : _components) delete component;
    for (Node* child : _children) delete child;
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = *new Node(std::move(name));
    node._parent = parent;
    node._activeInHierarchy = !parent || parent->_activeInHierarchy;
    node.Siblings().push_back(&node);
    ++Stage::Get().layoutRevision;
    return node;
}

template <class Visit>
void Node::ForEachInTree(const Visit& visit) {
    // Parents come before children: RefreshActive reads the parent's new flag, and AllComponents
    // puts this node's own components first.
    visit(*this);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInTree(visit);
}

void Node::Destroy() {
    if (_destroying) return;
    // Nothing in a dying tree can be touched, so its count leaves its ancestors' now.
    if (_parent) _parent->CountTouchables(-_touchables);
    if (_parent) _parent->CountTransformWatchers(-_transformWatchers);
    std::vector<Node*> doomed;
    ForEachInTree([&doomed](Node& node) {
        // A child destroyed earlier may still be in the tree. Its mark is already set, so its
        // OnDestroy does not run twice.
        if (!std::exchange(node._destroying, true)) doomed.push_back(&node);
    });
    // Set directly, because SetActive refuses a marked node. OnDisable thus comes before
    // OnDestroy.
    _activeSelf = false;
    RefreshActive();
    for (Node* node : doomed) {
        for (Component* component : std::vector(node->_components)) {
            if (component->_awake) Guard([component] { component->OnDestroy(); });
        }
    }
    // Walks the tree again, since a hook may have created nodes in it after the first pass. They
    // are retired with the rest, without an OnDestroy.
    ForEachInTree([](Node& node) {
        node._destroying = true;
        node.Retire();
        for (Component* component : node._components) component->Retire();
    });
    Stage::Get().FreeLater(*this);
}

void Node::DestroyChildren() {
    for (Node* child : std::vector(_children)) child->Destroy();
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active || _destroying) return;
    _activeSelf = active;
    ++Stage::Get().layoutRevision;
    RefreshActive();
}

void Node::RefreshActive() {
    if (_activeInHierarchy == (_activeSelf && (!_parent || _parent->_activeInHierarchy))) return;
    // Every flag is right before any hook runs.
    std::vector<Component*> affected;
    ForEachInTree([&affected](Node& node) {
        const bool active = node._activeSelf && (!node._parent || node._parent->_activeInHierarchy);
        if (std::exchange(node._activeInHierarchy, active) == active) return;
        affected.insert(affected.end(), node._components.begin(), node._components.end());
    });
    // RefreshRunning reads the flags as they are at that moment, so a hook that switches a node
    // back leaves the later components right.
    for (Component* component : affected) component->RefreshRunning();
}

std::vector<Node*>& Node::Siblings() const {
    return _parent ? _parent->_children : Stage::Get().roots;
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
    // A dying tree neither loses nor gains nodes.
    if (_destroying) return;
    if (parent && parent->_destroying) return Destroy();
    if (parent && parent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    const Vec3 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = Rotation();
    // Siblings() follows _parent, so the node must leave the old list before the link changes and
    // join the new one after.
    std::erase(Siblings(), this);
    if (_parent) _parent->CountTouchables(-_touchables);
    if (_parent) _parent->CountTransformWatchers(-_transformWatchers);
    _parent = parent;
    Siblings().push_back(this);
    if (_parent) _parent->CountTouchables(_touchables);
    if (_parent) _parent->CountTransformWatchers(_transformWatchers);
    ++Stage::Get().layoutRevision;
    Invalidate();
    if (keepWorldTransform) {
        const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
        // World scale 2 under a parent of scale 4 becomes local 0.5. A parent scale of zero cannot
        // be divided by, so the local scale then stays.
        if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActive();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    return std::ranges::find(Siblings(), this) - Siblings().begin();
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The node is already out of the list, so in a list of three, index 3 is clamped to 2, the
    // last place. SetAsLastSibling relies on this.
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
    ++Stage::Get().layoutRevision;
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(Siblings().size());
}

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Without the test, npos + 1 would wrap to 0 and "Title" would look for another Title beneath
    // itself.
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    std::vector<Node*> queue = _children;
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node* node = queue[i];
        if (!node->IsAlive()) continue;
        // A fitting name that lacks the rest of the path does not end the search: for
        // "Panel/Title", a Panel without a Title is passed over and the next Panel is tried.
        if (Node* match = node->_name == name ? node->Find(rest) : nullptr) return match;
        queue.insert(queue.end(), node->_children.begin(), node->_children.end());
    }
    return nullptr;
}

Node& Node::Require(std::string_view path) const {
    Node* node = Find(path);
    if (!node) throw std::runtime_error(Path() + " has no node named " + std::string(path));
    return *node;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw std::runtime_error(Path() + " has no " + TypeName(type));
}

std::vector<Component*> Node::AllComponents() const {
    std::vector<Component*> all;
    const_cast<Node*>(this)->ForEachInTree([&all](const Node& node) {
        if (node.IsAlive()) all.insert(all.end(), node._components.begin(), node._components.end());
    });
    return all;
}

void Node::CountTouchables(int delta) {
    // A dying tree has already left the counts above it.
    for (Node* node = this; delta != 0 && node && !node->_destroying; node = node->_parent) node->_touchables += delta;
}

void Node::CountTransformWatchers(int delta) {
    for (Node* node = this; delta != 0 && node && !node->_destroying; node = node->_parent)
        node->_transformWatchers += delta;
}

void Node::Attach(Component* component) {
    component->_node = this;
    _components.push_back(component);
    if (component->IsTouchable()) CountTouchables(1);
}

void Node::Wake(Component& component) {
    // _awake is still false here, so SetEnabled inside Awake runs no hook, and the refresh below
    // settles the state once. If Awake throws, the component stays attached but not awake, and
    // Destroy skips its OnDestroy.
    component.Awake();
    component._awake = true;
    component.RefreshRunning();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = _awake && _enabled && _node->IsActiveInHierarchy();
    // Stored before the hook runs, so a hook that calls SetEnabled compares with the new state and
    // is not run again for the same one.
    if (std::exchange(_running, running) == running) return;
    running ? Stage::Get().List(*this) : Stage::Get().Unlist();
    Guard([this, running] { running ? OnEnable() : OnDisable(); });
}

}  // namespace Platform

// A node of the scene tree: a name, a transform, an optional layout box, components and children.
//
// A parent owns its children and the scene owns the roots. A view may keep plain pointers to the nodes and components
// of its own template, which die with it; anything else is held through a Ref.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/fn.h"
#include "platform/runtime/math.h"

namespace Platform {

class Component;
class Json;

class Node final : public Object {
public:
    // Without a parent, a root of the current scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    // Another instance of the template (or the part of one) that this node was made from, as it was authored.
    Node& Clone(Node* parent) const;

    // Disables the tree, runs its OnDestroy hooks and ends its Refs and callbacks, all at once. The memory, and the
    // node's place among its parent's children, stay until the frame's end.
    void Destroy();
    void DestroyChildren();
    // A root so marked survives scene loads.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "Root/Child/Name".
    std::string Path() const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    // Tree.

    Node* Parent() const { return _parent; }
    const std::vector<Node*>& Children() const { return _children; }
    // The node becomes the last child. It keeps its local transform, or its world one when asked.
    void SetParent(Node* parent, bool keepWorldTransform = false);
    // True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The shallowest descendant of that name, active or not. "Panel/Title" is a "Title" somewhere under a "Panel",
    // and the empty path is this node.
    Node* Find(std::string_view path) const;
    // The same, but it throws, naming both, when there is none.
    Node& Require(std::string_view path) const;
    template <class T>
    T& Require(std::string_view path = {}) const {
        const Node& node = Require(path);
        T* component = node.GetComponent<T>();
        if (!component) node.ThrowMissingComponent(typeid(T));
        return *component;
    }

    // Components. T may be a base class or an interface.

    // The component is awake, and enabled if the node is active, when this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        Wake(*component);
        return *component;
    }
    const std::vector<Component*>& Components() const { return _components; }
    template <class T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    // These three look at this node first, and at inactive nodes too.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !_parent ? match : _parent->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren() const {
        for (Component* component : AllComponents()) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches;
        for (Component* component : AllComponents()) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    // Transform. z only orders drawing (smaller is nearer), and adds up from parent to child. A setter that takes a
    // Vec2 leaves z alone.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Vec2 WorldScale() const;
    float Rotation() const;
    void SetRotation(float degrees);
    const Affine& LocalToWorld() const;
    // While an animation grows or shrinks the node: the scale at its larger end. The pictures beneath it are made once,
    // at that size, and drawn smaller meanwhile, rather than made again at each step of the way. It holds for the
    // frame that sets it and the next, so that an animation stopped halfway leaves nothing behind.
    void HoldPictureScale(Vec2 scale);
    // How many times larger than shown the node's own scale has the pictures beneath it made: 1 while none is held.
    float PictureEnlargement() const { return _pictureScaleFrame < 0 ? 1 : HeldPictureEnlargement(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    // Layout box. The anchors are fractions of the parent's box. The size is the anchors' span plus the size delta,
    // and the anchored position runs from the anchors to the pivot. Using any setter gives the node a box.

    bool HasBox() const { return _hasBox; }
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    // The box's corners, measured from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    // Fills the parent's box.
    void Stretch();
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - (Size() - _sizeDelta)); }
    // Around the pivot, in the node's own units.
    Rect LocalRect() const { return {-Size() * _pivot, Size() * (1.f - _pivot)}; }
    Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }

    // The touchable components on this node and under it, active or not.
    int TouchablesInTree() const { return _touchables; }

private:
    friend class Component;
    friend class Stage;
    friend class TemplateBuilder;

    explicit Node(std::string name);
    std::vector<Node*>& Siblings() const;
    std::vector<Component*> AllComponents() const;
    template <class Visit>
    void ForEachInTree(const Visit& visit);
    void Attach(Component* component);
    void Wake(Component& component);
    void RefreshActive();
    // Adds to this node's count and to its ancestors'.
    void CountTouchables(int delta);
    void CountTransformWatchers(int delta);
    void Invalidate();
    float HeldPictureEnlargement() const;
    void SetBoxField(Vec2& field, Vec2 value);
    void Resolve() const;
    Vec2 AnchorPoint() const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<Component*> _components;
    const Json* _source = nullptr;

    Vec3 _position{0};  // From the anchors, when there is a box.
    Vec2 _scale{1};
    Vec2 _pictureScale{1};
    int64_t _pictureScaleFrame = -2;
    float _rotation = 0;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};

    mutable Affine _localToWorld;
    mutable Vec2 _size{0};
    mutable float _worldZ = 0;
    mutable bool _stale = true;
    int _touchables = 0;
    // The components on this node and under it that read its world transform whenever the revision moves.
    int _transformWatchers = 0;

    bool _hasBox = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _keptAcrossScenes = false;
    bool _destroying = false;
};

}  // namespace Platform

// A component gives a node a behaviour, and lives exactly as long as it. A view looks like this:
//
//     class LampView final : public Component {
//         void Load(const Json& properties) override { ReadProperty(properties, "seconds", _seconds); }
//         void Awake() override { _glow = &Require<Image>("Glow"); }
//         ...
//     };
//     REGISTER_COMPONENT(LampView);  // In the .cpp; templates can now name it.
#pragma once

#include "platform/scene/node.h"

namespace Platform {

class RenderComponent;

class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    // Cheaper than a cast, for the walk that draws and hit-tests every frame.
    virtual RenderComponent* AsRenderComponent() { return nullptr; }
    // Whether a touch can land on it, so that the hit test may pass over subtrees that hold none.
    virtual bool IsTouchable() const { return false; }

    // Shorthands for the node's methods.
    void SetActive(bool active) { _node->SetActive(active); }
    bool IsActiveSelf() const { return _node->IsActiveSelf(); }
    Node& Require(std::string_view path) const { return _node->Require(path); }
    template <class T>
    T& Require(std::string_view path = {}) const {
        return _node->Require<T>(path);
    }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _running; }

protected:
    // Takes the template's properties (properties.h). Other nodes may not exist yet.
    virtual void Load(const Json& properties) {}
    // Once, when the whole template stands, whether or not the node is active: children before their parent, and a
    // node's components in order. Bind nodes here.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first update.
    virtual void Start() {}
    // The tree is still whole and its Refs still alive.
    virtual void OnDestroy() {}

    // Takes it off the list of late updates for the rest of its life, as not overriding LateUpdate() would, for one
    // that learns only once it runs that it has nothing to follow.
    void StopLateUpdates() { _wantsStep[kLateUpdate] = false; }

    // A component that reads its node's world transform whenever Scene::TransformRevision() moves says so here while it
    // does, once each way; the moves of other nodes leave the revision alone.
    void WatchTransform(bool watching) {
        if (_node) _node->CountTransformWatchers(watching ? 1 : -1);
    }

    // A component whose IsTouchable() changes says so here.
    void CountTouchable(bool touchable) {
        if (_node) _node->CountTouchables(touchable ? 1 : -1);
    }

private:
    friend class Node;
    friend class Stage;
    friend class TemplateBuilder;

    enum Step { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };

    // Override as needed. A component that does not is taken off the list at the first call, and costs nothing.
    virtual void FixedUpdate() { _wantsStep[kFixedUpdate] = false; }
    virtual void Update() { _wantsStep[kUpdate] = false; }
    virtual void LateUpdate() { _wantsStep[kLateUpdate] = false; }

    void RefreshRunning();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _running = false;
    bool _wantsStep[kStepCount] = {true, true, true};
    bool _listed[kStepCount] = {};
};

bool RegisterComponent(const char* name, Component* (*create)());

#define REGISTER_COMPONENT(Type)                           \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::Platform::RegisterComponent(#Type, []() -> ::Platform::Component* { return new Type; })

}  // namespace Platform

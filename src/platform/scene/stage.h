// The service behind nodes: it owns the roots, steps the running components and frees what was destroyed. Private to
// this folder; others use scene.h.
#pragma once

#include "platform/runtime/runtime.h"
#include "platform/scene/component.h"

namespace Platform {

class Stage final : public Object {
public:
    Stage();
    ~Stage() override;
    static Stage& Get() { return Runtime::Get<Stage>(); }

    void List(Component& component);
    // A listed component has stopped running, and leaves the lists at their next step.
    void Unlist() { std::ranges::fill(_stopped, true); }
    void FreeLater(Node& node) { _destroyed.push_back(&node); }
    void DestroyRoots(bool keptOnesToo);

    std::vector<Node*> roots;
    uint64_t layoutRevision = 0;
    uint64_t transformRevision = 0;

private:
    struct Entry {
        Component* component;
        Token existence;
    };

    void RunStep(Component::Step step);
    void FreeDestroyed();

    std::vector<Entry> _stepping[Component::kStepCount];
    bool _stopped[Component::kStepCount] = {};
    std::vector<Node*> _destroyed;
};

}  // namespace Platform

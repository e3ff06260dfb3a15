/*
 * Drives the node tree through the phases of a frame: the step phases call the listed components,
 * and the Destruction phase frees the nodes handed to FreeLater. Components enter one list per
 * step through List and leave it only at the end of RunStep, so that no entry is removed while the
 * list is walked.
 */
#include "platform/scene/stage.h"

#include "platform/runtime/log.h"

namespace Platform {

Stage::Stage() {
    Runtime::OnPhase(Phase::FixedStep, Bind([this] { RunStep(Component::kFixedUpdate); }));
    Runtime::OnPhase(Phase::Update, Bind([this] { RunStep(Component::kUpdate); }));
    Runtime::OnPhase(Phase::LateUpdate, Bind([this] { RunStep(Component::kLateUpdate); }));
    Runtime::OnPhase(Phase::Destruction, Bind(&Stage::FreeDestroyed));
    Runtime::OnShutdown().Subscribe(Bind([this] { DestroyRoots(true); }));
}

Stage::~Stage() {
    // The list is emptied before anything is deleted, so that a node's destructor finds no
    // dangling roots in it.
    for (Node* root : std::exchange(roots, {})) delete root;
}

void Stage::List(Component& component) {
    for (int step = 0; step < Component::kStepCount; ++step) {
        // _listed keeps a component from being entered twice, which would run it twice in a step.
        if (component._wantsStep[step] && !std::exchange(component._listed[step], true)) {
            _stepping[step].push_back({&component, component.Existence()});
        }
    }
}

void Stage::DestroyRoots(bool keptOnesToo) {
    // By index: an OnDestroy hook may create roots, which must go too.
    for (size_t i = 0; i < roots.size(); ++i) {
        if (keptOnesToo || !roots[i]->_keptAcrossScenes) roots[i]->Destroy();
    }
}

void Stage::RunStep(Component::Step step) {
    auto& entries = _stepping[step];
    // Most steps lose nobody, and then the list is walked once.
    bool anyLeft = false;
    // The count is taken first, so a component listed during the step waits for the next one.
    // Access is by index because such an addition may move the entries.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i].existence.IsAlive()) {
            anyLeft = true;
            continue;
        }
        Component& component = *entries[i].component;
        Guard([&component, step] {
            // Start runs once, before the component's first step of whatever kind. It may stop the
            // component, hence the second look at _running.
            if (component._running && !std::exchange(component._started, true)) component.Start();
            if (!component._running) return;
            if (step == Component::kFixedUpdate) component.FixedUpdate();
            if (step == Component::kUpdate) component.Update();
            if (step == Component::kLateUpdate) component.LateUpdate();
        });
        // Nothing is freed before the frame's end.
        anyLeft |= !component._wantsStep[step];
    }
    // The exchange stands first so that the flag is cleared even when anyLeft alone calls for the
    // sweep.
    if (!std::exchange(_stopped[step], false) && !anyLeft) return;
    std::erase_if(entries, [step](const Entry& entry) {
        if (!entry.existence.IsAlive()) return true;
        Component& component = *entry.component;
        // Once this is false, List can enter the component again.
        component._listed[step] = component._running && component._wantsStep[step];
        return !component._listed[step];
    });
}

void Stage::FreeDestroyed() {
    // Deleting nodes may destroy further ones; those gather in the emptied _destroyed and go in
    // the next round.
    while (!_destroyed.empty()) {
        const std::vector<Node*> nodes = std::exchange(_destroyed, {});
        // All are detached first, since one may lie inside another.
        for (Node* node : nodes) std::erase(node->Siblings(), node);
        for (Node* node : nodes) delete node;
        ++layoutRevision;
    }
}

}  // namespace Platform

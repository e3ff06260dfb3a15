/*
 * Swaps scenes through a loader that acts in the Jobs phase, so that no scene is torn down inside
 * the call that asks for the next one. Load leaves a name and a shared SceneLoad with the loader;
 * Advance reads the caller's allowActivation from it and reports progress through it. The other
 * functions pass on the Stage's roots and counters.
 */
#include "platform/scene/scene.h"

#include "platform/scene/stage.h"
#include "platform/scene/template.h"

namespace Platform {
namespace {

constexpr float kReadProgress = 0.9f;

class SceneLoader final : public Object {
public:
    SceneLoader() { Runtime::OnPhase(Phase::Jobs, Bind(&SceneLoader::Advance)); }

    std::shared_ptr<SceneLoad> Begin(std::string name) {
        _next = std::move(name);
        return _load = std::make_shared<SceneLoad>();
    }

    const std::string& Current() const { return _current; }

private:
    void Advance() {
        if (!_load) return;
        _load->progress = kReadProgress;
        if (!_load->allowActivation) return;
        *std::exchange(_load, nullptr) = {.progress = 1, .isDone = true};
        // The load has been let go by now, so a scene that throws is not tried again in each
        // frame, and a Load called while the new scene is built waits for the next Advance.
        _current = _next;
        Stage::Get().DestroyRoots(false);
        Instantiate("Scenes/" + _current);
    }

    std::string _current;
    std::string _next;
    std::shared_ptr<SceneLoad> _load;
};

}  // namespace

std::shared_ptr<SceneLoad> Scene::Load(std::string name) {
    return Runtime::Get<SceneLoader>().Begin(std::move(name));
}
const std::string& Scene::Name() {
    return Runtime::Get<SceneLoader>().Current();
}
const std::vector<Node*>& Scene::Roots() {
    return Stage::Get().roots;
}
uint64_t Scene::LayoutRevision() {
    return Stage::Get().layoutRevision;
}
uint64_t Scene::TransformRevision() {
    return Stage::Get().transformRevision;
}
void Scene::InvalidateLayout() {
    ++Stage::Get().layoutRevision;
}

}  // namespace Platform

#include "startup/composition/managers.h"

#include "core/saves/pending_saves.h"
#include "startup/loading/loading_analytics.h"
#include "startup/service_registry.h"

namespace Tidewater {

Managers::Managers(Node& scene, GameSceneReferenceHolder& registry)
    : scene(scene),
      registry(registry),
      analytics(registry.AnalyticsManager.get()),
      purchases(registry.PurchaseManager.get()) {}

Managers::~Managers() {
    // The views may have saved something as they were destroyed.
    PendingSaves::Flush();
    // Next, so that no destructor's event reaches a manager whose neighbours are gone.
    Retire();
    for (Object* object : _objects) object->Retire();
    for (; !_owned.empty(); _owned.pop_back()) _owned.back().destroy(_owned.back().object);
}

const IRemoteConfigData& Managers::Remote() const {
    return registry.RemoteData();
}

bool Managers::IsQaModeActive() const {
    return registry.IsQaModeActive();
}

void Managers::ReportStep(const std::string& name, bool isStarted) const {
    LoaderControllerAnalyticsUtil::SendSubStep(registry, name, isStarted);
}

}  // namespace Tidewater

#include "startup/composition/managers.h"

#include "core/saves/pending_saves.h"
#include "events/permanent/permanent_event_data.h"
#include "services/social/social_controller.h"
#include "startup/composition/settings_account.h"
#include "startup/loading/loading_analytics.h"
#include "startup/pending/pending_manager.h"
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

std::vector<std::string> Managers::BuiltClassNames() const {
    std::vector<std::string> names;
    for (const Owned& owned : _owned) {
        std::string name = *owned.type == typeid(PendingManager) ? static_cast<PendingManager*>(owned.object)->Name()
                                                                 : TypeName(*owned.type);
        // A stand-in for a feature's interface, named after the feature's manager.
        if (name.starts_with("Pending")) name.erase(0, std::string_view("Pending").size());
        names.push_back(std::move(name));
    }
    return names;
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

// What the driver reads of the game. It changes nothing.
#include "driver/driver.h"
#include "locations/location_change_manager.h"
#include "locations/scene_loader.h"
#include "platform/render/drawable.h"
#include "platform/render/renderer.h"
#include "platform/json/mapper.h"
#include "platform/runtime/screen.h"
#include "platform/scene/scene.h"
#include "startup/composition/managers.h"
#include "startup/game_controller.h"
#include "startup/service_registry.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

// In drawing order.
void CollectPopups(const std::vector<Node*>& nodes, std::vector<Popup*>& popups) {
    for (const Node* node : nodes) {
        if (!node->IsActiveInHierarchy()) continue;
        if (auto* popup = node->GetComponent<Popup>()) popups.push_back(popup);
        CollectPopups(node->Children(), popups);
    }
}

std::vector<Popup*> ShownPopups() {
    std::vector<Popup*> popups;
    CollectPopups(Scene::Roots(), popups);
    return popups;
}

Json Describe(const VisibleItem& item) {
    const Rect& rect = item.rect;
    Json node = Json::Object();
    node.Set("path", item.drawable->GetNode().Path());
    node.Set("rect", ToJson(std::vector{RoundToInt(rect.min.x), RoundToInt(Screen::Height() - rect.max.y),
                                        RoundToInt(rect.Width()), RoundToInt(rect.Height())}));
    node.Set("text", item.text);
    node.Set("sprite", item.sprite);
    node.Set("touchable", item.raycastTarget);
    return node;
}

}  // namespace

Managers* Driver::TryGame() const {
    for (const Node* root : Scene::Roots()) {
        if (const auto* controller = root->GetComponent<GameController>()) {
            if (controller->GetManagers()) return controller->GetManagers();
        }
    }
    return nullptr;
}

Managers& Driver::Game() const {
    Managers* game = TryGame();
    if (!game) throw std::runtime_error("the game scene is not open");
    return *game;
}

void Driver::WatchAnalytics() {
    if (_analytics || Scene::Name().empty()) return;
    _analytics = Runtime::Get<GameSceneReferenceHolder>().AnalyticsManager.get();
    if (_analytics) _analytics->OnLogAppEvent().Subscribe(Bind([this](const AnalyticsEvent& event) { _events.push_back(event); }));
}

bool Driver::IsBlocked() const {
    const Managers* game = TryGame();
    if (!game) return ShownPopups().empty();
    return game->loader->IsActive() || game->blocker->IsBlocked().Value();
}

bool Driver::IsSettled() const {
    const Managers* game = TryGame();
    if (!game || !game->isGameStarted.Value() || game->loader->IsActive()) return false;
    // Popups lie over the blocker, and on the board it leaves the cells free.
    if (const auto popups = ShownPopups(); !popups.empty()) return popups.back()->IsOpen() ;
    return !game->blocker->IsBlocked().Value() || !game->blocker->IsFullBlocked();
}

std::vector<std::string> Driver::Popups() const {
    std::vector<std::string> names;
    for (const Popup* popup : ShownPopups()) names.push_back(popup->Type());
    return names;
}

Json Driver::DescribeScreen() const {
    const Managers* game = TryGame();
    const GameLocationDataPtr location = game ? game->locations->LocationData().Value() : nullptr;
    Json nodes = Json::Array();
    for (const VisibleItem& item : ListVisible()) nodes.Append(Describe(item));
    Json screen = Json::Object();
    screen.Set("scene", Scene::Name());
    screen.Set("location", location ? Json(EnumName(location->Location)) : Json());
    screen.Set("popups", ToJson(Popups()));
    screen.Set("blocked", IsBlocked());
    screen.Set("nodes", std::move(nodes));
    return screen;
}

}  // namespace Tidewater

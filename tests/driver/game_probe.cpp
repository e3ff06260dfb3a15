// What the driver reads of the game. It changes nothing.
#include "board/engine/cells/frames_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "driver/driver.h"
#include "driver/player.h"
#include "locations/location_change_manager.h"
#include "locations/scene_loader.h"
#include "platform/json/mapper.h"
#include "platform/render/canvas.h"
#include "platform/render/drawable.h"
#include "platform/render/renderer.h"
#include "platform/runtime/screen.h"
#include "platform/scene/scene.h"
#include "scenes/board/board_session.h"
#include "startup/composition/managers.h"
#include "startup/game_controller.h"
#include "startup/service_registry.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

// Where the node stands in drawing order: its index among the roots, and then among its siblings at each level.
std::vector<int> DrawingPlace(const Node& node) {
    // Gathers the indexes from the node up to its root, then turns them round so that the root's
    // comes first. A node with index 3 under one with index 0 under root 2 gives {2, 0, 3}. A
    // parent sorts before its children, because its list is the shorter beginning of theirs.
    std::vector<int> place;
    for (const Node* step = &node; step; step = step->Parent()) place.push_back(step->SiblingIndex());
    std::ranges::reverse(place);
    return place;
}

// Those on active nodes, in drawing order.
std::vector<Popup*> ShownPopups() {
    std::vector<std::pair<std::vector<int>, Popup*>> shown;
    for (Popup* popup : Popup::Instances()) {
        if (popup->GetNode().IsActiveInHierarchy()) shown.emplace_back(DrawingPlace(popup->GetNode()), popup);
    }
    // Compares the places alone, so the popups' addresses never decide the order.
    std::ranges::sort(shown, {}, &std::pair<std::vector<int>, Popup*>::first);
    std::vector<Popup*> popups;
    for (const auto& [place, popup] : shown) popups.push_back(popup);
    return popups;
}

// Throws when no board is open, so LocateCell and DescribeBoard can use the session without a null
// check.
const BoardSession& BoardOf(const Driver& driver) {
    const BoardSession* board = OpenBoard(driver);
    if (!board) throw std::runtime_error("no board is open");
    return *board;
}

Json Describe(const VisibleItem& item) {
    const Rect& rect = item.rect;
    Json node = Json::Object();
    node.Set("path", item.drawable->GetNode().Path());
    // Rectangles count up from the bottom, but the answer counts down from the top, as "X,Y"
    // places do. On a screen 1000 high, a rectangle from 200 to 300 has its top at 1000 - 300 =
    // 700. Each number is rounded by itself, so left plus width may miss the rounded right edge by
    // a pixel.
    node.Set("rect", ToJson(std::vector{RoundToInt(rect.min.x), RoundToInt(Screen::Height() - rect.max.y),
                                        RoundToInt(rect.Width()), RoundToInt(rect.Height())}));
    node.Set("text", item.text);
    node.Set("sprite", item.sprite);
    node.Set("touchable", item.raycastTarget);
    return node;
}

}  // namespace

const void* Driver::ShownLocation() const {
    const Managers* game = TryGame();
    return game ? game->locations->CurrentSceneController() : nullptr;
}

Managers* Driver::TryGame() const {
    for (const Node* root : Scene::Roots()) {
        if (const auto* controller = root->GetComponent<GameController>()) {
            // A controller without managers is passed over, so callers get null until the managers
            // exist.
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
    // A set _analytics means that the subscription is made, so further calls do nothing and no
    // event is counted twice. If the holder has no manager, the field stays null and the next call
    // tries again.
    if (_analytics || Scene::Name().empty()) return;
    _analytics = Runtime::Get<GameSceneReferenceHolder>().AnalyticsManager.get();
    if (_analytics)
        _analytics->OnLogAppEvent().Subscribe(Bind([this](const AnalyticsEvent& event) {
            // Counted before the check, so the count stays right while KeepEvents is off.
            ++_eventCount;
            if (_keepsEvents) _events.push_back(event);
        }));
}

bool Driver::IsBlocked() const {
    const Managers* game = TryGame();
    // Outside the game scene there is no blocker to ask, so only a shown popup counts as something
    // to touch.
    if (!game) return ShownPopups().empty();
    return game->loader->IsActive() || game->blocker->IsBlocked().Value();
}

bool Driver::IsSettled() const {
    const Managers* game = TryGame();
    if (!game || !game->isGameStarted.Value() || game->loader->IsActive()) return false;
    // Popups lie over the blocker, and on the board it leaves the cells free.
    if (const auto popups = ShownPopups(); !popups.empty()) return popups.back()->IsOpen();
    // A blocker that is on but not full still counts as settled, though IsBlocked answers true for
    // it.
    return !game->blocker->IsBlocked().Value() || !game->blocker->IsFullBlocked();
}

std::vector<std::string> Driver::Popups() const {
    std::vector<std::string> names;
    for (const Popup* popup : ShownPopups()) names.push_back(popup->Type());
    return names;
}

Popup* Driver::TopPopup() const {
    const auto popups = ShownPopups();
    return popups.empty() ? nullptr : popups.back();
}

Vec2 Driver::LocateCell(int id) const {
    const Frame* cell = BoardOf(*this).frames->GetFrameById(id);
    if (!cell) throw std::runtime_error(Format("the board has no cell {0}", id));
    return ScreenPosition(cell->GetNode());
}

Json Driver::DescribeBoard() const {
    Json units = Json::Array();
    // Only keystone units are listed, so an empty cell or another kind of unit does not show up in
    // the answer.
    for (const KeystoneUnit* unit : BoardOf(*this).frames->GetAllUnits<KeystoneUnit>()) {
        const MergeableStorableData& data = unit->Data();
        Json described = Json::Object();
        described.Set("cell", unit->GetFrame()->UniqueId());
        described.Set("type", EnumName(data.UnitType));
        described.Set("level", data.Level);
        described.Set("layer", data.HasLayer.Value());
        described.Set("box", data.IsInBox.Value());
        described.Set("bubble", data.IsInBubble());
        // Read from the unit's element, unlike the values above, which come from its own data.
        described.Set("generator", unit->Element().DoubleClickDropsData.IsGenerator());
        units.Append(std::move(described));
    }
    Json board = Json::Object();
    board.Set("units", std::move(units));
    return board;
}

// Works without the game scene too: the location is then null and the camera entry is left out
// altogether.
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
    if (game && game->camera) {
        const Vec2 rig = game->camera->GetNode().Position();
        Json camera = Json::Object();
        camera.Set("x", rig.x);
        camera.Set("y", rig.y);
        camera.Set("size", game->camera->CameraOrthographicSize());
        screen.Set("camera", std::move(camera));
    }
    screen.Set("nodes", std::move(nodes));
    return screen;
}

}  // namespace Tidewater

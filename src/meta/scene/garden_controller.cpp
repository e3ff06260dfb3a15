/*
 * Fills the garden's sectors with decor items, ties each item to its saved pack, and turns presses
 * into walks, camera moves and popups. Build makes the sectors and must run before Init, which
 * only visits sectors already built. Init gives each sector its own copy of the services, and the
 * press handlers read that copy until Dispose drops it. The sectors hand their stars to the shared
 * star manager and their selection buttons to the alternative decor scene.
 */
#include "meta/scene/garden_controller.h"

#include "core/commands/flow.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/alternative_decor_managers.h"
#include "meta/decor/decor_builder.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/decors_manager.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/decor/to_do_star_items_manager.h"
#include "meta/scene/decor_scene_state.h"
#include "story/characters/navigation_items.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {

void GardenSectorController::Init(const GardenServices& services) {
    _services.emplace(services);
    const EstateServices& estate = services.estate;
    std::vector<ToDoStarButton*> stars;
    std::vector<AlternativeDecorSelectionButton*> selectionButtons;

    // An item without a pack is passed over and never joins the sector's list, so Dispose does not
    // touch it either.
    for (MetaSceneDecorItemBase* item : GetNode().GetComponentsInChildren<MetaSceneDecorItemBase>()) {
        const DecorPackPtr pack = estate.metaSceneData.FindOrReport(item->ID());
        if (!pack) continue;
        if (auto* regular = dynamic_cast<MetaSceneDecorItem*>(item)) {
            regular->Init(estate.ForDecorItems(services.decorHudFactory), pack,
                          Bind([this, item] { OnDecorPressed(*item); }));
            // Decors of one quest within the sector share one star. If two carry the same QuestID,
            // the first whose task is available adds the star, and the second finds it in the list
            // and gets none.
            const bool hasStar = std::ranges::any_of(stars, [&pack](ToDoStarButton* star) {
                return star->DecorInformationPack()->QuestID == pack->QuestID;
            });
            // The HUD is added only here, so a regular decor that needs no star is given none by
            // this loop.
            if (!hasStar && estate.IsTaskAvailable(*pack)) stars.push_back(&regular->AddDecorHud().ToDoStarButton());
        } else if (auto* seasonal = dynamic_cast<MetaAlternativeDecorItem*>(item); seasonal && pack->AsAlternative()) {
            seasonal->Init(estate.ForDecorItems(services.alternativeDecorHudFactory), pack,
                           Bind([this, item] { OnAlternativeDecorPressed(*item); }));
            selectionButtons.push_back(&seasonal->AddDecorHud().SelectButton());
        }
        // An item that fits neither branch is not initialised above, so it stays out of the list.
        if (item->IsInitialized()) _metaSceneDecorItems.push_back(item);
    }

    estate.stars.AddToDoStarButtons(stars);
    services.alternativeDecorScene.AddAlternativeDecorButtons(selectionButtons);
}

// Does nothing for a sector that was never initialised or is already disposed. The services are
// dropped last because the lines before still read them.
void GardenSectorController::Dispose() {
    if (!IsInitialize()) return;
    for (MetaSceneDecorItemBase* item : _metaSceneDecorItems) item->Dispose();
    _services->estate.stars.ClearToDoStars();
    _services->alternativeDecorScene.RemoveAlternativeDecorButtons();
    _services.reset();
}

void GardenSectorController::OnDecorPressed(MetaSceneDecorItemBase& item) {
    const EstateServices& estate = _services->estate;
    if (estate.sceneState.IsAlternativeDecorScene() || estate.sceneState.IsDecorPreviewScene()) return;
    const DecorStatePtr& decor = item.DecorInformationPack()->MetaSceneZoneItemData;
    // The last argument is isImmediate: characters walk to a decor that is available, and are put
    // straight at one that is not.
    _services->playerMove(item, {}, !decor->IsAvailable.Value());
    StartFlow(estate.GetDecorPressCommand(decor, item.DecorNavigationHandler().CameraTargetPosition()));
}

void GardenSectorController::OnAlternativeDecorPressed(MetaSceneDecorItemBase& item) {
    AlternativeDecorSceneManager& scene = _services->alternativeDecorScene;
    // The buttons stay off from the press until the popup's command ends. Lazy builds that command
    // only when its turn comes, after the camera move.
    StartFlow(Consecutive({
        scene.SetAlternativeDecorButtonsState(false),
        _services->estate.GetBlockedMoveCommand("OnDecorPressed", item.DecorNavigationHandler().CameraTargetPosition()),
        Lazy(Bind([this, item = &item] {
            return _services->estate.decors.OpenAlternativeDecorVariationPopup(
                item->MetaSceneZoneItemData(), _services->alternativeDecorInfo, AlternativeDecorZoneItemData::kOwnLook);
        })),
        scene.SetAlternativeDecorButtonsState(true),
    }));
}

void GardenController::Build(const PlaceLayout& layout, BuildingViewUtil& facade) {
    for (const SectorLayout& sector : layout.Sectors) {
        Node& node = Node::Create(EnumName(sector.Zone), &GetNode());
        // The items are built under the sector's node, where the sector's Init later looks for
        // them among the children.
        BuildDecorItems(sector, node, &facade);
        _gardenSectorControllers.push_back(&node.AddComponent<GardenSectorController>(sector.Zone));
    }
}

void GardenController::Init(const GardenServices& services) {
    for (GardenSectorController* sector : _gardenSectorControllers) sector->Init(services);
    // The stars are refreshed once, after every sector has added its own.
    services.estate.RefreshStarsAfterStory(*this);
}

void GardenController::Dispose() {
    for (GardenSectorController* sector : _gardenSectorControllers) sector->Dispose();
}

// Keeps the order of the sectors, and is empty before Init, since that is what fills their lists.
std::vector<MetaSceneDecorItemBase*> GardenController::GetAllMetaSceneGardenDecorItems() const {
    std::vector<MetaSceneDecorItemBase*> items;
    for (GardenSectorController* sector : _gardenSectorControllers)
        std::ranges::copy(sector->MetaSceneDecorItems(), std::back_inserter(items));
    return items;
}

REGISTER_COMPONENT(GardenController);

}  // namespace Tidewater

/*
 * Builds the garden's nodes from one layout, lends its parts to the story and decor managers, and
 * takes them back when the garden goes. Build has to run before Init, since Init scans the walk
 * graph that Build creates. The layout stays in use afterwards: it gives the obstacles of each
 * scan, the names of signs and fronts, and the decors that are seen together. Questions about
 * where a thing is pass through FindDrawn, which measures what is drawn under a name; the callers
 * differ in whether a hidden thing counts.
 */
#include "meta/scene/world_controller.h"

#include "meta/building/building_view.h"
#include "meta/decor/decor_builder.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decors_manager.h"
#include "meta/decor/fixed_decors.h"
#include "meta/scene/garden_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "story/characters/character_movement_manager.h"
#include "story/characters/character_simple_animation_manager.h"
#include "story/characters/character_visibility_manager.h"
#include "story/characters/characters_container.h"
#include "story/characters/navigation_items.h"
#include "story/dayend/day_end_manager.h"
#include "story/dayend/light_controller.h"
#include "story/scenes/custom_animation_scenes_manager.h"
#include "ui/camera/camera_controller.h"

namespace Tidewater {
namespace {

// Fine enough to keep the gate open.
constexpr float kWalkCellSize = 0.25f;

}  // namespace

void WorldController::Awake() {
    _gardenController = &Require<GardenController>("Garden");
}

void WorldController::Build() {
    _layout = PlaceLayout::OfGarden();
    // The graph has to exist before the characters are built at the end of this method, as they
    // are given it. Building again replaces it.
    _walkGraph.emplace(_layout.WalkArea.ToRect(), kWalkCellSize);
    const Node& scenery = Instantiate(_layout.Scenery, &GetNode());
    BuildCameraLimits(_layout, CameraLimitItemsContainer());
    BuildFixedDecors(_layout, Require("FixedDecors"));
    _gardenController->Build(_layout, scenery.Require<BuildingViewUtil>("Facade"));
    // The points hang under the node whose container Init later readies and lends to the managers,
    // so they are made here, ahead of it.
    for (const PointLayout& point : _layout.Points) {
        Node& node = Node::Create("Point " + point.Id, &Require("NavigationPoints"));
        node.SetPosition(point.Position);
        node.AddComponent<CustomNavigationItem>(point.Id);
    }
    Characters().Build(_layout.Characters, *_walkGraph);
}

// Where those whose places lie before the door stand as the garden is entered.
Rect WorldController::Doorstep() const {
    // This is the reach to either side of the window light, so the strip is twice as wide.
    constexpr float kAcrossTheDoor = 4;
    const float underTheWindow = Require("Facade/WindowLight").Position().x;
    std::optional<Rect> ground;
    for (const CharacterLayout& one : _layout.Characters) {
        // Height plays no part. With the light at x = 10, a character at x = 7 is taken wherever
        // it stands in y, and one at x = 15 is left out.
        if (std::abs(one.Position.x - underTheWindow) > kAcrossTheDoor) continue;
        // The first character gives a rectangle of no size, and later ones stretch its corners.
        // Places (8, 1) and (12, 3) end as min (8, 1) and max (12, 3).
        ground = ground ? Rect{glm::min(ground->min, one.Position), glm::max(ground->max, one.Position)}
                        : Rect{one.Position, one.Position};
    }
    // With nobody near the light the result is a default rectangle, not an absent one, so the
    // caller can't tell the two apart by type.
    return ground.value_or(Rect{});
}

std::optional<Rect> WorldController::FindSubject(const std::string& name) const {
    // Hidden things are measured too, so a chat can speak of something that is not on show.
    std::optional<Rect> subject = FindDrawn(name, false);
    // A thing laid by a decor is spoken of with it, and shown with it.
    for (const SectorLayout& sector : _layout.Sectors) {
        for (const DecorLayout& decor : sector.Decors) {
            // A subject without bounds of its own stays absent; the decor it is seen with does not
            // stand in for it.
            if (decor.Id != name || decor.SeenWith.empty() || !subject) continue;
            // The partner is looked up directly through FindDrawn, so the partner's own SeenWith
            // is not followed and the joining goes one step deep.
            if (const auto with = FindDrawn(decor.SeenWith, false))
                subject = Rect{glm::min(subject->min, with->min), glm::max(subject->max, with->max)};
        }
    }
    // A piece of the house's front is seen under the roof over it: the attic's lit window is the attic, gable and all,
    // and a shot that cuts the roof above it shows a pane in a wall. So is a fixed decor set against the front that
    // reaches up into the roof, as the ladder that goes up to the attic.
    const Node& facade = Require("Scenery/Facade");
    // The roof counts only as it is drawn now, unlike the subject. Without it the subject is
    // returned as measured.
    const auto roof = DrawnBounds(facade.Require("Roof"), false);
    if (!subject || !roof || name == "Roof") return subject;
    const bool ofTheFront = facade.Find(name) != nullptr;
    // The decor must rise above the roof's lower edge and overlap it in x; touching edges do not
    // count. With a roof over x 2 to 8 and y 5 to 7, a ladder at x 3 to 4 with its top at 5.5
    // qualifies, and one with its top at 4.5 does not.
    const bool reachesTheRoof = IsFixedDecor(name) && subject->max.y > roof->min.y && subject->min.x < roof->max.x &&
                                subject->max.x > roof->min.x;
    // Only the top edge moves, so the ladder above ends at y = 7 and keeps its own width. A piece
    // that already stands higher than the roof is not cut down.
    if (ofTheFront || reachesTheRoof) subject->max.y = std::max(subject->max.y, roof->max.y);
    return subject;
}

bool WorldController::IsFixedDecor(const std::string& name) const {
    for (const FixedDecorItem* fixed : Require("FixedDecors").GetComponentsInChildren<FixedDecorItem>()) {
        const auto* renderer = fixed->GetNode().GetComponent<SpriteRenderer>();
        // The slash makes the whole last part of the picture's name match: "ladder" fits
        // "garden/ladder" but not "garden/stepladder".
        if (renderer && renderer->GetSprite().Name().ends_with("/" + name)) return true;
    }
    return false;
}

std::vector<Rect> WorldController::Signs() const {
    std::vector<Rect> signs;
    for (const std::string& name : _layout.Signs) {
        if (const auto box = FindDrawn(name, true)) signs.push_back(*box);
    }
    return signs;
}

std::vector<Rect> WorldController::SignsAndFronts() const {
    // Signs come first, then fronts, each in layout order. A name listed in both would give its
    // box twice.
    std::vector<Rect> kept = Signs();
    for (const std::string& name : _layout.Fronts) {
        if (const auto box = FindDrawn(name, true)) kept.push_back(*box);
    }
    return kept;
}

std::optional<Rect> WorldController::FindDrawn(const std::string& name, bool shownOnly) const {
    // What is drawn of it now, or of a picture that shows only at times, such as the attic window's light.
    const auto drawn = [shownOnly](const Node& node) { return DrawnBounds(node, !shownOnly); };
    // A part of the house's front is drawn by the scenery's piece of its name.
    for (const MetaSceneDecorItemBase* item : GetAllMetaSceneDecorBaseItems()) {
        if (item->ID() != name) continue;
        // A decor without bounds does not end the search; a fixed decor or a scenery piece of the
        // same name may still answer.
        if (const auto box = drawn(item->GetNode())) return box;
    }
    for (const FixedDecorItem* fixed : Require("FixedDecors").GetComponentsInChildren<FixedDecorItem>()) {
        const auto* renderer = fixed->GetNode().GetComponent<SpriteRenderer>();
        if (!renderer || !renderer->GetSprite().Name().ends_with("/" + name)) continue;
        // From here the first fixed decor with a matching picture settles the answer, even when
        // that answer is none.
        if (fixed->GetNode().IsActiveInHierarchy()) return drawn(fixed->GetNode());
        // Put away, it may be a prop of a scene's figure that is drawn meanwhile: the ladder that has fallen.
        for (const Figure* figure : Require("Animations").GetComponentsInChildren<Figure>()) {
            if (!figure->GetNode().IsActiveInHierarchy()) continue;
            if (const auto prop = figure->WorldBoundsOfPicture(renderer->GetSprite().Name())) return prop;
        }
        return drawn(fixed->GetNode());
    }
    // The scenery is the last resort, searched by node name.
    const Node* piece = Require("Scenery").Find(name);
    return piece ? drawn(*piece) : std::nullopt;
}

CharactersContainer& WorldController::Characters() const {
    return Require<CharactersContainer>("Characters");
}

void WorldController::Init(const Services& services, PlayerMoveAction playerMove) {
    const EstateServices& estate = services.estate;
    auto& navigationPoints = Require<CustomNavigationItemsContainer>("NavigationPoints");
    auto& light = Require<LightController>("Light");
    auto& fixedDecors = Require<FixedDecorsController>("FixedDecors");
    auto& decorHuds = Require<DecorHudFactory>("DecorHudFactory");
    auto& alternativeDecorHuds = Require<DecorHudFactory>("AlternativeDecorHudFactory");

    navigationPoints.Init();
    Characters().Init(services.storylineData);

    // The managers given scene data from here on are released again in Dispose, so one added here
    // needs its matching call there.
    services.characterVisibility.SetMetaSceneData(Characters(), navigationPoints);

    light.Init(estate.camera, Require<Animator>("Facade/WindowLight"), Doorstep());
    fixedDecors.Init(estate.metaSceneData);
    services.dayEnd.SetMetaSceneData(light);

    services.animationScenes.SetMetaSceneData(
        Require<GardenCustomAnimationsContainer>("Animations"),
        {Characters(), navigationPoints, fixedDecors.Bind(&FixedDecorsController::ChangeDecorVisibility)});

    services.characterMovement.SetMetaSceneData(Characters(), navigationPoints, services.storylineHud);
    services.characterAnimation.SetMetaSceneData(Characters());

    decorHuds.Init();
    alternativeDecorHuds.Init();
    _gardenController->Init({estate, services.alternativeDecorScene, services.alternativeDecorInfo, decorHuds,
                             alternativeDecorHuds, std::move(playerMove)});
    // The first scan is made here; the decors manager then receives the same method so that it can
    // ask for another.
    BuildNavMesh();
    estate.decors.Set2DMetaData(Bind(&WorldController::BuildNavMesh));
    // Stored last, so IsInitialize turns true once all the parts have been handed out.
    _services.emplace(services);
}

void WorldController::Dispose() {
    if (!IsInitialize()) return;
    // The copy outlives the reset below, which makes IsInitialize false before the parts are taken
    // down. A second Dispose therefore returns at the guard above.
    const Services services = *_services;
    _services.reset();
    Characters().Dispose();

    _gardenController->Dispose();
    services.estate.decors.Remove2DMetaData();
    services.dayEnd.RemoveMetaSceneData();

    services.characterMovement.RemoveMetaSceneData();
    services.characterVisibility.RemoveMetaSceneData();
    services.characterAnimation.RemoveMetaSceneData();

    services.animationScenes.RemoveMetaSceneData();
}

std::vector<MetaSceneDecorItemBase*> WorldController::GetAllMetaSceneDecorBaseItems() const {
    return _gardenController->GetAllMetaSceneGardenDecorItems();
}

void WorldController::BuildNavMesh() {
    // The list is gathered anew at each call. A decor's footprint blocks the way whatever state
    // the decor is in, and a decor without one blocks nothing.
    std::vector<Rect> obstacles;
    for (const LayoutBox& box : _layout.Obstacles) obstacles.push_back(box.ToRect());
    for (const SectorLayout& sector : _layout.Sectors) {
        for (const DecorLayout& decor : sector.Decors) {
            if (decor.Footprint) obstacles.push_back(decor.Footprint->ToRect());
        }
    }
    _walkGraph->Scan(obstacles);
}

REGISTER_COMPONENT(WorldController);

}  // namespace Tidewater

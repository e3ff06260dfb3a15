// Everything that stands in the garden. It builds the place from its layout, and lends the parts to the managers
// that direct them for as long as the garden is on show.
#pragma once

#include "meta/scene/estate_services.h"
#include "meta/scene/meta_scene_bridge.h"
#include "platform/navigation/grid_graph.h"

namespace Tidewater {

class AlternativeDecorInfoManager;
class AlternativeDecorSceneManager;
class CharacterMovementManager;
class CharacterSimpleAnimationManager;
class CharacterVisibilityManager;
class CharactersContainer;
class CustomAnimationScenesManager;
class DayEndManager;
class GardenController;
class StorylineDataManager;
class StorylineHud;

class WorldController final : public Component {
public:
    struct Services {
        EstateServices estate;
        AlternativeDecorSceneManager& alternativeDecorScene;
        AlternativeDecorInfoManager& alternativeDecorInfo;
        CharacterMovementManager& characterMovement;
        CharacterVisibilityManager& characterVisibility;
        CharacterSimpleAnimationManager& characterAnimation;
        CustomAnimationScenesManager& animationScenes;
        StorylineDataManager& storylineData;
        StorylineHud& storylineHud;
        DayEndManager& dayEnd;
    };

    // Makes the nodes. It comes before all else, since the camera needs its limits first.
    void Build();
    void Init(const Services& services, PlayerMoveAction playerMove);
    void Dispose();
    bool IsInitialize() const { return _services.has_value(); }

    Node& CameraLimitItemsContainer() const { return Require("CameraLimits"); }
    CharactersContainer& Characters() const;
    std::vector<MetaSceneDecorItemBase*> GetAllMetaSceneDecorBaseItems() const;
    // In the world, the opaque part of what is drawn of a thing that a chat speaks of: a decor by its id, a fixed decor
    // by the name of its picture, or a piece of the scenery by its name; a piece of the house's front, or a fixed decor
    // set against it up under the roof (the ladder), with the roof above it. None when the garden has no such thing.
    std::optional<Rect> FindSubject(const std::string& name) const;
    // In the world, each of the layout's signs that is drawn now.
    std::vector<Rect> Signs() const;
    // In the world, those signs and the fronts that bear a name, as the café's, each drawn now: what a view at rest
    // shows whole and clear of the HUD, or not at all.
    std::vector<Rect> SignsAndFronts() const;
    void BuildNavMesh();

private:
    Rect Doorstep() const;
    // Whether a fixed decor's picture bears the name.
    bool IsFixedDecor(const std::string& name) const;
    // As `FindSubject`; with `shownOnly`, none for a thing that is not drawn now.
    std::optional<Rect> FindDrawn(const std::string& name, bool shownOnly) const;
    void Awake() override;

    PlaceLayout _layout;
    std::optional<GridGraph> _walkGraph;
    GardenController* _gardenController = nullptr;
    std::optional<Services> _services;
};

}  // namespace Tidewater

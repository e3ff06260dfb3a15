// The garden's sectors. Each links its decor items to their saved states, lends them stars, and answers presses.
#pragma once

#include "meta/scene/estate_services.h"
#include "meta/scene/meta_scene_bridge.h"

namespace Tidewater {

class AlternativeDecorInfoManager;
class AlternativeDecorSceneManager;
class BuildingViewUtil;

// What a sector needs to answer presses. Most members are references, so the objects behind them
// must outlive the time between Init and Dispose. The references also rule out assignment, which
// is why a sector stores its copy with emplace.
struct GardenServices {
    EstateServices estate;
    AlternativeDecorSceneManager& alternativeDecorScene;
    AlternativeDecorInfoManager& alternativeDecorInfo;
    DecorHudFactory& decorHudFactory;
    DecorHudFactory& alternativeDecorHudFactory;
    PlayerMoveAction playerMove;
};

class GardenSectorController final : public Component {
public:
    explicit GardenSectorController(MetaSceneZoneName zone) : _metaSceneZoneName(zone) {}

    void Init(const GardenServices& services);
    void Dispose();
    // The stored services double as the flag: true from Init until Dispose.
    bool IsInitialize() const { return _services.has_value(); }

    MetaSceneZoneName Zone() const { return _metaSceneZoneName; }
    // Those that the sheet knows.
    const std::vector<MetaSceneDecorItemBase*>& MetaSceneDecorItems() const { return _metaSceneDecorItems; }

private:
    void OnDecorPressed(MetaSceneDecorItemBase& item);
    void OnAlternativeDecorPressed(MetaSceneDecorItemBase& item);

    MetaSceneZoneName _metaSceneZoneName;
    // Filled by Init with the items it could initialise. The pointers do not own them; they are
    // components found under the sector's node.
    std::vector<MetaSceneDecorItemBase*> _metaSceneDecorItems;
    std::optional<GardenServices> _services;
};

class GardenController final : public Component {
public:
    void Build(const PlaceLayout& layout, BuildingViewUtil& facade);
    void Init(const GardenServices& services);
    void Dispose();
    std::vector<MetaSceneDecorItemBase*> GetAllMetaSceneGardenDecorItems() const;

private:
    // In the order of the layout's sectors. The components belong to the nodes that Build creates,
    // not to this list.
    std::vector<GardenSectorController*> _gardenSectorControllers;
};

}  // namespace Tidewater

// The house from outside. Its walls, windows and roof are three decors, and each swaps the sprites of its part for
// those whose names carry the chosen style: "_ruined", "_a", "_b" or "_c".
#pragma once

#include <map>

#include "meta/decor/decor_items.h"

namespace Tidewater {

struct BuildingPartVariationViewItemData {
    // Throws when there is none of that name.
    Sprite GetSprite(const std::string& name) const;

    MetaSceneZoneItemVariation Type = MetaSceneZoneItemVariation::Default;
    std::vector<std::string> Sprites;
};
BOOST_DESCRIBE_STRUCT(BuildingPartVariationViewItemData, (), (Type, Sprites))

struct BuildingPartViewItemData {
    BuildingElementType Type = BuildingElementType::Wall;
    std::vector<BuildingPartVariationViewItemData> BuildingPartsVariations;
};
BOOST_DESCRIBE_STRUCT(BuildingPartViewItemData, (), (Type, BuildingPartsVariations))

struct BuildingViewData {
    // Throws when the asset lacks it.
    const BuildingPartVariationViewItemData& Get(BuildingElementType part, MetaSceneZoneItemVariation variation) const;

    std::vector<BuildingPartViewItemData> BuildingParts;
};
BOOST_DESCRIBE_STRUCT(BuildingViewData, (), (BuildingParts))

// Renderers that always show the same sprite.
struct BuildingElementsData {
    // The sprite's name in the first style.
    std::string TypeString;
    BuildingElementType Type = BuildingElementType::Wall;
    // The names of their nodes.
    std::vector<std::string> Renderers;
};
BOOST_DESCRIBE_STRUCT(BuildingElementsData, (), (TypeString, Type, Renderers))

// Shown while its "part" is ruined. Its siblings named in "reverse" are shown otherwise.
class RuinedBuildingElement final : public Component {
public:
    BuildingElementType Type() const { return _buildingElementType; }
    void ChangeView(bool state);

private:
    void Load(const Json& properties) override;

    BuildingElementType _buildingElementType = BuildingElementType::Wall;
    std::vector<std::string> _reversElements;
};

// Its property "elements" lists the groups of renderers.
class BuildingViewUtil final : public Component {
public:
    static std::string GetIDByVariation(MetaSceneZoneItemVariation variation);

    void SetViewData(BuildingViewData data) { _buildingViewData = std::move(data); }
    void ChangeVariation(BuildingElementType part, MetaSceneZoneItemVariation variation);
    // Applies the three stored variations again.
    void ChangeVariation();

    // For authoring: groups the children by their sprites. Each group's part is then set by hand.
    const std::vector<BuildingElementsData>& SortData();
    void SortRuinedData() { _ruinedBuildingElements = GetNode().GetComponentsInChildren<RuinedBuildingElement>(); }

private:
    void Load(const Json& properties) override;
    void Awake() override;

    BuildingViewData _buildingViewData;
    std::vector<BuildingElementsData> _buildingElements;
    std::vector<RuinedBuildingElement*> _ruinedBuildingElements;
    std::map<BuildingElementType, MetaSceneZoneItemVariation> _variations;
};

// It changes at once, with no animation.
class MetaSceneBuildingDecorItem final : public MetaSceneDecorItem {
public:
    MetaSceneBuildingDecorItem(DecorItemSettings settings, BuildingViewUtil& buildingView, BuildingElementType part)
        : MetaSceneDecorItem(std::move(settings)), _buildingViewUtil(buildingView), _buildingElementType(part) {}

private:
    void ChangeVariation(int look, bool isForce, bool isPreview) override;

    Ref<BuildingViewUtil> _buildingViewUtil;
    BuildingElementType _buildingElementType;
};

}  // namespace Tidewater

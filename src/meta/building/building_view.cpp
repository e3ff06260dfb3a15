/*
 * Dresses the building by swapping sprites by name. Each group of renderers has a stored name with
 * "_a" as its style mark; ChangeVariation puts the chosen style's mark in its place and uses the
 * result only if the style data lists it. Ruined elements are switched on for the Default look and
 * off for the others. The choice for each part is remembered, because the style of the windows
 * also affects the name of the wall around them.
 */
#include "meta/building/building_view.h"

#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings.h"

namespace Tidewater {
namespace {

bool Mentions(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

// Replaces every "_a", so a stored name may hold it only as the style mark: "wall_a" with "_b"
// becomes "wall_b". The search goes on behind the inserted mark; otherwise replacing "_a" with
// "_a" would never end.
std::string InStyle(std::string name, const std::string& styleId) {
    for (size_t at = name.find("_a"); at != std::string::npos; at = name.find("_a", at + styleId.size()))
        name.replace(at, 2, styleId);
    return name;
}

}  // namespace

Sprite BuildingPartVariationViewItemData::GetSprite(const std::string& name) const {
    if (std::ranges::count(Sprites, name) == 0) throw std::out_of_range("The building has no sprite " + name);
    return Sprite::Named(name);
}

// The reference points into this object's own lists, so it must not be kept once the view data is
// replaced. A missing part and a missing variation throw alike.
const BuildingPartVariationViewItemData& BuildingViewData::Get(BuildingElementType part,
                                                               MetaSceneZoneItemVariation variation) const {
    if (const auto found = std::ranges::find(BuildingParts, part, &BuildingPartViewItemData::Type);
        found != BuildingParts.end()) {
        for (const auto& style : found->BuildingPartsVariations) {
            if (style.Type == variation) return style;
        }
    }
    throw std::out_of_range(Format("BuildingViewData lacks {0} in variation {1}", part, variation));
}

void RuinedBuildingElement::Load(const Json& properties) {
    ReadProperty(properties, "part", _buildingElementType);
    ReadProperty(properties, "reverse", _reversElements);
}

// The named nodes are looked up from the parent and get the opposite state, so they show just when
// the ruin is hidden.
void RuinedBuildingElement::ChangeView(bool state) {
    SetActive(state);
    for (const std::string& name : _reversElements) GetNode().Parent()->Require(name).SetActive(!state);
}

void BuildingViewUtil::Load(const Json& properties) {
    ReadProperty(properties, "elements", _buildingElements);
}

void BuildingViewUtil::Awake() {
    SetViewData(LoadSettings<BuildingViewData>("BuildingViewData"));
    SortRuinedData();
}

// First has the mark that stored names already carry, so it leaves them as they are.
std::string BuildingViewUtil::GetIDByVariation(MetaSceneZoneItemVariation variation) {
    switch (variation) {
        case MetaSceneZoneItemVariation::Default: return "_ruined";
        case MetaSceneZoneItemVariation::First: return "_a";
        case MetaSceneZoneItemVariation::Second: return "_b";
        case MetaSceneZoneItemVariation::Third: return "_c";
    }
    throw std::out_of_range("variation");
}

void BuildingViewUtil::ChangeVariation(BuildingElementType part, MetaSceneZoneItemVariation variation) {
    if (!IsEnumMember(part)) throw std::out_of_range("currentBuildingElementType");
    // Stored before the windows are checked below, so a change to the windows themselves already
    // counts there.
    _variations[part] = variation;
    const BuildingPartVariationViewItemData& style = _buildingViewData.Get(part, variation);
    const bool hasThirdWindows = _variations[BuildingElementType::Windows] == MetaSceneZoneItemVariation::Third;

    for (const BuildingElementsData& group : _buildingElements) {
        if (group.Type != part) continue;
        // With third-style windows, a stored "windows_wall_a" in the Second variation becomes
        // "windows_wall_b" and then "windows_wall_b_windowsc".
        std::string name = InStyle(group.TypeString, GetIDByVariation(variation));
        // The wall around the windows has a drawing of its own for their third style.
        if (hasThirdWindows && Mentions(name, "windows_wall")) name += "_windowsc";
        // Not every group has a drawing in every style; one without keeps the sprite it has.
        if (std::ranges::count(style.Sprites, name) == 0) continue;
        for (const std::string& renderer : group.Renderers) Require<SpriteRenderer>(renderer).SetSprite(name);
    }
    for (RuinedBuildingElement* element : _ruinedBuildingElements) {
        if (element->Type() == part) element->ChangeView(variation == MetaSceneZoneItemVariation::Default);
    }
}

// Applies the remembered choices again without changing them, which also brings names that depend
// on the windows up to date.
void BuildingViewUtil::ChangeVariation() {
    for (const BuildingElementType part : EnumValues<BuildingElementType>()) ChangeVariation(part, _variations[part]);
}

// Rebuilds the groups from the sprites now on the renderers: those that show the same sprite share
// a group. Earlier groups are lost, and a new one gets only its name and renderers, with Type left
// at its default.
const std::vector<BuildingElementsData>& BuildingViewUtil::SortData() {
    _buildingElements.clear();
    for (SpriteRenderer* renderer : GetNode().GetComponentsInChildren<SpriteRenderer>()) {
        const std::string& name = renderer->GetSprite().Name();
        const bool hasStyle =
            std::ranges::any_of(MetaSceneZoneItemVariationUtil::Variations(),
                                [&name](auto variation) { return Mentions(name, GetIDByVariation(variation)); });
        // Ruined elements stay out because ChangeView shows and hides them instead of restyling
        // them.
        if (!hasStyle || Mentions(name, "black") || renderer->GetNode().GetComponent<RuinedBuildingElement>()) continue;
        auto group = std::ranges::find(_buildingElements, name, &BuildingElementsData::TypeString);
        // insert can move the list's storage, so the iterator it returns replaces the old one.
        if (group == _buildingElements.end()) group = _buildingElements.insert(group, {.TypeString = name});
        group->Renderers.push_back(renderer->GetNode().Name());
    }
    return _buildingElements;
}

// The look is the enum's number: 2 means Second, whose mark is "_b". Both flags are ignored.
void MetaSceneBuildingDecorItem::ChangeVariation(int look, bool, bool) {
    _buildingViewUtil->ChangeVariation(_buildingElementType, static_cast<MetaSceneZoneItemVariation>(look));
}

REGISTER_COMPONENT(RuinedBuildingElement);
REGISTER_COMPONENT(BuildingViewUtil);

}  // namespace Tidewater

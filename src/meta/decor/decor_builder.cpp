/*
 * Turns layout records into nodes under a given parent: interactive decor items, plain fixed
 * sprites and the corners that bound the camera. Each interactive item starts from one template,
 * gets its depth, targets and stands, and then the component that its kind calls for. That
 * component comes last because MetaSceneDecorItemBase::Awake gathers child models, so a model has
 * to hang under the item by then. Nothing here initialises the items.
 */
#include "meta/decor/decor_builder.h"

#include <algorithm>
#include <ranges>

#include "meta/building/building_view.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/fixed_decors.h"
#include "platform/input/collider.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "story/characters/navigation_items.h"

namespace Tidewater {
namespace {

// A touch goes by depth alone, so what is drawn behind has to lie behind.
constexpr float kDepthPerOrder = 0.1f;

void AddSpriteModel(const DecorLayout& decor, Node& item) {
    Node& model = Instantiate("MetaScene/Parts/SpriteModel", &item);
    auto& renderer = model.Require<SpriteRenderer>();
    renderer.SetPivot(decor.Pivot);
    renderer.SetOrder(decor.Order);
    const bool isFlat = decor.Order < 0;
    // Only a decor of negative order that also fades gets the group: order -2 with Fade does,
    // order 0 with Fade or order -2 with Scale does not.
    if (isFlat && decor.AnimationType == DecorAnimationType::Fade) model.AddComponent<CanvasGroup>();
}

void AddHoldArea(const LayoutBox& area, Node& item) {
    Node& model = Instantiate("MetaScene/Parts/Model", &item);
    model.SetPosition(area.Center);
    model.Require<Collider>().SetSize(area.Size);
}

void BuildDecorItem(const DecorLayout& decor, Node& parent, BuildingViewUtil* facade) {
    Node& item = Instantiate("MetaScene/Parts/DecorItem", &parent);
    // A higher order lowers z: order 3 puts the item 0.3 below its standing depth, order -2 puts
    // it 0.2 above.
    item.SetPosition(PlaceLayout::Standing(decor.Position) - Vec3(0, 0, decor.Order * kDepthPerOrder));
    // Both targets fall back to the decor's own position, at z 0 and not at the item's shifted
    // depth.
    item.Require("PlayerTarget").SetPosition(Vec3(decor.Target.value_or(decor.Position), 0));
    item.Require("CameraTarget").SetPosition(Vec3(decor.CameraTarget.value_or(decor.Position), 0));
    for (const StandLayout& stand : decor.Stands) {
        Node& spot = Node::Create("Stand " + EnumName(stand.Name), &item);
        spot.SetPosition(Vec3(stand.Position, 0));
        spot.AddComponent<DecorNavigationItem>(stand.Name, DecorNavigationPoint::Target);
    }

    DecorItemSettings settings{
        .id = decor.Id, .animationType = decor.AnimationType, .taskIconSprite = Sprite::Named(decor.TaskIcon)};
    switch (decor.Kind) {
        case DecorKind::Sprite:
            AddSpriteModel(decor, item);
            item.AddComponent<MetaScene2DDecorItem>(settings);
            break;
        case DecorKind::Facade:
            if (!facade) throw std::invalid_argument("The facade part " + decor.Id + " is not in the garden");
            AddHoldArea(decor.HoldArea, item);
            item.AddComponent<MetaSceneBuildingDecorItem>(settings, *facade, decor.Part);
            break;
        case DecorKind::Alternative:
            // Has to be set before AddComponent, since the item takes its settings on
            // construction; the default is Sprites.
            settings.referenceType = DecorReferenceType::Models;
            item.AddComponent<MetaAlternativeDecorItem>(settings);
            break;
    }
}

}  // namespace

void BuildDecorItems(const SectorLayout& sector, Node& parent, BuildingViewUtil* facade) {
    for (const DecorLayout& decor : sector.Decors) BuildDecorItem(decor, parent, facade);
}

void BuildFixedDecors(const PlaceLayout& layout, Node& parent) {
    for (const FixedDecorLayout& decor : layout.FixedDecors) {
        Node& node = Node::Create("FixedDecor " + decor.Id, &parent);
        node.SetPosition(PlaceLayout::Standing(decor.Position));
        auto& renderer = node.AddComponent<SpriteRenderer>();
        renderer.SetSprite(decor.Sprite);
        renderer.SetPivot(decor.Pivot);
        node.AddComponent<FixedDecorItem>(decor.Id);
    }
}

void BuildCameraLimits(const PlaceLayout& layout, Node& parent, float beyondTopAndBottom) {
    // minmax needs at least one element, so an empty outline leaves before it.
    if (layout.CameraOutline.empty()) return;
    const auto [lowest, highest] =
        std::ranges::minmax(layout.CameraOutline | std::views::transform([](Vec2 corner) { return corner.y; }));
    // Halfway between the extremes, not the average of the corners. Heights -10, 0 and 10 with 2
    // beyond become -12, 0 and 12: a corner exactly on the middle stays put. The loop variable is
    // a copy, so the layout keeps its own corners.
    const float middle = (lowest + highest) / 2;
    for (Vec2 corner : layout.CameraOutline) {
        corner.y += corner.y > middle ? beyondTopAndBottom : corner.y < middle ? -beyondTopAndBottom : 0;
        Node::Create("Corner", &parent).SetPosition(corner);
    }
}

}  // namespace Tidewater

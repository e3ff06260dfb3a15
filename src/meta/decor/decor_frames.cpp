/*
 * Hands every child applier the pack found under its frame's id, and passes a hit on a decor unit
 * to its handler unless the item's variation is Default. A unit needs Init before a hit or a tap
 * area query, since both read the stored item.
 */
#include "meta/decor/decor_frames.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/properties.h"

namespace Tidewater {

void FrameDataApplier::Init(const Fn<DecorPackPtr(const std::string&)>& getPack) {
    for (MetaFramePropertyApplier* applier : Appliers()) applier->Apply(getPack(applier->FrameId()));
}

void DecorHittableUnit::Init(DecorItem decorItem, Fn<void(const DecorItem&)> onDecorItemPressed) {
    _decorItem = std::move(decorItem);
    _onDecorItemPressed = std::move(onDecorItemPressed);
}

// Measured at every call and in world space, so a unit's area follows its sprite.
Vec2 DecorHittableUnit::GetTapAreaSize() const {
    return _decorItem.SpriteItem->GFX().WorldBounds().Size();
}

void DecorHittableUnit::OnHit(const InputData&) {
    if (_decorItem.MetaSceneZoneItemData->ItemVariation.Value() != MetaSceneZoneItemVariation::Default)
        _onDecorItemPressed(_decorItem);
}

void TreesPlanter::Load(const Json& properties) {
    ReadProperty(properties, "tree", _treeTemplate);
}

REGISTER_COMPONENT(MetaFrame);
REGISTER_COMPONENT(MetaFramePropertyApplier);
REGISTER_COMPONENT(FrameDataApplier);
REGISTER_COMPONENT(DecorHittableUnit);
REGISTER_COMPONENT(ZoneDecorFactory);
REGISTER_COMPONENT(TreesPlanter);

}  // namespace Tidewater

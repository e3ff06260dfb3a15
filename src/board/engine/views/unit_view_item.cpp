/*
 * Draws a unit as a figure when the assets name a puppet for its type, and otherwise as a sprite,
 * then decides which of box, sprite, web and figure is visible. An empty sprite is the sign that
 * the figure is in use, so UpdateUnitView has to run before SetBoxView, as Init does.
 */
#include "board/engine/views/unit_view_item.h"

#include "platform/animation/figure.h"
#include "platform/render/sprite_renderer.h"

namespace Tidewater {

REGISTER_COMPONENT(KeystoneUnitViewItem);

void UnitViewItem::Init(const IItemViewAssetsManager& itemViewAssetsManager, UnitType unitType, int level) {
    _itemViewAssetsManager = &itemViewAssetsManager;
    _unitType = unitType;
    // Drawing comes before the queue, as a subclass may take its resting position from the drawn
    // picture.
    UpdateUnitView(level);
    StartStandardAnimationQueue();
}

void KeystoneUnitViewItem::Awake() {
    _target = &Require("Target");
    _level = &Require("Level");
    _spriteRenderer = &Require<SpriteRenderer>("Sprite");
    _fadedColours = &Require<SpriteRenderer>("FadedColours");
    _puppetAnimation = &Require<Figure>("Puppet");
    _spiderLayerObject = &Require("Web");
    _boxObject = &Require("Box");
}

void KeystoneUnitViewItem::Init(const IItemViewAssetsManager& itemViewAssetsManager,
                                const MergeableStorableData& data) {
    // Set before the base Init, which draws at once and needs it for the grey and the faded
    // colours.
    _hasLayer = data.HasLayer.Value();
    UnitViewItem::Init(itemViewAssetsManager, data.UnitType, data.Level);
    SetBoxView(data.IsInBox.Value());
}

void KeystoneUnitViewItem::UpdateUnitView(int level) {
    const bool isSprite = !TrySetUnitSkeletonView(level);
    _spriteRenderer->SetSprite(isSprite ? _itemViewAssetsManager->GetSprite(_unitType, level) : Sprite());
    _spriteRenderer->SetGrey(_hasLayer);
    _fadedColours->SetSprite(_spriteRenderer->GetSprite());
    _fadedColours->SetActive(_hasLayer);
}

bool KeystoneUnitViewItem::TrySetUnitSkeletonView(int level) {
    // An assets manager of another kind has no puppets to offer, so its units are drawn as
    // sprites.
    const auto* assets = dynamic_cast<const ElementViewAssetsManager*>(_itemViewAssetsManager);
    if (!assets || assets->GetPuppet(_unitType).empty()) return false;
    const std::string& figure = assets->GetPuppet(_unitType);
    // Levels count from zero and skins from one: level 0 wears "Skin_1".
    const std::string skin = Format("Skin_{0}", level + 1);
    // With the same figure and skin, the running animation is left alone instead of starting over.
    // Dispose clears the name, so the next Init loads the figure afresh.
    if (skin == _currentSkinName && figure == _puppetAnimation->FigureName()) return true;
    _currentSkinName = skin;
    _puppetAnimation->SetFigure(figure);
    _puppetAnimation->SetSkin(skin);
    _puppetAnimation->Play("animation", true);
    return true;
}

void KeystoneUnitViewItem::SetBoxView(bool state) {
    const bool isSprite = static_cast<bool>(_spriteRenderer->GetSprite());
    _boxObject->SetActive(state);
    _spriteRenderer->SetActive(!state && isSprite);
    // The web lies over sprites only; a figure does not get one even with a layer.
    _spiderLayerObject->SetActive(!state && isSprite && _hasLayer);
    _puppetAnimation->SetActive(!state && !isSprite);
    ShowLevel();
}

void KeystoneUnitViewItem::SetAsTarget(bool status) {
    _isTarget = status;
    _target->SetActive(status);
    ShowLevel();
}

void KeystoneUnitViewItem::ShowLevel() {
    // Depends on both the selection and the box, so each of the two setters calls this.
    _level->SetActive(_isTarget && !_boxObject->IsActiveSelf());
}

}  // namespace Tidewater

// Draws the picture of a unit. The boards use KeystoneUnitViewItem: a sprite or a figure, under a web or in a box, with
// the marker of the selected unit. Only the selected unit shows its level: a board of numbered pictures is clutter, and
// a closed box keeps its level to itself.
#pragma once

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/saves/mergeable_storable_data.h"
#include "platform/scene/component.h"

namespace Platform {
class Figure;
class SpriteRenderer;
}  // namespace Platform

namespace Tidewater {

class UnitViewItem : public Component {
public:
    void Init(const IItemViewAssetsManager& itemViewAssetsManager, UnitType unitType, int level);
    virtual void Dispose() {}
    virtual void UpdateUnitView(int level) = 0;
    virtual void StartStandardAnimationQueue() = 0;

protected:
    const IItemViewAssetsManager* _itemViewAssetsManager = nullptr;
    UnitType _unitType{};
};

class KeystoneUnitViewItem final : public UnitViewItem {
public:
    static constexpr float UnitSpriteScaleMultiplier = 1;
    static constexpr float UnitSpriteDragScaleMultiplier = 1.5f;

    Figure& PuppetAnimation() const { return *_puppetAnimation; }

    void Init(const IItemViewAssetsManager& itemViewAssetsManager, const MergeableStorableData& data);
    void Dispose() override { _currentSkinName.clear(); }
    void UpdateUnitView(int level) override;
    void StartStandardAnimationQueue() override {}
    void SetBoxView(bool state);
    void SetAsTarget(bool status);

private:
    void Awake() override;
    bool TrySetUnitSkeletonView(int level);
    void ShowLevel();

    Node* _target = nullptr;
    Node* _level = nullptr;
    bool _isTarget = false;
    SpriteRenderer* _spriteRenderer = nullptr;
    SpriteRenderer* _fadedColours = nullptr;
    Figure* _puppetAnimation = nullptr;
    Node* _spiderLayerObject = nullptr;
    Node* _boxObject = nullptr;
    bool _hasLayer = false;
    std::string _currentSkinName;
};

}  // namespace Tidewater

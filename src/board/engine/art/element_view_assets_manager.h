// Where every screen gets a unit's picture. Levels are zero-based.
#pragma once

#include "board/engine/unit_type.h"
#include "platform/render/sprite.h"

namespace Tidewater {

class IItemViewAssetsManager {
public:
    virtual ~IItemViewAssetsManager() = default;
    virtual Sprite GetSpriteByLevel(int level) const = 0;
    virtual Sprite GetSprite(UnitType unitType, int level) const = 0;
};

struct ElementViewItemLevelData {
    std::string _sprite;
};

struct ElementViewItemData {
    Sprite GetSpriteByLevel(int level) const;

    UnitType _unitType{};
    std::vector<ElementViewItemLevelData> _elementViewItemsLevelData;
    std::string _elementViewPuppetAsset;
};

// The settings asset of that name. Both lookups throw for a type or a level that it does not list.
struct ElementViewDataContainer {
    static ElementViewDataContainer Load();

    Sprite GetSprite(UnitType unitType, int level) const { return GetItem(unitType).GetSpriteByLevel(level); }
    const std::string& GetPuppet(UnitType unitType) const { return GetItem(unitType)._elementViewPuppetAsset; }
    const ElementViewItemData& GetItem(UnitType unitType) const;

    std::vector<ElementViewItemData> _elementViewItemsData;
};

class ElementViewAssetsManager final : public Object, public IItemViewAssetsManager {
public:
    explicit ElementViewAssetsManager(ElementViewDataContainer container = ElementViewDataContainer::Load())
        : _elementViewDataContainer(std::move(container)) {}

    // A level means nothing without a type.
    Sprite GetSpriteByLevel(int) const override { return {}; }
    Sprite GetSprite(UnitType unitType, int level) const override {
        return _elementViewDataContainer.GetSprite(unitType, level);
    }
    // The name of the type's figure, whose skins are "Skin_1" and on; empty for a type that is drawn with sprites.
    const std::string& GetPuppet(UnitType unitType) const { return _elementViewDataContainer.GetPuppet(unitType); }

private:
    ElementViewDataContainer _elementViewDataContainer;
};

}  // namespace Tidewater

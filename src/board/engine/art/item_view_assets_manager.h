// Art for a board that has a single chain of units, found by level alone: the first picture, or figure, in the folder
// "<path>/<one-based level>/". A level beyond the count, or a folder with nothing in it, throws.
#pragma once

#include "board/engine/art/element_view_assets_manager.h"

namespace Platform {
class Figure;
class FigureData;
}  // namespace Platform

namespace Tidewater {

class ItemViewAssetsManager : public Object, public IItemViewAssetsManager {
public:
    ItemViewAssetsManager(int unitsMaxCount, std::string unitSpritesPath)
        : _sprites(unitsMaxCount), _unitSpritesPath(std::move(unitSpritesPath)) {}

    int SpritesCount() const { return static_cast<int>(_sprites.size()); }
    Sprite GetSpriteByLevel(int level) const override;
    Sprite GetSprite(UnitType, int level) const override { return GetSpriteByLevel(level); }

private:
    mutable std::vector<Sprite> _sprites;
    std::string _unitSpritesPath;
};

// Adds a figure for each level, which it lets go of after a minute without a request.
class UnitAssetsManager : public ItemViewAssetsManager {
public:
    UnitAssetsManager(int unitsMaxCount, std::string skeletonAssetsPath, std::string unitSpritesPath,
                      std::string defaultAnimationName);

    int SkeletonsCount() const { return static_cast<int>(_skeletonAssets.size()); }
    bool IsAssetHeld(int level) const { return _skeletonAssets.at(level).data != nullptr; }
    const FigureData& GetAssetByLevel(int level);
    std::string GetSkin(int level);
    // Both start the figure afresh; the second also plays a clip in a loop.
    void SetupSkeletonSkin(Figure& figure, int level);
    void SetupUISkeletonSkin(Figure& figure, int level, const std::string& unitAnimationName = {});

protected:
    // The skin that the level should wear. The empty name is the figure's default look.
    virtual std::string GetUnitSkinStates(const FigureData& skeletonData, int level) const { return {}; }

private:
    struct Slot {
        const FigureData* data = nullptr;
        int idleSeconds = 0;
    };

    void Tick();

    std::string _skeletonAssetsPath;
    std::string _defaultAnimationName;
    std::vector<Slot> _skeletonAssets;
};

}  // namespace Tidewater

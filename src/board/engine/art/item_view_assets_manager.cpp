/*
 * Loads art by level on first request and keeps it in one slot per level. Sprites stay cached,
 * while figures are dropped by a timer once nobody has asked for them for a while. The skin and
 * setup methods all reach the figure data through GetAssetByLevel, so using them also keeps it
 * held.
 */
#include "board/engine/art/item_view_assets_manager.h"

#include "core/commands/timed.h"
#include "platform/animation/figure.h"
#include "platform/animation/figure_data.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Tidewater {
namespace {

constexpr int kReleaseAfterSeconds = 60;

template <class Asset>
std::string FirstOfLevel(const std::string& path, int level) {
    // Level 0 of path "Units" looks in "Units/1/".
    const std::string folder = Format("{0}/{1}/", path, level + 1);
    const std::vector<std::string> names = Asset::Names(folder);
    if (names.empty()) throw std::out_of_range("There is nothing in " + folder);
    return names.front();
}

}  // namespace

Sprite ItemViewAssetsManager::GetSpriteByLevel(int level) const {
    // The bounds check comes before any loading. If loading throws, the slot stays empty and the
    // next call tries again.
    Sprite& sprite = _sprites.at(level);
    if (!sprite) sprite = Sprite::Named(FirstOfLevel<Sprite>(_unitSpritesPath, level));
    return sprite;
}

UnitAssetsManager::UnitAssetsManager(int unitsMaxCount, std::string skeletonAssetsPath, std::string unitSpritesPath,
                                     std::string defaultAnimationName)
    : ItemViewAssetsManager(unitsMaxCount, std::move(unitSpritesPath)),
      _skeletonAssetsPath(std::move(skeletonAssetsPath)),
      _defaultAnimationName(std::move(defaultAnimationName)),
      _skeletonAssets(unitsMaxCount) {
    // Tick adds one to idleSeconds per call, so this period of 1 and the release limit must change
    // together.
    std::make_shared<TimerCommand>(Bind(&UnitAssetsManager::Tick), 1)->StartCommand();
}

const FigureData& UnitAssetsManager::GetAssetByLevel(int level) {
    Slot& slot = _skeletonAssets.at(level);
    // Each request restarts the count, so a figure goes at the 60th tick after its last use.
    slot.idleSeconds = 0;
    if (!slot.data) slot.data = &FigureData::Named(FirstOfLevel<FigureData>(_skeletonAssetsPath, level));
    return *slot.data;
}

void UnitAssetsManager::Tick() {
    for (Slot& slot : _skeletonAssets) {
        // Empty slots are not counted. Assigning {} clears the pointer and the count together.
        if (slot.data && ++slot.idleSeconds >= kReleaseAfterSeconds) slot = {};
    }
}

std::string UnitAssetsManager::GetSkin(int level) {
    const FigureData& data = GetAssetByLevel(level);
    const std::string skin = GetUnitSkinStates(data, level);
    if (data.FindSkin(skin)) return skin;
    Log::Warning(Format("Cant find new skins for level {0} , use default skin.", level));
    return {};
}

void UnitAssetsManager::SetupSkeletonSkin(Figure& figure, int level) {
    // The figure is set first, because the skin name is checked against this same level's data.
    figure.SetFigure(GetAssetByLevel(level).Name());
    figure.SetSkin(GetSkin(level));
}

void UnitAssetsManager::SetupUISkeletonSkin(Figure& figure, int level, const std::string& unitAnimationName) {
    SetupSkeletonSkin(figure, level);
    figure.Play(unitAnimationName.empty() ? _defaultAnimationName : unitAnimationName, true);
}

}  // namespace Tidewater

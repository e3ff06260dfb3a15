/*
 * Chooses a unit's description by testing its cases in a fixed order, where the first that fits
 * returns. The type alone settles collectables and two kinds of chest; then come the caller's
 * predicate, a lock duration, double-click generators and at last every other unit. The order is
 * part of the result, since one unit can pass several tests.
 */
#include "economy/element_info/unit_info_description_util.h"

#include "board/engine/elements/board_element_data.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/units/collectable_rewards.h"
#include "platform/runtime/format.h"
#include "platform/text/translations.h"

namespace Tidewater {

std::string UnitInfoDescriptionUtil::SetDescriptionText(UnitType currentType, int currentLevel,
                                                        const BoardElementData& boardElementData,
                                                        const Fn<bool(UnitType)>& isGeneratorDropHaveLayer,
                                                        bool isMaxLevel, bool isReadyToGenerate) {
    // The key is built from the kind: Star gives InfoPanel_DefaultStarMaxDescription at the top
    // level and InfoPanel_DefaultStarDescription below it.
    const auto collectable = [isMaxLevel](const std::string& kind, std::optional<int> amount) {
        return Format(Translate("InfoPanel_Default" + kind + (isMaxLevel ? "MaxDescription" : "Description")), amount);
    };
    switch (currentType) {
        case UnitType::Star: return collectable("Star", CollectableRewards::GetExpByLevel(currentLevel));
        case UnitType::Energy: return collectable("Energy", CollectableRewards::GetEnergyByLevel(currentLevel));
        case UnitType::BronzeCoins:
            return collectable("BronzeCoins",
                               CollectableRewards::GetCurrencyByLevel(currentLevel, CurrencyType::SoftCurrency));
        case UnitType::Diamonds:
            return collectable("Diamonds",
                               CollectableRewards::GetCurrencyByLevel(currentLevel, CurrencyType::HardCurrency));
        case UnitType::BlueChest:
        case UnitType::BrownChest: return Translate("InfoPanel_LockLockedDescription");
        default: break;
    }
    if (isGeneratorDropHaveLayer(currentType)) return Translate("InfoPanel_DefaultBoxesDescription");
    if (boardElementData.LockData.HasDuration()) return Translate("InfoPanel_LockIsUnlockedDescription");

    const NextUnitData& next = boardElementData.MergeElementData.NextUnitData;
    // Names what a merge leads to: below the top level the same type one level up, so level 2
    // names level 3, and at the top the unit in NextUnitData.
    const auto withNextName = [&](const std::string& key) {
        return Format(Translate(key),
                      IBoardElementsDataManagersContainer::GetElementLocalization(
                          isMaxLevel ? next.UnitType : currentType, isMaxLevel ? next.UnitLevel() : currentLevel + 1));
    };
    if (boardElementData.DoubleClickDropsData.IsGenerator()) {
        const std::string stem =
            std::string("InfoPanel_DefaultDoubleTapGenerator") + (isReadyToGenerate ? "Ready" : "NotReady");
        return isMaxLevel ? Translate(stem + "MaxDescription") : withNextName(stem + "NotMaxDescription");
    }
    // Without a next unit there is no name to insert. A top-level unit that does lead on to
    // another is described as a lower level is, by that unit's name.
    if (isMaxLevel && !next.IsValid()) return Translate("InfoPanel_DefaultNotGeneratorMaxDescription");
    return withNextName("InfoPanel_DefaultNotGeneratorNotMaxDescription");
}

}  // namespace Tidewater

/*
 * Chooses and opens the information popups for a unit, handing each the services it reads.
 * ShowCorrectInfoPopup makes the choice, and the roadmap popup gets that same method as a
 * callback, so a tap on a source there goes through the choice again. The other Show methods open
 * their popup directly.
 */
#include "economy/element_info/element_info_manager.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "economy/element_info/element_info_popups.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

ElementCatalogue CatalogueOf(const ElementInfoManager::Services& services) {
    // The order has to match how the popups unpack it: views, elements, settings.
    return {services.elementViews, services.boardElements, services.gameSettings};
}

}  // namespace

void ElementInfoManager::ShowCorrectInfoPopup(UnitType unitType, int level) {
    // A daily task box goes to its contents whatever the settings say; other types go there only
    // if the settings list them, and else to the roadmap.
    const bool isBox = UnitTypeUtil::IsDailyTaskBox(unitType);
    if (!isBox && !_services.gameSettings.IsWhatContainShowingType(unitType))
        return ShowMergeRoadmapPopup(unitType, level);
    // A box's popup leads on to the daily tasks, which must not queue behind anything.
    if (isBox) _services.popups.CloseAllActivePopups();
    ShowWhatContainPopup(unitType, level);
}

std::string ElementInfoManager::GetBoardElementName(UnitType unitType, int level) const {
    return IBoardElementsDataManagersContainer::GetElementLocalization(unitType, level);
}

void ElementInfoManager::ShowWhatContainPopup(UnitType unitType, int level) {
    _services.popups.Show<WhatContainPopup>({{}, CatalogueOf(_services), unitType, level, _services.openDailyTasks},
                                            true);
}

void ElementInfoManager::ShowMergeRoadmapPopup(UnitType unitType, int level) {
    _services.popups.Show<MergeRoadmapPopup>({{},
                                              CatalogueOf(_services),
                                              _services.lastUnlockedElements,
                                              unitType,
                                              level,
                                              Bind(&ElementInfoManager::ShowCorrectInfoPopup)},
                                             true);
}

void ElementInfoManager::ShowWhereToFindPopup(UnitType unitType, int level) {
    // The popup's unit data counts levels from 1, so level 0 is passed as 1.
    _services.popups.Show<WhereToFindPopup>({{}, CatalogueOf(_services), _services.boards, {unitType, level + 1, 1}},
                                            true);
}

}  // namespace Tidewater

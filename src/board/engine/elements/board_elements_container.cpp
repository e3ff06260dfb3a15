/*
 * Answers questions about unit types across all boards by finding the table that owns a type and
 * handing the question on to it. The constructor that takes the server data also links the tables
 * to their main sheet, which has to happen before lookups rely on the fallback. Questions about a
 * single type start at FindTable; IsDefined turns a miss into false, while the others go through
 * GetBoardElementData, which throws. GetRequiredTypes instead asks every table and joins the
 * answers.
 */
#include "board/engine/elements/board_elements_container.h"

#include <algorithm>

#include "board/engine/elements/board_elements_data.h"
#include "config/sheets/server_data_container.h"
#include "platform/runtime/format.h"
#include "platform/text/translations.h"

namespace Tidewater {

// The level enters the key just as it is passed, without a shift to one-based numbers.
std::string IBoardElementsDataManagersContainer::GetElementLocalization(UnitType unitType, int level) {
    return Translate(Format("ElementNames/{0}_{1}", unitType, level));
}

std::string IBoardElementsDataManagersContainer::GetElementMainType(UnitType unitType) {
    return Translate(Format("ElementNames/{0}_main", unitType));
}

std::string IBoardElementsDataManagersContainer::GetElementTypeNotes(UnitType unitType) {
    return Translate(Format("ElementNames/{0}_notes", unitType));
}

std::string IBoardElementsDataManagersContainer::GetElementTypeDescription(UnitType unitType,
                                                                           const std::string& firstParam,
                                                                           const std::string& secondParam) {
    // The translation is itself a pattern: the inner Format builds the key, and the outer one puts
    // the two parameters into the translated text.
    return Format(Translate(Format("ElementNames/{0}_description", unitType)), firstParam, secondParam);
}

BoardElementsDataManagersContainer::BoardElementsDataManagersContainer(const ServerDataContainer& serverData) {
    for (BoardElementsData* table : serverData.GetDataArray<BoardElementsData>()) {
        const auto& main = serverData.GetData<BoardElementsData>(kDefaultGameName, table->SheetType());
        // The main table must not become its own fallback, or a search for a type that it lacks
        // would call itself without end.
        if (table != &main) table->SetFallback(&main);
        _allBoardElementsData.push_back(table);
    }
}

const BoardElementsData* BoardElementsDataManagersContainer::FindTable(UnitType unitType) const {
    const auto found =
        std::ranges::find_if(_allBoardElementsData, [&](const auto* table) { return table->Contains(unitType); });
    return found == _allBoardElementsData.end() ? nullptr : *found;
}

bool BoardElementsDataManagersContainer::IsDefined(UnitType unitType, int level) const {
    const BoardElementsData* table = FindTable(unitType);
    return table && table->IsDefined(unitType, level);
}

const BoardElementsData& BoardElementsDataManagersContainer::GetBoardElementData(UnitType unitType) const {
    if (const BoardElementsData* table = FindTable(unitType)) return *table;
    throw std::out_of_range(
        Format("GetBoardElementData: BoardElementsData for <{0}> not founded!\nAllBoardElementsData count: {1}",
               unitType, _allBoardElementsData.size()));
}

const BoardElementData& BoardElementsDataManagersContainer::GetBoardElementData(UnitType unitType, int level) const {
    // Two things can throw here: no table owns the type, or the level lies outside its chain.
    return GetBoardElementData(unitType).GetBoardElementData(unitType, level);
}

int BoardElementsDataManagersContainer::GetMaxLevel(UnitType unitType) const {
    return GetBoardElementData(unitType).GetMaxLevel(unitType);
}

bool BoardElementsDataManagersContainer::HasAnyGeneratorLevel(UnitType unitType) const {
    return GetBoardElementData(unitType).HasAnyGeneratorLevel(unitType);
}

std::vector<ElementTreeItem> BoardElementsDataManagersContainer::GetUnitTypeTree(UnitType targetUnitType,
                                                                                 int deep) const {
    return GetBoardElementData(targetUnitType).GetUnitTypeTree(targetUnitType, deep);
}

std::vector<ElementSource> BoardElementsDataManagersContainer::GetItemSources(UnitType targetUnitType, int targetLevel,
                                                                              bool ignoreNotValidItems,
                                                                              bool fromBegin) const {
    // The search covers only the rows of the table that owns the target. A source that stands in
    // another board's table is not listed.
    return GetBoardElementData(targetUnitType)
        .GetItemSources(targetUnitType, targetLevel, ignoreNotValidItems, fromBegin);
}

std::vector<ElementSource> BoardElementsDataManagersContainer::GetItemGenerators(UnitType targetUnitType,
                                                                                 int targetLevel,
                                                                                 bool fromBegin) const {
    // The false asks for drops of exactly this level and leaves out market boxes and daily task
    // boxes.
    return GetBoardElementData(targetUnitType).GetItemGenerators(targetUnitType, targetLevel, false, fromBegin);
}

std::vector<UnitType> BoardElementsDataManagersContainer::GetRequiredTypes(
    bool includeRareItems, const std::vector<UnitType>& validTypes) const {
    std::vector<UnitType> types;
    for (const BoardElementsData* table : _allBoardElementsData) {
        // Each table keeps only the types it owns, so the result is grouped by table, and a type
        // that two tables own appears twice.
        std::ranges::copy(table->GetRequiredTypes(includeRareItems, validTypes), std::back_inserter(types));
    }
    return types;
}

}  // namespace Tidewater

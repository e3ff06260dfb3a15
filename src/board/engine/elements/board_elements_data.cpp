/*
 * Holds the rows of one board's element sheet and searches them for definitions and for whatever
 * produces a type. Loading turns the columns into chains of levels, and Data hands out a cached
 * copy on which the lookups and searches work. Find goes on to the fallback table when a type is
 * missing here, while the searches for sources and generators stay within this table's own rows.
 * GetItemSources builds on GetItemGenerators, and ExpandTree calls GetItemSources again for each
 * new type it meets.
 */
#include "board/engine/elements/board_elements_data.h"

#include <algorithm>
#include <numeric>

#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

const RegisterSheet<BoardElementsData> kMainElements("BoardElements_DefaultGame", kDefaultGameName);
const RegisterSheet<BoardElementsData> kEventElements("BoardElements_Event1", "Event1");

// Gives the order in which a chain is searched: for three levels 0, 1, 2, or 2, 1, 0 when not from
// the beginning. An empty chain gives an empty list, so loops over it do nothing.
std::vector<int> LevelsOf(const BoardElementsDataArray& chain, bool fromBegin) {
    std::vector<int> levels(chain.Elements.size());
    std::iota(levels.begin(), levels.end(), 0);
    if (!fromBegin) std::ranges::reverse(levels);
    return levels;
}

// The flag swaps one filter for another: with it only DTBGardeningTool is left out, without it the
// market boxes and daily task boxes are.
bool IsExcludedGenerator(UnitType type, bool ignoreNotValidItems) {
    if (ignoreNotValidItems) return type == UnitType::DTBGardeningTool;
    return BoardElementAdditionalDataUtil::IsMarketBox(type) || UnitTypeUtil::IsDailyTaskBox(type);
}

// Stops at the first hit, so a chain yields at most one source. The search order therefore decides
// whether that is the lowest or the highest level that drops the target.
std::optional<ElementSource> FindGeneratorLevel(const BoardElementsDataArray& chain, UnitType target, int targetLevel,
                                                bool isIgnoreLevel, bool fromBegin) {
    for (int level : LevelsOf(chain, fromBegin)) {
        for (DropType dropType : EnumValues<DropType>()) {
            // Drop tables count their levels from 1.
            if (chain.Elements[level].GetDropsData(dropType).HasGenerator(target, targetLevel + 1, isIgnoreLevel)) {
                return ElementSource{chain.CurrentType, level, dropType};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

bool BoardElementsDataArray::HasAnyLevelWithGenerator(DropType dropType) const {
    return std::ranges::any_of(Elements, [&](const auto& level) { return level.GetDropsData(dropType).IsGenerator(); });
}

bool BoardElementsDataArray::HasAnyLevelWithNextUnitData(DropType dropType) const {
    return std::ranges::any_of(Elements,
                               [&](const auto& level) { return level.GetDropsData(dropType).NextUnitData.IsValid(); });
}

void BoardElementsData::OnLoadComplete(const SheetTable& table) {
    std::vector<BoardElementsDataArray> data;
    for (const SheetColumn& column : table.Columns) {
        // Columns whose name is not a unit type are skipped, so the sheet may hold other columns.
        if (const auto type = UnitTypeUtil::TryParse(column.Name))
            data.push_back({*type, table.GetList<BoardElementData>(column.Name)});
    }
    SetData(std::move(data));
}

const std::vector<BoardElementsDataArray>& BoardElementsData::Data() const {
    // References handed out point into the cache, not into `_data`. Another SetData clears the
    // cache, and with it every reference taken before.
    if (_dataCache.empty()) _dataCache = _data;
    return _dataCache;
}

const BoardElementsDataArray* BoardElementsData::FindOwn(UnitType unitType) const {
    const auto found = std::ranges::find(Data(), unitType, &BoardElementsDataArray::CurrentType);
    return found == Data().end() ? nullptr : &*found;
}

const BoardElementsDataArray* BoardElementsData::Find(UnitType unitType) const {
    // An own chain hides the fallback's chain entirely: the levels of the two are not mixed, even
    // when the own one is shorter.
    if (const auto* own = FindOwn(unitType)) return own;
    return _fallbackBoardElementData ? _fallbackBoardElementData->Find(unitType) : nullptr;
}

bool BoardElementsData::Contains(UnitType unitType) const {
    return FindOwn(unitType) != nullptr;
}

bool BoardElementsData::IsDefined(UnitType unitType, int level) const {
    const auto* chain = Find(unitType);
    // MaxLevel is -1 for an empty chain, so no level of it counts as defined.
    return chain && level >= 0 && level <= chain->MaxLevel();
}

const BoardElementsDataArray& BoardElementsData::GetBoardElementsDataArray(UnitType unitType) const {
    if (const auto* chain = Find(unitType)) return *chain;
    throw std::out_of_range(Format("unitType: {0}", unitType));
}

const BoardElementData& BoardElementsData::GetBoardElementData(UnitType unitType, int level) const {
    try {
        // A negative level turns into a huge index, so `at` throws for it as well. The handler
        // catches this and the unknown type alike, and names the level one-based in the message.
        return GetBoardElementsDataArray(unitType).Elements.at(level);
    } catch (const std::out_of_range& error) {
        throw std::out_of_range(Format("GetBoardElementData: {0} ({1})\n{2}", unitType, level + 1, error.what()));
    }
}

bool BoardElementsData::HasAnyGeneratorLevel(UnitType unitType) const {
    return std::ranges::any_of(GetBoardElementsDataArray(unitType).Elements, &BoardElementData::IsGenerator);
}

std::vector<ElementSource> BoardElementsData::GetItemSources(UnitType targetUnitType, int targetLevel,
                                                             bool ignoreNotValidItems, bool fromBegin) const {
    std::vector<ElementSource> sources;
    for (const auto& chain : Data()) {
        for (int level : LevelsOf(chain, fromBegin)) {
            const BoardElementData& element = chain.Elements[level];
            // Only the type is compared: the level that the unit turns into plays no part, and
            // `targetLevel` matters just for the generators added below. A level is listed once
            // even if both tables lead to the target.
            if (element.DoubleClickDropsData.NextUnitData.UnitType == targetUnitType ||
                element.EmptyCellDropsData.NextUnitData.UnitType == targetUnitType) {
                sources.push_back({chain.CurrentType, level});
            }
        }
    }
    std::ranges::copy(GetItemGenerators(targetUnitType, targetLevel, ignoreNotValidItems, fromBegin),
                      std::back_inserter(sources));
    return sources;
}

std::vector<ElementSource> BoardElementsData::GetItemGenerators(UnitType targetUnitType, int targetLevel,
                                                                bool ignoreNotValidItems, bool fromBegin) const {
    std::vector<ElementSource> generators;
    for (const auto& chain : Data()) {
        if (IsExcludedGenerator(chain.CurrentType, ignoreNotValidItems)) continue;
        if (const auto found = FindGeneratorLevel(chain, targetUnitType, targetLevel, ignoreNotValidItems, fromBegin))
            generators.push_back(*found);
    }
    return generators;
}

std::vector<ElementTreeItem> BoardElementsData::GetUnitTypeTree(UnitType targetUnitType, int deep) const {
    return ExpandTree({targetUnitType}, deep);
}

// The tree of the last type on the path. A type already on the path is listed but not expanded, so cycles end.
std::vector<ElementTreeItem> BoardElementsData::ExpandTree(std::vector<UnitType> path, int deep) const {
    std::vector<ElementTreeItem> tree;
    // Starts from the lowest level, so each generator stands in the tree with the first level that
    // drops the type.
    for (const ElementSource& source : GetItemSources(path.back(), 0, false, true)) {
        // Compares the type alone, so a type that turns into the target at several levels is
        // listed with the first one found.
        if (std::ranges::count(tree, source.Type, &ElementTreeItem::Type) > 0) continue;
        tree.push_back({source.Type, source.Level, deep});
        if (std::ranges::count(path, source.Type) > 0) continue;
        // The path holds the types from the root down to the one being expanded. If A and B only
        // drop each other, the tree of A is B at depth 0 and A at depth 1, where it ends because A
        // is on the path.
        path.push_back(source.Type);
        for (const ElementTreeItem& item : ExpandTree(path, deep + 1)) {
            if (std::ranges::count(tree, item) == 0) tree.push_back(item);
        }
        // Takes the type off again, so that the next source is not treated as its descendant.
        path.pop_back();
    }
    return tree;
}

std::vector<UnitType> BoardElementsData::GetRequiredTypes(bool includeRareItems,
                                                          const std::vector<UnitType>& validTypes) const {
    std::vector<UnitType> types = validTypes;
    std::erase_if(types, [&](UnitType type) {
        // Looks at own rows only, so a type that is known just through the fallback is dropped
        // here. The order of `validTypes` is kept.
        const auto* chain = FindOwn(type);
        return !chain || UnitTypeUtil::IsDailyTaskBox(type) || (!includeRareItems && UnitTypeUtil::IsRare(type)) ||
               chain->HasAnyLevelWithGenerator(DropType::DoubleClick) ||
               chain->HasAnyLevelWithNextUnitData(DropType::DoubleClick);
    });
    return types;
}

}  // namespace Tidewater

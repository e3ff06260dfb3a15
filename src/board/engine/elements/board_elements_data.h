// The element sheet of one board: every level of every unit type, and the searches for what produces a type. Levels
// are zero-based. The first question fixes the rows for the rest of the run, so a reference to a definition stays good.
#pragma once

#include "board/engine/elements/board_elements_container.h"
#include "config/sheets/sheet_data.h"

namespace Tidewater {

// The levels of one type.
struct BoardElementsDataArray {
    int MaxLevel() const { return static_cast<int>(Elements.size()) - 1; }
    bool HasAnyLevelWithGenerator(DropType dropType) const;
    bool HasAnyLevelWithNextUnitData(DropType dropType) const;

    UnitType CurrentType = UnitType::None;
    std::vector<BoardElementData> Elements;
};

class BoardElementsData final : public SheetData {
public:
    // This table's own types, in the order of the sheet's columns.
    const std::vector<BoardElementsDataArray>& Data() const;
    void SetData(std::vector<BoardElementsDataArray> data) {
        _data = std::move(data);
        _dataCache.clear();
    }
    // Another table, which must outlive this one, for the types that this one lacks.
    void SetFallback(const BoardElementsData* fallback) { _fallbackBoardElementData = fallback; }

    // Without the fallback.
    bool Contains(UnitType unitType) const;
    // With the fallback. The four lookups after it throw for what is not defined.
    bool IsDefined(UnitType unitType, int level) const;
    const BoardElementData& GetBoardElementData(UnitType unitType, int level) const;
    const BoardElementsDataArray& GetBoardElementsDataArray(UnitType unitType) const;
    int GetMaxLevel(UnitType unitType) const { return GetBoardElementsDataArray(unitType).MaxLevel(); }
    bool HasAnyGeneratorLevel(UnitType unitType) const;

    // Every level that turns into the type, and then its generators.
    std::vector<ElementSource> GetItemSources(UnitType targetUnitType, int targetLevel, bool ignoreNotValidItems,
                                              bool fromBegin) const;
    // The lowest (or else the highest) level of each type that drops the target. Boxes are left out, unless
    // `ignoreNotValidItems`, which also takes drops of any level.
    std::vector<ElementSource> GetItemGenerators(UnitType targetUnitType, int targetLevel, bool ignoreNotValidItems,
                                                 bool fromBegin) const;
    // The sources of the type's first level, their sources, and so on.
    std::vector<ElementTreeItem> GetUnitTypeTree(UnitType targetUnitType, int deep = 0) const;
    // Those of `validTypes` that a task may ask for: no boxes, and nothing that generates when tapped.
    std::vector<UnitType> GetRequiredTypes(bool includeRareItems, const std::vector<UnitType>& validTypes) const;

private:
    void OnLoadComplete(const SheetTable& table) override;
    const BoardElementsDataArray* FindOwn(UnitType unitType) const;
    const BoardElementsDataArray* Find(UnitType unitType) const;
    std::vector<ElementTreeItem> ExpandTree(std::vector<UnitType> path, int deep) const;

    std::vector<BoardElementsDataArray> _data;
    mutable std::vector<BoardElementsDataArray> _dataCache;
    const BoardElementsData* _fallbackBoardElementData = nullptr;
};

}  // namespace Tidewater

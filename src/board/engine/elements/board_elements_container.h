// The element definitions of all boards together, for whoever does not care which board a type belongs to. Each
// question goes to the first table that holds the type, and throws when none does. Levels are zero-based.
#pragma once

#include "board/engine/elements/board_element_data.h"

namespace Tidewater {

class BoardElementsData;
class ServerDataContainer;

// A unit that produces another: by dropping it, or, with no drop type, by turning into it.
struct ElementSource {
    UnitType Type{};
    int Level = 0;
    std::optional<Tidewater::DropType> DropType;

    bool operator==(const ElementSource&) const = default;
};

// A direct or indirect source, and how many steps away it is.
struct ElementTreeItem {
    UnitType Type{};
    int Level = 0;
    int Deep = 0;

    bool operator==(const ElementTreeItem&) const = default;
};

class IBoardElementsDataManagersContainer {
public:
    virtual ~IBoardElementsDataManagersContainer() = default;

    // The one question that does not throw.
    virtual bool IsDefined(UnitType unitType, int level) const = 0;
    virtual const BoardElementsData& GetBoardElementData(UnitType unitType) const = 0;
    virtual const BoardElementData& GetBoardElementData(UnitType unitType, int level) const = 0;
    virtual int GetMaxLevel(UnitType unitType) const = 0;
    virtual bool HasAnyGeneratorLevel(UnitType unitType) const = 0;
    virtual std::vector<ElementTreeItem> GetUnitTypeTree(UnitType targetUnitType, int deep = 0) const = 0;
    virtual std::vector<ElementSource> GetItemSources(UnitType targetUnitType, int targetLevel,
                                                      bool ignoreNotValidItems, bool fromBegin) const = 0;
    virtual std::vector<ElementSource> GetItemGenerators(UnitType targetUnitType, int targetLevel,
                                                         bool fromBegin) const = 0;
    virtual std::vector<UnitType> GetRequiredTypes(bool includeRareItems,
                                                   const std::vector<UnitType>& validTypes) const = 0;

    // Translated. They depend on no table.
    static std::string GetElementLocalization(UnitType unitType, int level);
    static std::string GetElementMainType(UnitType unitType);
    static std::string GetElementTypeNotes(UnitType unitType);
    static std::string GetElementTypeDescription(UnitType unitType, const std::string& firstParam,
                                                 const std::string& secondParam);
};

class BoardElementsDataManagersContainer final : public Object, public IBoardElementsDataManagersContainer {
public:
    // Over every element sheet. It also makes each event board fall back to the main board's sheet.
    explicit BoardElementsDataManagersContainer(const ServerDataContainer& serverData);
    // The tables must outlive the container.
    explicit BoardElementsDataManagersContainer(std::vector<const BoardElementsData*> allBoardElementsData)
        : _allBoardElementsData(std::move(allBoardElementsData)) {}

    bool IsDefined(UnitType unitType, int level) const override;
    const BoardElementsData& GetBoardElementData(UnitType unitType) const override;
    const BoardElementData& GetBoardElementData(UnitType unitType, int level) const override;
    int GetMaxLevel(UnitType unitType) const override;
    bool HasAnyGeneratorLevel(UnitType unitType) const override;
    std::vector<ElementTreeItem> GetUnitTypeTree(UnitType targetUnitType, int deep = 0) const override;
    std::vector<ElementSource> GetItemSources(UnitType targetUnitType, int targetLevel, bool ignoreNotValidItems,
                                              bool fromBegin) const override;
    std::vector<ElementSource> GetItemGenerators(UnitType targetUnitType, int targetLevel,
                                                 bool fromBegin) const override;
    std::vector<UnitType> GetRequiredTypes(bool includeRareItems,
                                           const std::vector<UnitType>& validTypes) const override;

private:
    const BoardElementsData* FindTable(UnitType unitType) const;

    std::vector<const BoardElementsData*> _allBoardElementsData;
};

}  // namespace Tidewater

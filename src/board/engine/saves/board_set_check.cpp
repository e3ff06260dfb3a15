// What a downloaded set's units must hold to: a unit that the saved main board holds and the tables in use define is
// still defined (without its row it is off the board until a later table brings it back, a generator of the story
// with it); what a table's units drop and turn into is defined; and every level has its picture.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_data.h"
#include "config/sheets/sheet_set_check.h"
#include "core/saves/common_preferences.h"
#include "platform/json/json.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

// The saved units, as (type, zero-based level); none when the record cannot be read, which its loading deals with.
std::vector<std::pair<UnitType, int>> SavedUnits(const std::string& gameName) {
    std::vector<std::pair<UnitType, int>> units;
    try {
        const Json record = Json::Parse(CommonPreferences::GetString("BoardDataManager_" + gameName, "null"));
        const Json* saved = record.IsObject() ? record.Find("StorableAssetData") : nullptr;
        if (!saved || !saved->IsArray()) return units;
        for (const Json& unit : saved->Items()) {
            const Json* type = unit.IsObject() ? unit.Find("UnitType") : nullptr;
            const Json* level = unit.IsObject() ? unit.Find("Level") : nullptr;
            const auto parsed = type && type->IsString() ? ParseEnum<UnitType>(type->AsString()) : std::nullopt;
            if (parsed && level && level->IsNumber()) units.emplace_back(*parsed, level->AsInt());
        }
    } catch (const std::exception&) {
        return {};
    }
    return units;
}

void CheckSavedBoard(const ServerDataContainer& set, const ServerDataContainer& inUse) {
    const auto& next = set.GetData<BoardElementsData>(kDefaultGameName);
    const auto& now = inUse.GetData<BoardElementsData>(kDefaultGameName);
    for (const auto& [type, level] : SavedUnits(kDefaultGameName)) {
        if (now.IsDefined(type, level) && !next.IsDefined(type, level))
            throw std::invalid_argument(
                Format("The saved board holds {0} {1}, which BoardElements no longer defines", type, level + 1));
    }
}

// What its generators drop and what its units turn into: units of its own, or of the main board, where an event's
// prizes go.
void CheckNamedUnits(const ServerDataContainer& set, const ServerDataContainer&) {
    const auto& main = set.GetData<BoardElementsData>(kDefaultGameName);
    for (const BoardElementsData* table : set.GetDataArray<BoardElementsData>()) {
        const auto expect = [table, &main](UnitType type, int oneBasedLevel, UnitType from, int fromLevel) {
            if (!table->IsDefined(type, oneBasedLevel - 1) && !main.IsDefined(type, oneBasedLevel - 1))
                throw std::invalid_argument(Format("{0} {1} of BoardElements names {2} {3}, which it does not define",
                                                   from, fromLevel + 1, type, oneBasedLevel));
        };
        for (const BoardElementsDataArray& chain : table->Data()) {
            for (int level = 0; level <= chain.MaxLevel(); ++level) {
                const BoardElementData& element = chain.Elements[level];
                for (const DropsData* drops : {&element.DoubleClickDropsData, &element.EmptyCellDropsData}) {
                    for (const DropElementData& entry : drops->DropElementsData) {
                        for (const auto& dropped : entry.DropElementLevelsData)
                            expect(entry.CurrentType, dropped.Level, chain.CurrentType, level);
                    }
                }
                for (const NextUnitData* next :
                     {&element.DoubleClickDropsData.NextUnitData, &element.EmptyCellDropsData.NextUnitData,
                      &element.MergeElementData.NextUnitData, &element.PreyData.NextUnitData}) {
                    if (next->IsValid()) expect(next->UnitType, next->OneBasedUnitLevel, chain.CurrentType, level);
                }
            }
        }
    }
}

// Every level that a table defines has its picture: the art ships with the game, and a level beyond it cannot be drawn.
void CheckPictures(const ServerDataContainer& set, const ServerDataContainer&) {
    const ElementViewDataContainer views = ElementViewDataContainer::Load();
    for (const BoardElementsData* table : set.GetDataArray<BoardElementsData>()) {
        for (const BoardElementsDataArray& chain : table->Data()) {
            const ElementViewItemData& view = views.GetItem(chain.CurrentType);
            if (view._elementViewPuppetAsset.empty() && chain.MaxLevel() >= std::ssize(view._elementViewItemsLevelData))
                throw std::invalid_argument(Format("BoardElements gives {0} {1} levels, and it has pictures for {2}",
                                                   chain.CurrentType, chain.MaxLevel() + 1,
                                                   view._elementViewItemsLevelData.size()));
        }
    }
}

const RegisterSheetSetCheck kSavedBoardCheck(&CheckSavedBoard);
const RegisterSheetSetCheck kPicturesCheck(&CheckPictures);
const RegisterSheetSetCheck kNamedUnitsCheck(&CheckNamedUnits);

}  // namespace
}  // namespace Tidewater

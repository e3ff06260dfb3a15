#include "meta/data/decor_sheet.h"

#include "core/util/text_parsing.h"

namespace Tidewater {
namespace {

// The table keeps no empty cells, so "null" stands for one.
template <class T>
std::optional<T> ObjectIn(const SheetRow& row, std::string_view column) {
    return row.Text(column) == "null" ? std::nullopt : std::optional(row.Get<T>(column));
}

}  // namespace

void MetaSceneDecorServerDataContainer::OnLoadComplete(const SheetTable& table) {
    Rows rows;
    for (size_t i = 0, count = table.Column("ID").size(); i < count; ++i) {
        const SheetRow row(table, i);
        rows.push_back({
            .ID = row.Text("ID"),
            .ZoneName = row.Get<MetaSceneZoneName>("Zone Name"),
            .RelatedDecorIDs = ObjectIn<ElementItemCountingStringDataArraySaveFormat>(row, "Related Decor IDs"),
            .Type = row.Get<MetaSceneServerDataItemType>("Type"),
            .HasVariation = StringToBoolParserUtil::ParseFromYesOrNo(row.Text("Has Variation")),
            .OnActiveVariation = row.Get<MetaSceneZoneItemVariation>("OnActive Variation"),
            .CharactersData = ObjectIn<DecorCharactersContainerData>(row, "Characters Data"),
            .DecorSuggestionsData = ObjectIn<DecorSuggestionsData>(row, "Suggestions Data"),
        });
    }
    SetData(std::move(rows));
}

const RegisterSheet<MetaSceneDecorServerDataContainer> kDecorSheet("MetaSceneDecor");

}  // namespace Tidewater

#include "meta/data/decor_sheet.h"

#include "core/util/text_parsing.h"

namespace Tidewater {

void MetaSceneDecorServerDataContainer::OnLoadComplete(const SheetTable& table) {
    Rows rows;
    for (size_t i = 0, count = table.Column("ID").size(); i < count; ++i) {
        const SheetRow row(table, i);
        rows.push_back({
            .ID = row.Text("ID"),
            .ZoneName = row.Get<MetaSceneZoneName>("Zone Name"),
            .RelatedDecorIDs =
                row.Get<std::optional<ElementItemCountingStringDataArraySaveFormat>>("Related Decor IDs"),
            .Type = row.Get<MetaSceneServerDataItemType>("Type"),
            .HasVariation = StringToBoolParserUtil::ParseFromYesOrNo(row.Text("Has Variation")),
            .OnActiveVariation = row.Get<MetaSceneZoneItemVariation>("OnActive Variation"),
            .CharactersData = row.Get<std::optional<DecorCharactersContainerData>>("Characters Data"),
            .DecorSuggestionsData = row.Get<std::optional<DecorSuggestionsData>>("Suggestions Data"),
        });
    }
    SetData(std::move(rows));
}

const RegisterSheet<MetaSceneDecorServerDataContainer> kDecorSheet("MetaSceneDecor");

}  // namespace Tidewater

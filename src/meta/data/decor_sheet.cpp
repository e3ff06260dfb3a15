/*
 * Turns the decor table into typed rows, one for each cell of its "ID" column, for the container
 * registered under "MetaSceneDecor". The rows are gathered in a local list and handed over at the
 * end, so a cell that throws leaves the container's data as it was.
 */
#include "meta/data/decor_sheet.h"

#include "core/util/text_parsing.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

// The table keeps no empty cells, so "null" stands for one.
template <class T>
std::optional<T> ObjectIn(const SheetRow& row, std::string_view column) {
    // Only this exact text gives an empty value; other text is left to Get to read.
    return row.Text(column) == "null" ? std::nullopt : std::optional(row.Get<T>(column));
}

// Unlike in JSON, the letter case counts here.
template <NamedEnum E>
E MemberIn(const SheetRow& row, std::string_view column) {
    const std::optional<E> member = ParseEnum<E>(Trim(row.Text(column)));
    // The message counts rows from 1, so index 0 is reported as row 1. It quotes the cell
    // untrimmed, which lets stray spaces show.
    if (!member)
        throw std::invalid_argument(
            Format("Column \"{0}\", row {1}: \"{2}\" is not known", column, row.Index() + 1, row.Text(column)));
    return *member;
}

}  // namespace

void MetaSceneDecorServerDataContainer::OnLoadComplete(const SheetTable& table) {
    Rows rows;
    for (size_t i = 0, count = table.Column("ID").size(); i < count; ++i) {
        const SheetRow row(table, i);
        rows.push_back({
            .ID = row.Text("ID"),
            .ZoneName = MemberIn<MetaSceneZoneName>(row, "Zone Name"),
            .RelatedDecorIDs = ObjectIn<ElementItemCountingStringDataArraySaveFormat>(row, "Related Decor IDs"),
            .Type = MemberIn<MetaSceneServerDataItemType>(row, "Type"),
            .HasVariation = StringToBoolParserUtil::ParseFromYesOrNo(row.Text("Has Variation")),
            .OnActiveVariation = MemberIn<MetaSceneZoneItemVariation>(row, "OnActive Variation"),
            .CharactersData = ObjectIn<DecorCharactersContainerData>(row, "Characters Data"),
            .DecorSuggestionsData = ObjectIn<DecorSuggestionsData>(row, "Suggestions Data"),
        });
    }
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.ID);
    // Comes before SetData, so that a throw here keeps the new rows out.
    CheckIds(ids, "The decor table");
    SetData(std::move(rows));
}

const RegisterSheet<MetaSceneDecorServerDataContainer> kDecorSheet("MetaSceneDecor");

}  // namespace Tidewater

/*
 * Loads the story blocks from their sheet, and separately keeps the saved list of storylines that
 * the player has completed.
 */
#include "story/actions/storyline_data.h"

#include <algorithm>

namespace Tidewater {
namespace {

const RegisterSheet<RemoteCommandServerDataContainer> kStoryline("Storyline");

// Undoes the quoting of the export.
std::string CleanExpression(std::string text) {
    // Drops the outer quotes, and the next line halves the doubled ones: "a ""b""" becomes a "b".
    // A lone quote gives an empty text.
    if (text.starts_with('"')) text = text.size() > 1 ? text.substr(1, text.size() - 2) : "";
    // Searching from at + 1 steps past the quote that was kept, so four in a row become two, not
    // one.
    for (size_t at = text.find("\"\""); at != std::string::npos; at = text.find("\"\"", at + 1)) text.erase(at, 1);
    return text;
}

}  // namespace

void RemoteCommandServerDataContainer::OnLoadComplete(const SheetTable& table) {
    std::vector<RemoteCommandServerData> blocks;
    for (const SheetRow& row : table.Rows()) {
        blocks.push_back({row.Text("ID"), row.Get<RemoteCommandStartTriggerType>("Trigger Type"),
                          row.Text("Trigger Id"), CleanExpression(row.Text("Conditions Expression")),
                          row.Get<RemoteCommandsDataArray>("Actions Data")});
    }
    SetData(std::move(blocks));
}

StorylineDataManager::StorylineDataManager(IDataManager& store)
    : BaseDataManager(store, {"StorylineDataManager", "", {"StorylineData"}}) {
    LoadData();
}

void StorylineDataManager::SetStorylineAsCompleted(const std::string& id) {
    // Repeated ids are not filtered out; IsStorylineSeen only asks whether the count is above
    // zero.
    LocalData().CompletedStorylinesId.push_back(id);
    SaveData();
}

bool StorylineDataManager::IsStorylineSeen(std::string_view id) const {
    return std::ranges::count(Data().CompletedStorylinesId, id) > 0;
}

}  // namespace Tidewater

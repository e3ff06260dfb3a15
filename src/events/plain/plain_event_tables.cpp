/*
 * Registers the task and level sheets of two plain events, turns their cells into rows, and
 * answers lookups by id, position or level. PlainEventAssetsDataContainer then ties the sheets to
 * the pictures: its constructor resolves both tables of an Index once, and GetData checks at each
 * call that they can still make an event. Lookups hand out pointers into the row vectors, so a
 * table that is loaded again or given new rows by SetData leaves the earlier row pointers
 * dangling, while pointers to the table itself stay good.
 */
#include "events/plain/plain_event_tables.h"

#include <algorithm>
#include <stdexcept>

#include "config/sheets/server_data_container.h"
#include "platform/runtime/format.h"
#include "platform/storage/settings.h"

namespace Tidewater {
namespace {

// The second argument is the item name that FindTable looks for, the event's Index in decimal. An
// event with Index 3 finds no table, and so stays unavailable, until a tasks sheet and a levels
// sheet named "3" are registered here too.
const RegisterSheet<PlainEventTasksServerDataContainer> kFirstTasks("PlainEventTasks_1", "1");
const RegisterSheet<PlainEventTasksServerDataContainer> kSecondTasks("PlainEventTasks_2", "2");
const RegisterSheet<PlainEventProgressServerDataContainer> kFirstLevels("PlainEventLevels_1", "1");
const RegisterSheet<PlainEventProgressServerDataContainer> kSecondLevels("PlainEventLevels_2", "2");

struct PlainEventAssetsSettings {
    std::vector<PlainEventAssetsDataSaveFormat> _assetsData;
};
BOOST_DESCRIBE_STRUCT(PlainEventAssetsSettings, (), (_assetsData))

// The table of that item in the player's variant, or null when the game has none of that item.
template <class T>
const T* FindTable(const ServerDataContainer& serverData, const std::string& itemName) {
    for (const T* table : serverData.GetDataArray<T>()) {
        if (table->ItemName() == itemName) return &serverData.GetData<T>(itemName);
    }
    return nullptr;
}

}  // namespace

// The first row wins if an id occurs twice.
const PlainEventTasksServerData* PlainEventTasksServerDataContainer::GetDataById(std::string_view id) const {
    const auto found = std::ranges::find(_taskItems, id, &PlainEventTasksServerData::ID);
    return found == _taskItems.end() ? nullptr : &*found;
}

std::vector<const PlainEventTasksServerData*> PlainEventTasksServerDataContainer::GetRepeatableTasksData() const {
    std::vector<const PlainEventTasksServerData*> rows;
    for (const auto& row : _taskItems) {
        if (row.TaskType == PlainEventTaskType::Repeatable) rows.push_back(&row);
    }
    return rows;
}

// Rows are gathered aside and moved in at the end, so a cell that throws leaves the previous rows
// as they were.
void PlainEventTasksServerDataContainer::OnLoadComplete(const SheetTable& table) {
    std::vector<PlainEventTasksServerData> rows;
    for (const SheetRow& row : table.Rows()) {
        PlainEventTasksServerData task;
        task.ID = row.Text("ID");
        // The member's name, exactly as written, or its number.
        const std::string& type = row.Text("Task Type");
        // "Repeatable" and "2" both give Repeatable; a word that is no member stops the load of
        // the whole sheet.
        const auto parsed = EnumTableOf<PlainEventTaskType>().Parse(type, false);
        if (!parsed) throw std::invalid_argument(type + " is no PlainEventTaskType");
        task.TaskType = static_cast<PlainEventTaskType>(*parsed);
        task.BlockersId = row.Get<ElementItemCountingStringDataArraySaveFormat>("Blocker ID").ElementItems;
        task.RewardXp = row.Get<double>("Reward Xp");
        task.TaskItemsData = ElementItemCountingDataArray(row.Get<ElementItemCountingDataArraySaveFormat>("Task Data"));
        task.RewardsData =
            ElementItemCountingDataArray(row.Get<ElementItemCountingDataArraySaveFormat>("Reward Elements"));
        rows.push_back(std::move(task));
    }
    _taskItems = std::move(rows);
}

const PlainEventServerItemData* PlainEventProgressServerDataContainer::RowAt(int position) const {
    // Must come before the clamp, whose upper bound would be -1 here, below the lower one. With 5
    // rows, position 7 gives the last row and -1 the first.
    if (_rewards.empty()) return nullptr;
    return &_rewards[std::clamp(position, 0, GetMaxLevel() - 1)];
}

const PlainEventServerItemData* PlainEventProgressServerDataContainer::FindLevel(int level) const {
    // Searches by label, not by place: level 0 finds the row labelled 1. Past the last label it
    // gives null, where RowAt would repeat the last row.
    const auto found = std::ranges::find(_rewards, level + 1, &PlainEventServerItemData::OneBasedLevel);
    return found == _rewards.end() ? nullptr : &*found;
}

void PlainEventProgressServerDataContainer::OnLoadComplete(const SheetTable& table) {
    const auto sizes = table.GetList<int>("XP");
    const auto levels = table.GetList<int>("Level");
    const auto& rewards = table.Column("Reward");
    std::vector<PlainEventServerItemData> rows;
    // The XP column sets the number of rows. Three sizes with two levels throw "the row 3 is cut
    // short"; surplus levels or rewards are ignored.
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (i >= levels.size() || i >= rewards.size())
            throw std::invalid_argument(Format("the row {0} is cut short", i + 1));
        rows.push_back({levels[i], sizes[i], rewards[i]});
    }
    _rewards = std::move(rows);
}

PlainEventAssetsDataContainer::PlainEventAssetsDataContainer(const ServerDataContainer& serverData) {
    for (const auto& entry : LoadSettings<PlainEventAssetsSettings>("PlainEventAssetsDataContainer")._assetsData) {
        const std::string itemName = std::to_string(entry.Index);
        // A missing table is kept as null here and turned into "no event" by GetData.
        _entries.push_back({entry.Index, entry.ShowcaseBackgroundImage, entry.ProgressBackgroundImage,
                            FindTable<PlainEventTasksServerDataContainer>(serverData, itemName),
                            FindTable<PlainEventProgressServerDataContainer>(serverData, itemName)});
    }
}

std::optional<PlainEventAssetsData> PlainEventAssetsDataContainer::GetData(int index) const {
    const auto entry = std::ranges::find(_entries, index, &PlainEventAssetsData::Index);
    // A table read anew keeps its place, so an entry found once stays good; an emptied one makes no event.
    if (entry == _entries.end() || !entry->TasksServerData || !entry->ProgressServerData ||
        entry->ProgressServerData->Rewards().empty())
        return std::nullopt;
    return *entry;
}

}  // namespace Tidewater

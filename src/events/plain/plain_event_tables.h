// What a plain event is made of besides its settings, for each event Index: two pictures, a table of delivery tasks and
// a table of experience levels with their rewards. The tables are sheets whose item name is the Index, so that two
// events' tables never take each other's place; the pictures are a settings asset, PlainEventAssetsDataContainer.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "board/engine/elements/element_item_counting.h"
#include "config/sheets/sheet_data.h"
#include "monetization/battle_pass/data/remote_reward_data.h"
#include "tasks/tasks_base_data.h"

namespace Tidewater {

class ServerDataContainer;

NAMED_ENUM(PlainEventTaskType, Primary = 0, Secondary = 1, Repeatable = 2)

struct PlainEventTasksServerData : TaskServerBaseData {
    PlainEventTaskType TaskType = PlainEventTaskType::Primary;
};

class PlainEventTasksServerDataContainer final : public SheetData {
public:
    // Shows the form of the "Task Data" and "Reward Elements" cells to whoever edits the table; nothing reads it while
    // the game runs.
    ElementItemCountingDataArraySaveFormat TestElementData{{{UnitType::Wood, 3, 1}}};

    const std::vector<PlainEventTasksServerData>& TaskItems() const { return _taskItems; }
    // Null for an id that no row has.
    const PlainEventTasksServerData* GetDataById(std::string_view id) const;
    std::vector<const PlainEventTasksServerData*> GetRepeatableTasksData() const;
    void SetData(std::vector<PlainEventTasksServerData> rows) { _taskItems = std::move(rows); }

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<PlainEventTasksServerData> _taskItems;
};

struct PlainEventServerItemDataSaveFormat {
    // One-based.
    int Level = 0;
    int Size = 0;
    std::string Reward;
};
BOOST_DESCRIBE_STRUCT(PlainEventServerItemDataSaveFormat, (), (Level, Size, Reward))

struct PlainEventServerItemData {
    int OneBasedLevel = 0;
    // The experience that fills this level's bar.
    int Size = 0;
    std::string Reward;

    int Level() const { return OneBasedLevel - 1; }
    // Read anew at every call; none, after a logged line, when the text cannot be read.
    RemoteRewardPtr GetRewardData() const { return RemoteRewardUtil::GetRemoteRewardData(Reward); }
};

class PlainEventProgressServerDataContainer final : public RemoteDataBaseContainerData {
public:
    // In level order, labelled 1, 2, 3 and so on.
    const std::vector<PlainEventServerItemData>& Rewards() const { return _rewards; }
    int GetMaxLevel() const { return static_cast<int>(_rewards.size()); }
    // The row at that position, or, past the end, the last one; none for an empty table.
    const PlainEventServerItemData* RowAt(int position) const;
    // The row labelled level + 1, or none.
    const PlainEventServerItemData* FindLevel(int level) const;
    void SetData(std::vector<PlainEventServerItemData> rows) { _rewards = std::move(rows); }

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<PlainEventServerItemData> _rewards;
};

struct PlainEventAssetsDataSaveFormat {
    int Index = 1;
    std::string ShowcaseBackgroundImage;
    std::string ProgressBackgroundImage;
};
BOOST_DESCRIBE_STRUCT(PlainEventAssetsDataSaveFormat, (), (Index, ShowcaseBackgroundImage, ProgressBackgroundImage))

struct PlainEventAssetsData {
    int Index = 1;
    std::string ShowcaseBackgroundImage;
    std::string ProgressBackgroundImage;
    const PlainEventTasksServerDataContainer* TasksServerData = nullptr;
    const PlainEventProgressServerDataContainer* ProgressServerData = nullptr;
};

class PlainEventAssetsDataContainer final {
public:
    // Takes the tables of the player's variant, which must be chosen by then.
    explicit PlainEventAssetsDataContainer(const ServerDataContainer& serverData);

    // The entry of that Index, or none when the game has no pictures or no tables for it: the event is then
    // unavailable.
    std::optional<PlainEventAssetsData> GetData(int index) const;

private:
    std::vector<PlainEventAssetsData> _entries;
};

}  // namespace Tidewater

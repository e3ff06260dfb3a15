// The storyline sheet, one row for each story block, and the saved list of the blocks that the player has seen.
#pragma once

#include "config/sheets/sheet_data.h"
#include "core/saves/record_manager.h"
#include "story/actions/remote_command.h"

namespace Tidewater {

NAMED_ENUM(RemoteCommandStartTriggerType, TaskComplete = 0 ENUM_TEXT("TaskComplete"))

// The trigger of the blocks that open a new game.
inline constexpr const char* kOpeningTriggerId = "0";

struct RemoteCommandServerData {
    // Blocks that share an id count as seen together.
    std::string Id;
    Tidewater::RemoteCommandStartTriggerType RemoteCommandStartTriggerType{};
    // A to-do task.
    std::string TriggerId;
    // A note for the writers; it has no effect on play.
    std::string ConditionsExpression;
    Tidewater::RemoteCommandsDataArray RemoteCommandsDataArray;
};

class RemoteCommandServerDataContainer final : public SheetData {
public:
    const std::vector<RemoteCommandServerData>& Data() const { return _storylinesData; }
    void SetData(std::vector<RemoteCommandServerData> storylinesData) { _storylinesData = std::move(storylinesData); }

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<RemoteCommandServerData> _storylinesData;
};

struct StorylineData {
    // In the order they were seen; an id may repeat.
    std::vector<std::string> CompletedStorylinesId;
};
BOOST_DESCRIBE_STRUCT(StorylineData, (), (CompletedStorylinesId))

class StorylineDataManager final : public BaseDataManager<StorylineData> {
public:
    explicit StorylineDataManager(IDataManager& store);

    void SetStorylineAsCompleted(const std::string& id);
    bool IsStorylineSeen(std::string_view id) const;
};

}  // namespace Tidewater

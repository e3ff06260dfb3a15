// The whole game in the garden, for a player who has seen every tutorial and story.
#pragma once

#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/sheets/server_data_container.h"
#include "core/analytics/analytics.h"
#include "core/saves/data_manager.h"
#include "core/saves/pending_saves.h"
#include "driver/game_test.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "platform/runtime/format.h"
#include "story/actions/storyline_data.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {

// The constructor writes finished tutorials and storylines into the saves before any game exists,
// and Start then launches a game that loads them. The accessors look the running game up on each
// call, so they need a started game and stay right after a restart. A test shapes the state with
// SetBoard, Store and SkipTo, and reads it back with ActiveIds and TakeEvents.
class TasksTest : public GameTest {
protected:
    using Strings = std::vector<std::string>;

    // With every tutorial seen but those left.
    explicit TasksTest(RuntimeOptions options = {}, const std::vector<KeystoneTutorialStepName>& stepsLeft = {})
        : GameTest(std::move(options)) {
        CustomDataManager store;
        TutorialDataManager tutorials(store);
        for (auto step : EnumValues<KeystoneTutorialStepName>()) {
            // A step named in stepsLeft stays open; the default empty list completes them all.
            if (std::ranges::find(stepsLeft, step) == stepsLeft.end()) tutorials.AddCompletedTutorialStep(step);
        }
        StorylineDataManager stories(store);
        for (const auto& block : ServerDataContainer().GetData<RemoteCommandServerDataContainer>().Data())
            stories.SetStorylineAsCompleted(block.Id);
        // The game shares nothing with these local managers but the saves, so they must be written
        // out before it starts.
        PendingSaves::Flush();
    }

    void Start() {
        StartGame();
        driver.Settle();
    }

    TodoListManager& Todo() const { return *Game().todoList; }
    BoardDataManager& Board() const { return Game().boards->GetDataManagerLocal(kDefaultGameName); }
    ProgressDataManager& Progress() const { return Game().progressData->GetDataManagerLocal(kDefaultGameName); }

    // Replaces the units of the saved board.
    void SetBoard(const std::vector<ElementItemCountingServerData>& elements) {
        MergeableStorableDataList units;
        for (const auto& element : elements) {
            for (int i = 0; i < element.UnitCount; ++i) {
                // The last argument counts from 1 across all elements: two gloves followed by one
                // wood get 1, 2 and 3.
                units.push_back(std::make_shared<MergeableStorableData>(element.UnitType, element.UnitLevel(),
                                                                        static_cast<int>(units.size()) + 1));
            }
        }
        Board().UpdateBoardState(units, true);
    }
    void Store(UnitType type, int oneBasedLevel) {
        // Saved levels count from zero, so level 3 here is level 2 to GetUnitsCount.
        Game().inventoryData->AddItem(std::make_shared<MergeableStorableData>(type, oneBasedLevel - 1, 0));
    }

    // Marks every task above that one in the sheet as completed, without its rewards.
    void SkipTo(const std::string& id) {
        // An id that the sheet lacks never stops the loop, so every task ends up completed.
        for (const ToDoListTaskData& task : Todo().ServerData().TodoListData()) {
            if (task.ID == id) break;
            Game().todoListData->AddCompletedId(task.ID);
        }
        Todo().SetAvailableTasks();
    }

    Strings ActiveIds() const {
        Strings ids;
        for (const auto* task : Todo().AvailableTasks().Value()) ids.push_back(task->ID);
        return ids;
    }

    // Those of the events since last asked whose name holds the text.
    std::vector<AnalyticsEvent> TakeEvents(std::string_view text) {
        // This empties the driver's list, so events that the filter drops are gone for the next
        // call too.
        std::vector<AnalyticsEvent> events = driver.TakeEvents();
        std::erase_if(events, [text](const AnalyticsEvent& event) { return !Contains(event.name, text); });
        return events;
    }
    static std::string Parameter(const AnalyticsEvent& event, const char* name) {
        const AnalyticsValue* value = event.parameters.Find(name);
        // The word stands in for an absent parameter, so a test can also expect that one was not
        // sent.
        return value ? value->ToString() : "missing";
    }
};

}  // namespace Tidewater

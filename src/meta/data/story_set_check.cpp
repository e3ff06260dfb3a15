// What a downloaded set must hold for the story to be played through: the units that its tasks and days name, the
// decors that its tasks are about, days that follow each other and fit the tasks, and levels that can be reached.
#include "board/engine/elements/board_elements_data.h"
#include "config/sheets/sheet_set_check.h"
#include "economy/levels/user_progress_server_data.h"
#include "meta/data/decor_sheet.h"
#include "platform/runtime/format.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {
namespace {

// Each failed check throws, so a set is refused at its first problem and the later checks do not
// run.
void Refuse(const std::string& what) {
    throw std::invalid_argument(what);
}

// The lookup uses UnitLevel(), while the message gives OneBasedUnitLevel. The place says which
// task or day named the unit.
void CheckUnits(const BoardElementsData& elements, const ElementItemCountingDataArray& units,
                const std::string& place) {
    for (const auto& unit : units.ElementItems) {
        if (!elements.IsDefined(unit.UnitType, unit.UnitLevel()))
            Refuse(Format("{0} names {1} {2}, which BoardElements does not define", place, unit.UnitType,
                          unit.OneBasedUnitLevel));
    }
}

// Tasks are checked first, because the decor and day checks after them use what that loop gathers.
// The second set is not read.
void CheckStory(const ServerDataContainer& set, const ServerDataContainer&) {
    const auto& tasks = set.GetData<ToDoListServerData>().TodoListData();
    const auto& elements = set.GetData<BoardElementsData>(kDefaultGameName);
    const int levels = set.GetData<UserProgressServerData>(kDefaultGameName).MaxLevel();
    std::set<std::string> decors;
    for (const auto& row : set.GetData<MetaSceneDecorServerDataContainer>().MetaSceneServerDataItems())
        decors.insert(row.ID);

    std::set<std::string> named;
    int storyTasks = 0;
    for (const ToDoListTaskData& task : tasks) {
        const std::string place = "Task " + task.ID;
        CheckUnits(elements, task.TaskItemsData, place);
        CheckUnits(elements, task.RewardsData, place);
        // The target must lie below MaxLevel(): if that is 30, a task for level 29 passes and one
        // for level 30 is refused.
        if (task.TaskType == ToDoListTaskType::LevelUp && task.OneBasedTargetLevel >= levels)
            Refuse(
                Format("{0} asks for level {1}, and the levels end at {2}", place, task.OneBasedTargetLevel, levels));
        // Both lists are held to the same rule, and an id in either one counts as named.
        for (const auto* ids : {&task.AvailabilityDecorIds, &task.VariationDecorIds}) {
            for (const std::string& id : *ids) {
                if (!decors.contains(id))
                    Refuse(Format("{0} names the decor {1}, which MetaSceneDecor lacks", place, id));
                named.insert(id);
            }
        }
        // Only tasks that belong to a day count towards the total that the days are compared with
        // below.
        if (!task.IsNotBelongDay) ++storyTasks;
    }
    // The check in the other direction, from decors back to tasks. It has to wait until every task
    // has added its ids.
    for (const std::string& id : decors) {
        if (!named.contains(id)) Refuse(Format("No task names the decor {0}", id));
    }

    int dayTasks = 0;
    const auto& days = set.GetData<DayProgressDataContainer>().Rows();
    for (size_t index = 0; index < days.size(); ++index) {
        const DayProgressItemData& day = days[index];
        const std::string place = Format("Day {0}", day.DayIndex);
        // A day is found by its number, one more than the days completed.
        if (day.DayIndex != static_cast<int>(index) + 1) Refuse(Format("{0} stands in row {1}", place, index + 1));
        if (day.Duration < 1) Refuse(place + " has no tasks");
        CheckUnits(elements, day.DayEndRewardData.RewardData, place);
        CheckUnits(elements, day.HalfProgressRewardData.RewardData, place);
        dayTasks += day.Duration;
    }
    // The days may use fewer tasks than the story has, but not more. Days of 3, 4 and 5 tasks need
    // 12: a story of 12 or 13 passes, and one of 11 is refused.
    if (dayTasks > storyTasks)
        Refuse(Format("The days count {0} tasks of the story, which has {1}", dayTasks, storyTasks));
}

// Nothing here calls CheckStory directly. This object hands it over while static objects are being
// initialised, before any sheets are passed to it.
const RegisterSheetSetCheck kStoryCheck(&CheckStory);

}  // namespace
}  // namespace Tidewater

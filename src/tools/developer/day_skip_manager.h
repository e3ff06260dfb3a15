// For testers: completes every remaining to-do task of the day at once, without their stories.
#pragma once

#include "core/commands/command.h"

namespace Tidewater {

class DayProgressManager;
class MetaSceneDataManager;
class TodoListManager;

class IDaySkipManager {
public:
    virtual ~IDaySkipManager() = default;

    virtual void SkipCurrentDay() = 0;
};

class DaySkipManager final : public Object, public IDaySkipManager {
public:
    DaySkipManager(DayProgressManager& dayProgress, MetaSceneDataManager& metaSceneData, TodoListManager& todoList,
                   std::vector<CommandPtr> callbackCommands);

    void SkipCurrentDay() override;
    CommandPtr GetSkipCurrentDayCommand();

private:
    DayProgressManager& _dayProgress;
    MetaSceneDataManager& _metaSceneData;
    TodoListManager& _todoList;
    std::vector<CommandPtr> _callbackCommands;
};

}  // namespace Tidewater

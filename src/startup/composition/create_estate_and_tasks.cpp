// The estate, and the tasks that restore it.
#include "board/engine/views/haptic_feedback.h"
#include "startup/composition/managers.h"

namespace Tidewater {

void CreateEstateAndTasks(Managers& m) {
    // UNWIRED m.zones = m.Make<MetaSceneZonesManager>(...);

    // UNWIRED m.metaSceneBridge = m.Make<MetaSceneBridge>(...);

    // UNWIRED m.decorSceneState = m.Make<DecorSceneStateManger>(...);

    // UNWIRED m.decors = m.Make<DecorsManager>(...);

    // UNWIRED m.dialogs = m.Make<KeystoneDialogManager>(...);

    // UNWIRED m.dayProgress = m.Make<DayProgressManager>(...);

    m.hapticFeedback = m.Make<HapticFeedbackManager>();

    // UNWIRED m.todoList = m.Make<TodoListManager>(...);

    m.ReportStep("TodoListManager", false);

    // UNWIRED m.damagedDataRecover = m.Make<DamagedDataRecoverManager>(...);

    // UNWIRED m.dailyTaskData = m.Make<DailyTaskDataManager>(...);

    // UNWIRED m.dailyTasks = m.Make<DailyTaskManager>(...);

    // UNWIRED m.tasks = m.Make<TasksManager>(...);
}

}  // namespace Tidewater

// The estate, and the tasks that restore it.
#include "board/engine/views/haptic_feedback.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "meta/decor/decors_manager.h"
#include "meta/scene/decor_scene_state.h"
#include "meta/scene/meta_scene_bridge.h"
#include "meta/scene/meta_scene_zones_manager.h"
#include "startup/composition/managers.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tutorials/keystone_tutorial_base_manager.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {

void CreateEstateAndTasks(Managers& m) {
    m.zones = m.Make<MetaSceneZonesManager>(MetaSceneZonesManager::Services{
        .metaSceneData = *m.metaSceneData,
        .popups = *m.popups,
        .todoListData = *m.todoListData,
        .locations = *m.locations,
        .remoteConfig = m.Remote(),
    });

    m.metaSceneBridge = m.Make<MetaSceneBridge>(*m.camera, *m.locations);

    m.decorSceneState = m.Make<DecorSceneStateManger>();

    m.decors = m.Make<DecorsManager>(DecorsManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .camera = *m.camera,
        .bridge = *m.metaSceneBridge,
        .metaSceneData = *m.metaSceneData,
        .tutorial = *m.tutorial,
        .characterState = *m.characterStateData,
        .hud = *m.hud,
        .blocker = *m.blocker,
        .references = *m.decorReferences,
        .sceneState = *m.decorSceneState,
    });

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

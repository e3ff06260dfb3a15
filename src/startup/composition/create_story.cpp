// The story's actions, its runner, and the flow that follows a completed task.
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_manager.h"
#include "economy/days/day_progress_manager.h"
#include "hud/screen/hud_manager.h"
#include "startup/composition/managers.h"
#include "story/actions/storyline_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tutorials/keystone_tutorial_base_manager.h"

namespace Tidewater {

void CreateStory(Managers& m) {
    // UNWIRED m.takePhoto = m.Make<TakePhotoManager>(...);

    // UNWIRED m.dayEnd = m.Make<DayEndManager>(...);

    // UNWIRED m.animationScenes = m.Make<CustomAnimationScenesManager>(...);

    // UNWIRED m.mainCharacterSelector = m.Make<MainCharacterSelectorManager>(...);

    // UNWIRED m.characterAnimation = m.Make<CharacterSimpleAnimationManager>(...);

    m.ReportStep("StorylineManager", true);

    // UNWIRED m.storyline = m.Make<StorylineManager>(...);

    // UNWIRED m.manualStorylines = m.Make<ManualStartStorylinesManager>(...);

    m.ReportStep("StorylineManager", false);

    // UNWIRED m.gameFlowEnd = m.Make<GameFlowEndManager>(...);

    // UNWIRED m.charactersBehaviour = m.Make<CharactersBehaviourManager>(...);

    m.dayEndFlow =
        m.Make<DayEndFlowManager>(*m.dayProgress, m.Bind([&m] { return &m.hud->MetaPanel().DayProgressContainer(); }));

    m.gameFlow = m.Make<GameFlowManager>(GameFlowManager::Services{
        .updateStarButtons = m.todoList->Bind(&TodoListManager::UpdateToDoStarButtonsState),
        .setStarButtonsInteractable =
            m.Bind([&m](bool state) { StartFlow(m.todoList->UpdateToDoStarButtonsIntractabilityState(state)); }),
        // UNWIRED .hasStoryline = m.storyline->Bind(&StorylineManager::HasStoryline),
        // UNWIRED .tryShowStoryline = m.storyline->Bind(&StorylineManager::TryShowStorylineAfterTaskCompleted),
        .checkDayEnd = m.dayEndFlow->Bind(&DayEndFlowManager::CheckDayEnd),
        .increaseHudBlocker = m.Bind([&m](const std::string& source) { return m.hud->Blocker().Increase(source); }),
        .decreaseHudBlocker = m.Bind([&m](const std::string& source) { return m.hud->Blocker().Decrease(source); }),
        .canStartHardTutorialAfter =
            m.tutorial->Bind(&KeystoneTutorialBaseManager::CanStartHardTutorialAfterTaskComplete),
    });
}

}  // namespace Tidewater

// The story's actions, its runner, and the flow that follows a completed task.
#include "startup/composition/managers.h"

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

    // UNWIRED m.dayEndFlow = m.Make<DayEndFlowManager>(...);

    // UNWIRED m.gameFlow = m.Make<GameFlowManager>(...);
}

}  // namespace Tidewater

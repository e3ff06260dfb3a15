/*
 * Waits for the storyline with id "0" to complete and then, in QA mode or in the editor, shows a
 * popup that can complete the tutorials at once. The constructor subscribes and Dispose ends that.
 * TryShowSkipTutorialsPopup can also be called directly, and then none of these conditions are
 * checked.
 */
#include "tools/developer/skip_tutorials_manager.h"

#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "core/util/environment.h"
#include "guidance/tutorial_step_controller.h"
#include "hud/popups/notice_popups.h"
#include "story/actions/storyline_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {

SkipTutorialsManager::SkipTutorialsManager(ISoundManager& sound, IPopupManager& popups,
                                           const IStorylineManager& storyline,
                                           const IUpdatingValue<Ref<TutorialStepController>>& tutorialStepController,
                                           const IRemoteConfigData& remoteConfig)
    : _sound(sound),
      _popups(popups),
      _storyline(storyline),
      _tutorialStepController(tutorialStepController),
      _remoteConfig(remoteConfig) {
    _storyline.OnStorylineCompleteAction().Subscribe(Bind(&SkipTutorialsManager::OnStorylineComplete));
}

void SkipTutorialsManager::Dispose() {
    _storyline.OnStorylineCompleteAction().UnsubscribeAll(*this);
}

void SkipTutorialsManager::OnStorylineComplete(const std::string& storylineId) {
    // The opening story.
    if (storylineId != "0") return;
    if (_remoteConfig.IsQaModeActive() || PlatformTools::IsEditor()) StartFlow(TryShowSkipTutorialsPopup());
}

CommandPtr SkipTutorialsManager::TryShowSkipTutorialsPopup() {
    // Takes the controller that is current when the command is built, so a later replacement isn't
    // picked up by this popup. If there was none, accepting does nothing.
    const Ref<TutorialStepController> controller = _tutorialStepController.Value();
    return _popups.GetShowCommand<SkipTutorialsPopup>({.CompleteAllTutorials = Bind([controller] {
                                                           if (controller) controller->CompleteAllTutorials();
                                                       })},
                                                      true);
}

}  // namespace Tidewater

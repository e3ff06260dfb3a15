// In QA mode, after the opening story, offers to complete every tutorial at once.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"

namespace Tidewater {

class IPopupManager;
class IRemoteConfigData;
class ISoundManager;
class IStorylineManager;
class TutorialStepController;

class ISkipTutorialsManager {
public:
    virtual ~ISkipTutorialsManager() = default;

    // Returns the command without starting it; the caller has to run it, as OnStorylineComplete
    // does with StartFlow.
    virtual CommandPtr TryShowSkipTutorialsPopup() = 0;
};

class SkipTutorialsManager final : public Object, public ISkipTutorialsManager {
public:
    SkipTutorialsManager(ISoundManager& sound, IPopupManager& popups, const IStorylineManager& storyline,
                         const IUpdatingValue<Ref<TutorialStepController>>& tutorialStepController,
                         const IRemoteConfigData& remoteConfig);

    CommandPtr TryShowSkipTutorialsPopup() override;
    // Ends the subscription made in the constructor, after which completed stories no longer bring
    // up the offer.
    void Dispose();

private:
    void OnStorylineComplete(const std::string& storylineId);

    ISoundManager& _sound;
    IPopupManager& _popups;
    const IStorylineManager& _storyline;
    // Held as the changing value, not as a controller, so that each popup gets the one current at
    // that time. The referenced objects must outlive this manager.
    const IUpdatingValue<Ref<TutorialStepController>>& _tutorialStepController;
    const IRemoteConfigData& _remoteConfig;
};

}  // namespace Tidewater

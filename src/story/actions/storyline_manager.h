// Plays the story blocks that completed tasks trigger. A story run hides the HUD, zooms in, plays each unseen block's
// actions in turn, and ends by giving the HUD back. A block counts as seen only once it has played to its end, so one
// that is cut off plays again at the next start.
#pragma once

#include "core/events/updating_value.h"
#include "story/actions/remote_commands_manager.h"
#include "story/actions/storyline_data.h"

namespace Tidewater {

class IBlocker;
class ICameraController;
class ITodoListDataManager;
class StorylineHud;

// For those who wait for the story.
class IStorylineManager {
public:
    virtual ~IStorylineManager() = default;

    // At once when no story runs, otherwise when the run ends.
    virtual void DoWhenStorylineBlockComplete(Callback action) = 0;
    virtual const IUpdatingValue<bool>& HasAnyStartedStory() const = 0;
    // Whether the task's completion has a story still to play.
    virtual bool HasStoryline(const std::string& taskId) const = 0;
    // With the id of each block that has been seen.
    virtual const ISafeAction<const std::string&>& OnStorylineCompleteAction() const = 0;
};

class StorylineManager final : public Object, public IStorylineManager {
public:
    struct Services {
        ICameraController& camera;
        std::vector<IRemoteCommandSupportable*> handlers;
        const RemoteCommandServerDataContainer& sheet;
        StorylineDataManager& data;
        const ITodoListDataManager& todoListData;
        IBlocker& hudVisibility;
        StorylineHud& hud;
    };

    explicit StorylineManager(Services services);
    void Dispose();

    void DoWhenStorylineBlockComplete(Callback action) override;
    const IUpdatingValue<bool>& HasAnyStartedStory() const override { return _hasAnyStartedStory; }
    const ISafeAction<const std::string&>& OnStorylineCompleteAction() const override {
        return _onStorylineCompleteAction;
    }

    std::vector<RemoteCommandServerData> GetRemoteCommandServerData(RemoteCommandStartTriggerType triggerType,
                                                                    const std::string& triggerId) const;
    bool HasRemoteCommand(RemoteCommandStartTriggerType triggerType, const std::string& triggerId) const;
    bool IsValidRemoteCommand(const RemoteCommandServerData& block) const;
    // Whether the task has a block that has not been seen.
    bool HasStoryline(const std::string& taskId) const override;

    // A forced completion shows nothing: only the actions that change saved state run.
    CommandPtr TryShowStorylineAfterTaskCompleted(const std::string& taskId, bool isForceCompleted = false);
    // The opening of a new game, or what was cut off last time.
    CommandPtr TryShowUnseenStoryline();

    // Always as a pair, around a story that is not in the sheet.
    CommandPtr GetStorylineStartCommand();
    CommandPtr GetStorylineEndCommand();
    CommandPtr GetRemoteCommandsSequence(const RemoteCommandsDataArray& data);
    CommandPtr SetStorylineAsSeen(std::string id);
    void OnStorylineComplete();

private:
    using Blocks = std::vector<RemoteCommandServerData>;

    Blocks GetUnseenBlocks(const std::string& taskId) const;
    CommandPtr GetRunCommand(const Blocks& blocks);
    CommandPtr GetForcedRunCommand(const Blocks& blocks);
    CommandPtr GetUnseenRunsCommand();
    CommandPtr GetBorderCommand(bool isShow);

    Services _services;
    RemoteCommandsManager _remoteCommandsManager;
    UpdatingValue<bool> _hasAnyStartedStory{false};
    // Started and not yet ended: a story inside another's scene makes two.
    int _storiesStarted = 0;
    SafeAction<const std::string&> _onStorylineCompleteAction;
    SafeAction<> _storylineCompleteAction;
    bool _isRaisingComplete = false;
};

}  // namespace Tidewater

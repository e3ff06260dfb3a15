/*
 * Finds the blocks that a trigger starts, drops those already seen, and chains the rest between a
 * start command and an end command. Much of a chain is lazy, so whether a block still needs to
 * play, and where the camera goes, is settled at that step's turn. _storiesStarted counts the
 * stories under way, and _hasAnyStartedStory stays true until OnStorylineComplete finds that count
 * at zero and has called those who wait. The start and end commands must therefore come in pairs,
 * as they also hold and release the HUD.
 */
#include "story/actions/storyline_manager.h"

#include "core/commands/flow.h"
#include "story/actions/storyline_hud.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/blockers/blocker.h"
#include "ui/camera/camera.h"

namespace Tidewater {
namespace {

// A fraction, not a figure out of 100: 0.11 gives a size 11% of the way from the smallest zoom
// size to the largest.
constexpr float kCameraZoomPercent = 0.11f;
constexpr float kZoomSeconds = 0.75f;
constexpr int kStorySkipLevel = 1;
constexpr const char* kBlockerSource = "GetRemoteCommandsSequence";
// Separate from kBlockerSource, so that a run giving the HUD back does not end the hold around a
// whole replay.
constexpr const char* kReplaySource = "TryShowUnseenStoryline";

bool IsChat(const RemoteCommandData& action) {
    return action.Type == RemoteCommandType::Chat;
}

bool ChangesSavedState(const RemoteCommandData& action) {
    return action.Type == RemoteCommandType::CharacterVisibility || action.Type == RemoteCommandType::SimpleCommand;
}

// Whether anything is staged before the first chat.
bool OpensWithBorder(const std::vector<RemoteCommandData>& actions) {
    using enum RemoteCommandType;
    // With no chat the whole list is checked; with a chat first the range is empty and the answer
    // is false. SimpleCommand, TakePhoto, Chat gives true, while SceneChange, Chat gives false.
    return std::any_of(actions.begin(), std::ranges::find_if(actions, IsChat), [](const RemoteCommandData& action) {
        return action.Type != SimpleCommand && action.Type != DecorVisibility && action.Type != SceneChange;
    });
}

}  // namespace

// The handlers are read from _services, as the parameter has been moved from by then; _services
// must stay declared before _remoteCommandsManager.
StorylineManager::StorylineManager(Services services)
    : _services(std::move(services)), _remoteCommandsManager(_services.handlers) {
    _services.hud.Init();
}

void StorylineManager::Dispose() {
    _services.hud.Dispose();
}

void StorylineManager::DoWhenStorylineBlockComplete(Callback action) {
    // A listener added while the end is being announced would be dropped.
    if (!_hasAnyStartedStory.Value() || _isRaisingComplete) return action();
    // Held until the outermost story ends; the end of an inner one does not release it.
    _storylineCompleteAction.SetOneTimeAction(std::move(action));
}

StorylineManager::Blocks StorylineManager::GetRemoteCommandServerData(RemoteCommandStartTriggerType triggerType,
                                                                      const std::string& triggerId) const {
    Blocks blocks;
    for (const RemoteCommandServerData& block : _services.sheet.Data()) {
        if (block.RemoteCommandStartTriggerType == triggerType && block.TriggerId == triggerId) blocks.push_back(block);
    }
    return blocks;
}

// Counts seen blocks too, unlike HasStoryline.
bool StorylineManager::HasRemoteCommand(RemoteCommandStartTriggerType triggerType, const std::string& triggerId) const {
    return !GetRemoteCommandServerData(triggerType, triggerId).empty();
}

bool StorylineManager::IsValidRemoteCommand(const RemoteCommandServerData& block) const {
    return !_services.data.IsStorylineSeen(block.Id);
}

StorylineManager::Blocks StorylineManager::GetUnseenBlocks(const std::string& taskId) const {
    Blocks blocks = GetRemoteCommandServerData(RemoteCommandStartTriggerType::TaskComplete, taskId);
    std::erase_if(blocks, [this](const RemoteCommandServerData& block) { return !IsValidRemoteCommand(block); });
    return blocks;
}

bool StorylineManager::HasStoryline(const std::string& taskId) const {
    return !GetUnseenBlocks(taskId).empty();
}

CommandPtr StorylineManager::TryShowStorylineAfterTaskCompleted(const std::string& taskId, bool isForceCompleted) {
    const Blocks blocks = GetUnseenBlocks(taskId);
    if (blocks.empty()) return Action();
    return Lazy(Bind([this, blocks, isForceCompleted] {
        return isForceCompleted ? GetForcedRunCommand(blocks) : GetRunCommand(blocks);
    }));
}

CommandPtr StorylineManager::GetRunCommand(const Blocks& blocks) {
    const ConsecutivePtr run = Consecutive({GetStorylineStartCommand()});
    for (const RemoteCommandServerData& block : blocks) {
        run->AddCommand(Lazy(Bind([this, block]() -> CommandPtr {
            // Checked again at the block's turn, since the list was made earlier. With ids a, a, b
            // the first block marks a as seen, so the second is passed over and b plays next.
            if (!IsValidRemoteCommand(block)) return nullptr;
            return Consecutive(
                {GetRemoteCommandsSequence(block.RemoteCommandsDataArray), SetStorylineAsSeen(block.Id)});
        })));
    }
    run->AddCommand(GetStorylineEndCommand());
    return run;
}

// Has no start command, so it leaves the count, the camera and the HUD alone. The closing
// OnStorylineComplete does nothing if another story is still running.
CommandPtr StorylineManager::GetForcedRunCommand(const Blocks& blocks) {
    const ConsecutivePtr run = Consecutive();
    for (const RemoteCommandServerData& block : blocks) {
        for (const RemoteCommandData& action : block.RemoteCommandsDataArray.DataArray) {
            if (ChangesSavedState(action)) run->AddCommand(_remoteCommandsManager.GetRemoteCommand(action));
        }
        run->AddCommand(SetStorylineAsSeen(block.Id));
    }
    run->AddCommand(Action(Bind(&StorylineManager::OnStorylineComplete)));
    return run;
}

CommandPtr StorylineManager::TryShowUnseenStoryline() {
    return If(Bind([this] { return !_hasAnyStartedStory.Value(); }), Bind(&StorylineManager::GetUnseenRunsCommand));
}

CommandPtr StorylineManager::GetUnseenRunsCommand() {
    const ConsecutivePtr runs = Consecutive();
    int unseenRuns = 0;
    for (const TaskLocalData& task : _services.todoListData.Data().TasksData) {
        if (!task.IsCompleted) continue;
        unseenRuns += HasStoryline(task.ID) ? 1 : 0;
        runs->AddCommand(Lazy(Bind([this, id = task.ID] { return TryShowStorylineAfterTaskCompleted(id); })));
    }
    // The opening is tried only while no task is completed: a completed task adds a command even
    // when it has no story left.
    if (!runs->HasAnyCommand()) return TryShowStorylineAfterTaskCompleted(kOpeningTriggerId);
    // Counts runs with something to show, not commands: three completed tasks of which one has an
    // unseen story need no extra hold.
    if (unseenRuns < 2) return runs;
    // Each run gives the HUD back as it ends, and the next takes it a zoom later: a tap on the HUD in between would
    // leave the garden, and the next story would play where its walks and scenes cannot.
    return Consecutive(
        {_services.hudVisibility.Increase(kReplaySource), runs, _services.hudVisibility.Decrease(kReplaySource)});
}

// The camera's commands are built at their turn: a story may have changed the location by then.
CommandPtr StorylineManager::GetStorylineStartCommand() {
    return Consecutive({
        Action(Bind([this] {
            ++_storiesStarted;
            _hasAnyStartedStory = true;
        })),
        Parallel({
            _services.hudVisibility.Increase(kBlockerSource),
            Lazy(Bind([this] {
                const float size =
                    Lerp(ICameraController::ZoomMinSize, ICameraController::ZoomMaxSize, kCameraZoomPercent);
                return _services.camera.DOZoomKeepingWhole(size, kZoomSeconds);
            })),
        }),
    });
}

// The HUD comes back once the closing zoom has brought the view to rest: it slides in faster than the zoom moves the
// view, and would otherwise stand for a moment over those whom the zoom is bringing out from under it.
CommandPtr StorylineManager::GetStorylineEndCommand() {
    // Those who wait are called alongside the closing zoom, not after it.
    return Parallel({
        Consecutive({
            Lazy(Bind([this] { return _services.camera.ZoomOutToDefaultStateKeepingWhole(kZoomSeconds); })),
            _services.hudVisibility.Decrease(kBlockerSource),
        }),
        Action(Bind([this] {
            // Nested stories take the count from 1 to 2, back to 1 at the inner end, where nothing
            // is announced, and to 0 at the outer one. The check keeps an end without a start from
            // taking it below zero.
            if (_storiesStarted > 0) --_storiesStarted;
            OnStorylineComplete();
        })),
    });
}

CommandPtr StorylineManager::GetRemoteCommandsSequence(const RemoteCommandsDataArray& data) {
    const std::vector<RemoteCommandData>& actions = data.DataArray;
    const ConsecutivePtr sequence =
        Consecutive({OpensWithBorder(actions) ? GetBorderCommand(true) : nullptr}, kStorySkipLevel);
    for (size_t i = 0; i < actions.size(); ++i) {
        const CommandPtr command = _remoteCommandsManager.GetRemoteCommand(actions[i]);
        if (!IsChat(actions[i])) {
            sequence->AddCommand(command);
            continue;
        }
        sequence->AddCommand(Parallel({GetBorderCommand(false), command}));
        // The border returns only between a chat and something else. For TakePhoto, Chat, Chat,
        // TakePhoto it comes in, leaves with the first chat, stays out through the second, comes
        // in for the last photo, and is taken out by the closing step.
        if (i + 1 < actions.size() && !IsChat(actions[i + 1])) sequence->AddCommand(GetBorderCommand(true));
    }
    sequence->AddCommand(If(Bind([this] { return _services.hud.IsBorderActive(); }),
                            Bind([this] { return _services.hud.SetBordersImageView(false); })));
    return sequence;
}

CommandPtr StorylineManager::GetBorderCommand(bool isShow) {
    // SetBordersImageView changes IsBorderActive while it builds its command, so building early
    // would put the flag ahead of what is on screen.
    return Lazy(Bind([this, isShow] { return _services.hud.SetBordersImageView(isShow); }));
}

CommandPtr StorylineManager::SetStorylineAsSeen(std::string id) {
    return Action(Bind([this, id = std::move(id)] {
        // Saved before it is announced, so that a listener who asks about the block finds it seen.
        _services.data.SetStorylineAsCompleted(id);
        _onStorylineCompleteAction.Invoke(id);
    }));
}

// A story may play inside another's scene, as the pass's does: the run is over only when the outermost one ends.
void StorylineManager::OnStorylineComplete() {
    if (_storiesStarted > 0) return;
    // The earlier value is put back afterwards, so a completion raised from within a listener does
    // not lower the flag for the outer one.
    const bool wasRaising = std::exchange(_isRaisingComplete, true);
    try {
        _storylineCompleteAction.Invoke();
    } catch (const std::exception& error) {
        // A listener that throws must not leave the story marked as running; the error is logged
        // and the list emptied.
        ConsoleOutDebugLogUtil("StorylineManager").LogError(error.what());
        _storylineCompleteAction.Clear();
    }
    _isRaisingComplete = wasRaising;
    // Lowered last, so listeners still read true while they are being called.
    _hasAnyStartedStory = false;
}

}  // namespace Tidewater

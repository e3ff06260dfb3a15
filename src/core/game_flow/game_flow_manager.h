// Builds the flow that follows each completed to-do task: its animation and rewards, the day's end, its story block,
// and then a step for the current location and for each timed feature.
#pragma once

#include "core/commands/command.h"

namespace Tidewater {

class IGameFlowManagerSupportable {
public:
    virtual ~IGameFlowManagerSupportable() = default;
    virtual CommandPtr GetTaskCompletePostProcess() = 0;
};

// What the flow needs of the completed task and its decor.
struct TaskCompletion {
    std::string taskId;
    bool hasMultiVariation = false;
    // The to-do list's own flow for this task.
    Fn<CommandPtr(bool isForce, bool isImmediately, bool hasStoryline)> getTodoListProcess;
};

class GameFlowManager final : public Object {
public:
    struct Services {
        // The to-do list.
        Callback updateStarButtons;
        Fn<void(bool interactable)> setStarButtonsInteractable;
        // The story.
        Fn<bool(const std::string& taskId)> hasStoryline;
        Fn<CommandPtr(const std::string& taskId, bool isForceCompleted)> tryShowStoryline;
        // Day progress.
        Fn<CommandPtr(bool isImmediately)> checkDayEnd;
        // The HUD's input blocker.
        Fn<CommandPtr(const std::string& source)> increaseHudBlocker;
        Fn<CommandPtr(const std::string& source)> decreaseHudBlocker;
        // Tutorials.
        Fn<bool(const std::string& taskId)> canStartHardTutorialAfter;
    };

    explicit GameFlowManager(Services services) : _services(std::move(services)) {}

    // At every location change, with that location's scene controller first.
    void Init(std::vector<Ref<IGameFlowManagerSupportable>> gameFlowManagerSupportableItems);
    const std::vector<Ref<IGameFlowManagerSupportable>>& SupportableItems() const {
        return _gameFlowManagerSupportableItems;
    }
    void Dispose() {}

    // `isImmediately` leaves out the animations.
    CommandPtr GetTaskCompleteProcess(const TaskCompletion& task, bool isForce, bool isImmediately);
    // The step of the current location and of each timed feature that follows every claim.
    CommandPtr GetTaskCompletePostProcess();
    // Whether the flow of a completed task is playing, up to the end of its story: what would cover the task's decor,
    // its choice or its story waits for it. The steps of the location and of the features that follow are not part.
    bool IsTaskCompleting() const;
    CommandPtr OnCurrentTaskAnimationChanged(const std::string& taskId, bool hasStoryline, bool hasMultiVariation,
                                             bool isEnd);

private:
    CommandPtr GetAnimationStartCommand(const std::string& taskId, bool hasStoryline, bool hasMultiVariation);
    CommandPtr GetAnimationEndCommand(bool hasMultiVariation);
    CommandPtr GetSetBlockerCommand(bool active);

    struct Completing {
        std::weak_ptr<ICommand> process;
        std::shared_ptr<bool> isOwnPartOver;
    };

    Services _services;
    bool _isDecorAnimationBlockerActive = false;
    // A process that is cancelled, or never run, is over once it is gone.
    mutable std::vector<Completing> _completing;
    std::vector<Ref<IGameFlowManagerSupportable>> _gameFlowManagerSupportableItems;
};

}  // namespace Tidewater

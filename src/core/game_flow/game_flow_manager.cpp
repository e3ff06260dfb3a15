/*
 * Builds the command sequence that plays after a task is completed, and tracks which sequences are
 * still in their own part. GetTaskCompleteProcess lays out the steps and registers the sequence in
 * _completing, which IsTaskCompleting reads later. The start and end animation steps share
 * _isDecorAnimationBlockerActive, so that the end releases only a HUD blocker that is held. Init
 * has to come before a process is built, because the closing steps are collected from its items at
 * that moment.
 */
#include "core/game_flow/game_flow_manager.h"

#include "core/commands/flow.h"

namespace Tidewater {

void GameFlowManager::Init(std::vector<Ref<IGameFlowManagerSupportable>> gameFlowManagerSupportableItems) {
    _gameFlowManagerSupportableItems = std::move(gameFlowManagerSupportableItems);
}

CommandPtr GameFlowManager::GetTaskCompleteProcess(const TaskCompletion& task, bool isForce, bool isImmediately) {
    const std::string id = task.taskId;
    // Settled while building, so both animation steps and the to-do list get the same answer. An
    // immediate completion counts as having no storyline here, yet tryShowStoryline is still
    // called for it.
    const bool hasStoryline = !isImmediately && _services.hasStoryline(id);
    const auto animationStep = [&](bool isEnd) {
        return isImmediately ? nullptr : OnCurrentTaskAnimationChanged(id, hasStoryline, task.hasMultiVariation, isEnd);
    };
    const ConsecutivePtr process = Consecutive({}, 1);
    const auto isOwnPartOver = std::make_shared<bool>(false);
    // The list holds the process weakly, so a dropped one is not kept alive by it. The flag is
    // shared with the step that sets it just before the closing steps.
    _completing.push_back({process, isOwnPartOver});
    process->AddCommand({
        animationStep(false),
        task.getTodoListProcess(isForce, isImmediately, hasStoryline),
        Lazy(Bind([this, isImmediately] { return _services.checkDayEnd(isImmediately); })),
        animationStep(true),
        Lazy(Bind([this, id, isImmediately] { return _services.tryShowStoryline(id, isImmediately); })),
        Action(_services.updateStarButtons),
        Action(Bind([isOwnPartOver] { *isOwnPartOver = true; })),
    });
    // Obtained now, so they belong to this location even if the story leaves it.
    process->AddCommand(GetTaskCompletePostProcess());
    return process;
}

CommandPtr GameFlowManager::GetTaskCompletePostProcess() {
    const ConsecutivePtr steps = Consecutive({}, 1);
    for (const auto& item : _gameFlowManagerSupportableItems) {
        if (item) steps->AddCommand(item->GetTaskCompletePostProcess());
    }
    return steps;
}

bool GameFlowManager::IsTaskCompleting() const {
    std::erase_if(_completing, [](const Completing& completing) {
        return *completing.isOwnPartOver || completing.process.expired();
    });
    // A process that was built but has not started stays in the list without counting.
    return std::ranges::any_of(_completing, [](const Completing& completing) {
        const CommandPtr process = completing.process.lock();
        return process && process->IsRunning() && !process->IsCanceled();
    });
}

CommandPtr GameFlowManager::OnCurrentTaskAnimationChanged(const std::string& taskId, bool hasStoryline,
                                                          bool hasMultiVariation, bool isEnd) {
    // Runs after this call has returned, hence the copies of the arguments.
    return Lazy(Bind([=, this] {
        return isEnd ? GetAnimationEndCommand(hasMultiVariation)
                     : GetAnimationStartCommand(taskId, hasStoryline, hasMultiVariation);
    }));
}

// The HUD stays blocked up to the story or tutorial that follows, unless a choice of variations comes in between.
CommandPtr GameFlowManager::GetAnimationStartCommand(const std::string& taskId, bool hasStoryline,
                                                     bool hasMultiVariation) {
    return Consecutive({
        Action(Bind([this] { _services.setStarButtonsInteractable(false); })),
        If(Bind([=, this] {
               return (_services.canStartHardTutorialAfter(taskId) || hasStoryline) && !hasMultiVariation;
           }),
           Bind([this] { return GetSetBlockerCommand(true); })),
    });
}

CommandPtr GameFlowManager::GetAnimationEndCommand(bool hasMultiVariation) {
    return Consecutive({
        Action(Bind([this] { _services.setStarButtonsInteractable(true); })),
        If(Bind([this, hasMultiVariation] { return _isDecorAnimationBlockerActive && !hasMultiVariation; }),
           Bind([this] { return GetSetBlockerCommand(false); })),
    });
}

CommandPtr GameFlowManager::GetSetBlockerCommand(bool active) {
    return Consecutive({
        (active ? _services.increaseHudBlocker : _services.decreaseHudBlocker)("OnCurrentTaskAnimationChanged"),
        Action(Bind([this, active] { _isDecorAnimationBlockerActive = active; })),
    });
}

}  // namespace Tidewater

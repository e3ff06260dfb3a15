/*
 * Lets a component act as a command by leaving running, completion and callbacks to an inner
 * DummyCommand, while the skip and cancel state stays in the component. StartCommand reaches
 * Started through the dummy's action, and Complete goes back through the dummy.
 */
#include "core/commands/scene_commands.h"

#include "platform/runtime/random.h"

namespace Tidewater {

DestroyCommand::DestroyCommand(Node& target) : ActionCommand(target.BindToLife(&Node::Destroy)) {}

KeepAcrossScenesCommand::KeepAcrossScenesCommand(Node& target)
    : ActionCommand(target.BindToLife(&Node::KeepAcrossScenes)) {}

SceneBehaviourCommand::SceneBehaviourCommand(int skipLevel) : _id(NewGuid()) {
    InitCommand(skipLevel);
}

void SceneBehaviourCommand::InitCommand(int skipLevel) {
    _skip.level = skipLevel;
    _commandImplementation = std::make_shared<DummyCommand>(Bind([this] {
        _commandImplementation->CompleteWhenGone(*this);
        Started();
    }));
}

void SceneBehaviourCommand::StartCommand() {
    _isCanceled = false;
    _commandImplementation->StartCommand();
}

void SceneBehaviourCommand::SetCompleteCallback(CompleteCallback callback) {
    _commandImplementation->SetCompleteCallback(std::move(callback));
}

void SceneBehaviourCommand::TryActivateSkip(int skipLevel) {
    _skip.level = std::max(_skip.level, skipLevel);
}

bool SceneBehaviourCommand::TrySkip(int skipLevel, bool isForce) {
    // Only records the skip; a derived class has to look at IsSkipped() and finish by itself.
    return !IsComplete() && _skip.TryAccept(skipLevel, isForce);
}

void SceneBehaviourCommand::Complete() {
    CompleteStep();
    // The completion callbacks may already have destroyed the component, and then there is nothing
    // left to disable.
    if (!IsAlive()) return;
    SetEnabled(false);
    Retire();
}

void SceneBehaviourCommand::CompleteStep() {
    _commandImplementation->Complete();
}

}  // namespace Tidewater

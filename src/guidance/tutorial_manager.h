// Which tutorial steps are done, and which is running. One runs at a time.
#pragma once

#include "core/events/safe_action.h"
#include "guidance/tutorial_step_name.h"

namespace Tidewater {

class ITutorialManager : public Object {
public:
    using Step = KeystoneTutorialStepName;
    using SubStep = std::optional<KeystoneTutorialSubStepName>;

    virtual void StartStep(Step step, SubStep subStep = {}) = 0;
    // It can start again later.
    virtual void PauseStep(Step step) = 0;
    // With `isStepInProgress` only the sub-step ends.
    virtual void CompleteStep(Step step, SubStep subStep = {}, bool isStepInProgress = false) = 0;
    // It counts as complete from then on.
    virtual void SkipStep(Step step) = 0;

    virtual bool IsStepComplete(Step step) const = 0;
    virtual bool IsStepInProgress(Step step) const = 0;
    virtual bool IsAnyStepInProgress() const = 0;
    bool CanStartStep(Step step) const { return !IsAnyStepInProgress() && !IsStepComplete(step); }
    bool IsFtueTutorialsPassed() const { return IsStepComplete(Step::ThirdTaskComplete); }

    // Also for a step that is skipped.
    virtual const ISafeAction<Step>& OnTutorialStepComplete() const = 0;
    virtual const ISafeAction<>& OnTutorialProgressStateChanged() const = 0;
};

}  // namespace Tidewater

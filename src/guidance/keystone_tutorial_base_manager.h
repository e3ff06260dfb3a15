// Keeps and reports the progress of the tutorials. Completed steps are saved; a running one is not, and so starts
// again after a restart.
#pragma once

#include <set>

#include "core/commands/command.h"
#include "core/saves/data_recovery.h"
#include "core/saves/record_manager.h"
#include "guidance/tutorial_manager.h"

namespace Tidewater {

class IAnalyticsManager;

namespace TutorialAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, Tutorial ENUM_TEXT("Tutorial"), Started ENUM_TEXT("tutorial started"),
           Completed ENUM_TEXT("tutorial completed"))

inline const auto& AllEvents() {
    return EnumValues<EventAnalyticsText>();
}

}  // namespace TutorialAnalyticsUtil

struct TutorialData {
    // Member names, in the order of completion. One may stand twice.
    std::vector<std::string> CompletedSteps;
};
BOOST_DESCRIBE_STRUCT(TutorialData, (), (CompletedSteps))

class TutorialDataManager final : public BaseDataManager<TutorialData> {
public:
    explicit TutorialDataManager(IDataManager& store);

    void AddCompletedTutorialStep(KeystoneTutorialStepName step);
};

class KeystoneTutorialBaseManager final : public ITutorialManager,
                                          public IDataChangeCondition,
                                          public IDataRecoverable {
public:
    KeystoneTutorialBaseManager(IAnalyticsManager& analytics, TutorialDataManager& dataManager);

    void StartStep(Step step, SubStep subStep = {}) override;
    void PauseStep(Step step) override;
    void CompleteStep(Step step, SubStep subStep = {}, bool isStepInProgress = false) override;
    CommandPtr CompleteStepCommand(Step step, SubStep subStep = {}, bool isStepInProgress = false);
    void SkipStep(Step step) override;

    bool IsStepComplete(Step step) const override;
    bool IsStepInProgress(Step step) const override { return _stepsInProgress.contains(step); }
    bool IsAnyStepInProgress() const override { return !_stepsInProgress.empty(); }
    bool IsAnyStepInProgressExcept(Step step) const { return _stepsInProgress.size() > _stepsInProgress.count(step); }
    bool IsStepFromListInProgress(const std::vector<Step>& steps) const;
    bool IsStepAvailable(Step step) const { return CanStartStep(step) || IsStepInProgress(step); }

    static const std::vector<Step>& HardTutorialsList();
    bool IsInHardTutorial() const { return IsStepFromListInProgress(HardTutorialsList()); }
    // Neither of the hard tutorials follows on a task.
    bool CanStartHardTutorialAfterTaskComplete(const std::string&) const { return false; }

    // False between a guided drop and the claim of the task that it was for.
    const IUpdatingValue<bool>& IsGeneratingAvailable() const { return _isGeneratingAvailable; }
    // No step forbids merging at present.
    const IUpdatingValue<bool>& IsMergingAvailable() const { return _isMergingAvailable; }
    const ISafeAction<Step>& OnTutorialStepComplete() const override { return _onTutorialStepComplete; }
    const ISafeAction<>& OnTutorialProgressStateChanged() const override { return _onTutorialProgressStateChanged; }
    // Just before a completed step is written. What the step leaves behind, such as the board after a guided drop,
    // must be on disk first: a process killed in between would otherwise find the step done and its units gone.
    const ISafeAction<Step>& OnBeforeStepSaved() const { return _onBeforeStepSaved; }

    // For a save that has lost its tutorials: completes those of the opening.
    bool IsConditionValid() const override { return !IsStepComplete(Step::FirstMerge); }
    void RecoverData() override;
    // The opening guides the claims of the first tasks, one step each, and a step is written a little after its task.
    // A run that stopped in between would point the player at a claim that has been made: this completes those steps.
    void CompleteClaimsOfCompletedTasks(size_t completedTaskCount);

private:
    enum class Report { Started, SubStepCompleted, Completed, Skipped };

    void EndStep(Step step);
    void CheckGenerating();
    void SendAnalytics(Step step, SubStep subStep, Report report);

    IAnalyticsManager& _analytics;
    TutorialDataManager& _dataManager;
    std::set<Step> _stepsInProgress;
    std::set<KeystoneTutorialSubStepName> _subStepsInProgress;
    DateTime _startTime;
    UpdatingValue<bool> _isGeneratingAvailable{true};
    UpdatingValue<bool> _isMergingAvailable{true};
    SafeAction<Step> _onTutorialStepComplete;
    SafeAction<Step> _onBeforeStepSaved;
    SafeAction<> _onTutorialProgressStateChanged;
};

}  // namespace Tidewater

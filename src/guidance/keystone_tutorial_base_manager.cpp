/*
 * Tracks the running tutorial steps in memory and the completed ones in the saved list, and
 * reports starts and ends to analytics. Completing and skipping a step both lead to EndStep, which
 * saves it and tells the listeners. The progress event also makes the manager work out anew
 * whether generating is allowed.
 */
#include "guidance/keystone_tutorial_base_manager.h"

#include "core/analytics/analytics.h"
#include "core/commands/flow.h"
#include "platform/runtime/clock.h"

namespace Tidewater {
namespace {

using enum KeystoneTutorialStepName;

// The steps whose end is also told to the attribution services.
constexpr std::pair<KeystoneTutorialStepName, const char*> kMilestones[] = {{FourthMerge, "Tutorial_1_Completed"},
                                                                            {ChooseVariation, "Tutorial_2_Completed"},
                                                                            {LevelUp, "Tutorial_3_Completed"}};

}  // namespace

TutorialDataManager::TutorialDataManager(IDataManager& store)
    : BaseDataManager(store, {.className = "TutorialDataManager", .oldNames = {"TutorialsData"}}) {
    LoadData();
}

void TutorialDataManager::AddCompletedTutorialStep(KeystoneTutorialStepName step) {
    // Saved by name, so renaming an enum member would make that step count as not done in existing
    // saves. Duplicates are not filtered, and IsStepComplete needs just one entry.
    LocalData().CompletedSteps.push_back(EnumName(step));
    SaveData();
}

KeystoneTutorialBaseManager::KeystoneTutorialBaseManager(IAnalyticsManager& analytics, TutorialDataManager& dataManager)
    : _analytics(analytics), _dataManager(dataManager), _startTime(Clock::Now()) {
    _onTutorialProgressStateChanged.Subscribe(Bind(&KeystoneTutorialBaseManager::CheckGenerating));
    // The loaded save may already stand between a guided drop and its claim, and no event has told
    // of that yet.
    CheckGenerating();
}

void KeystoneTutorialBaseManager::StartStep(Step step, SubStep subStep) {
    // A sub-step that is already running is not reported again, while a call without a sub-step is
    // reported each time. Starting a second sub-step of a running step sends a report but raises
    // no progress event.
    if (!subStep || _subStepsInProgress.insert(*subStep).second) SendAnalytics(step, subStep, Report::Started);
    if (_stepsInProgress.insert(step).second) _onTutorialProgressStateChanged.Invoke();
}

void KeystoneTutorialBaseManager::PauseStep(Step step) {
    // Nothing is reported or saved, and the sub-steps stay marked as running, so resuming with the
    // same one sends no second start.
    _stepsInProgress.erase(step);
    _onTutorialProgressStateChanged.Invoke();
}

void KeystoneTutorialBaseManager::CompleteStep(Step step, SubStep subStep, bool isStepInProgress) {
    if (subStep) _subStepsInProgress.erase(*subStep);
    SendAnalytics(step, subStep, isStepInProgress ? Report::SubStepCompleted : Report::Completed);
    // While the step goes on, only its sub-step has ended: nothing is saved and no listener is
    // told.
    if (!isStepInProgress) EndStep(step);
}

CommandPtr KeystoneTutorialBaseManager::CompleteStepCommand(Step step, SubStep subStep, bool isStepInProgress) {
    return Action(Bind([=, this] { CompleteStep(step, subStep, isStepInProgress); }));
}

void KeystoneTutorialBaseManager::SkipStep(Step step) {
    // Only the report differs from a completion: a skipped step is saved as complete too.
    SendAnalytics(step, {}, Report::Skipped);
    EndStep(step);
}

void KeystoneTutorialBaseManager::EndStep(Step step) {
    _stepsInProgress.erase(step);
    _onBeforeStepSaved.Invoke(step);
    // The write stands between the events on purpose: listeners of the first must save their own
    // state before it, and CheckGenerating, called by the last, reads the list that it has just
    // extended.
    _dataManager.AddCompletedTutorialStep(step);
    _onTutorialStepComplete.Invoke(step);
    _onTutorialProgressStateChanged.Invoke();
}

bool KeystoneTutorialBaseManager::IsStepComplete(Step step) const {
    return std::ranges::count(_dataManager.Data().CompletedSteps, EnumName(step)) > 0;
}

bool KeystoneTutorialBaseManager::IsStepFromListInProgress(const std::vector<Step>& steps) const {
    return std::ranges::any_of(steps, [this](Step step) { return IsStepInProgress(step); });
}

const std::vector<KeystoneTutorialStepName>& KeystoneTutorialBaseManager::HardTutorialsList() {
    static const std::vector<Step> steps{CollectionBook, PermanentEventStart};
    return steps;
}

void KeystoneTutorialBaseManager::RecoverData() {
    for (Step step : EnumValues<Step>()) {
        // This goes by the enum's order, so a member placed before ThirdTaskComplete counts as
        // part of the opening and is completed here as well.
        if (step <= ThirdTaskComplete) CompleteStep(step);
    }
}

void KeystoneTutorialBaseManager::CompleteClaimsOfCompletedTasks(size_t completedTaskCount) {
    constexpr Step kClaims[] = {FirstTaskComplete, SecondTaskComplete, ThirdTaskComplete};
    // With 2 tasks done and FirstTaskComplete already saved, only SecondTaskComplete is completed;
    // a count of 7 is cut to the 3 claims.
    for (size_t i = 0; i < std::min(completedTaskCount, std::size(kClaims)); ++i) {
        if (!IsStepComplete(kClaims[i])) CompleteStep(kClaims[i]);
    }
}

void KeystoneTutorialBaseManager::CheckGenerating() {
    const auto isWaiting = [this](Step drop, Step task) { return IsStepComplete(drop) && !IsStepComplete(task); };
    _isGeneratingAvailable = !isWaiting(FirstDrop, FirstTaskComplete) && !isWaiting(SecondDrop, SecondTaskComplete) &&
                             !isWaiting(ThirdDrop, ThirdTaskComplete);
}

void KeystoneTutorialBaseManager::SendAnalytics(Step step, SubStep subStep, Report report) {
    using Event = TutorialAnalyticsUtil::EventAnalyticsText;
    using Text = DefaultAnalyticsUtil::ParameterAnalyticsText;
    const bool isStarted = report == Report::Started;
    const double duration = isStarted ? 0 : (Clock::Now() - _startTime).TotalSeconds();
    // One clock serves all steps, so a duration runs from the previous report, whichever step that
    // was for. With a start at 0 s, a sub-step's end at 5 s and the step's end at 12 s, the
    // durations are 0, 5 and 7.
    _startTime = Clock::Now();
    const std::string subStepName = subStep ? EnumName(*subStep) : EnumText(Text::None);
    const Text type = std::ranges::count(HardTutorialsList(), step) > 0 ? Text::Hard : Text::Soft;
    const Text state = isStarted ? Text::Started : report == Report::Skipped ? Text::Skipped : Text::Completed;

    _analytics.LogAppEvent(Event::Tutorial,
                           {{"TutorStepName", step},
                            {"TutorSubStepName", subStepName},
                            {"TutorState", state},
                            {"TutorType", type},
                            {"TutorDuration", duration}},
                           {.addStandardParams = true});
    AnalyticsParameters parameters{{"step name", step}, {"sub step name", subStepName}, {"type", type}};
    if (!isStarted) parameters.Set("duration", duration);
    // A skip goes out here as completed; only the state in the first event tells the two apart.
    _analytics.LogAppEvent(isStarted ? Event::Started : Event::Completed, parameters,
                           {.source = AnalyticsSource::Amplitude});

    // Milestones belong to the end of a whole step, and a skipped step reaches them too.
    if (isStarted || report == Report::SubStepCompleted) return;
    for (const auto& [milestone, name] : kMilestones) {
        if (milestone != step) continue;
        for (AnalyticsSource source : {AnalyticsSource::Firebase, AnalyticsSource::AppsFlyer})
            _analytics.LogAppEvent(name, {}, {.source = source});
    }
}

}  // namespace Tidewater

// The guided merges and drops of the opening and of an event's board.
#include "core/commands/flow.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "tutorials/board/executors.h"

namespace Tidewater {
namespace {

using enum KeystoneTutorialStepName;
using enum KeystoneTutorialSubStepName;

constexpr float kBlockSeconds = 0.2f;
// The total for a scripted drop step, counted across interruptions. EventDrop doesn't use it.
constexpr int kDropsPerStep = 2;

struct TutorialSubStepData {
    KeystoneTutorialSubStepName SubStepName;
    const char* HintStringKey;
    const char* HintEmotionKey;
};

// Returns a reference into the caller's array, which the lazy commands and _current keep using
// later. The array must therefore be static. A step without a plan throws.
template <class Plan, size_t Count>
const Plan& PlanOf(const Plan (&plans)[Count], KeystoneTutorialStepName step) {
    const auto found = std::ranges::find(plans, step, &Plan::step);
    if (found == std::end(plans)) throw std::out_of_range("stepName");
    return *found;
}

}  // namespace

struct KeystoneMergeTutorialExecutor::Plan {
    KeystoneTutorialStepName step;
    UnitType unitType;
    // One for each level, from the first; so their number is the zero-based level to reach.
    std::vector<TutorialSubStepData> subSteps;
};

CommandPtr KeystoneMergeTutorialExecutor::TryStartStartingMergeTutorial(KeystoneTutorialStepName step) {
    static const Plan plans[] = {
        {FirstMerge,
         UnitType::GardeningToolbox,
         {{GardeningToolBox1, "Merge_1", "04"},
          {GardeningToolBox2, "Merge_2", "02"},
          {GardeningToolBox3, "Merge_3", "01"}}},
        {SecondMerge,
         UnitType::GardeningGloves,
         {{GardeningGloves1, "Merge_4", "03"}, {GardeningGloves2, "Merge_5", "01"}}},
        {ThirdMerge,
         UnitType::GardeningTools,
         {{GardeningTools1, "Merge_6", "01"}, {GardeningTools2, "Merge_7", "02"}, {GardeningTools3, "Merge_8", "03"}}},
        {FourthMerge,
         UnitType::GardeningGloves,
         {{GardeningGloves1, "Drop_3", "04"}, {GardeningGloves2, "Drop_3", "01"}}},
        {EventMerge, UnitType::Numbers_103, {{EventNumbers, "Merge_Event", "01"}}},
    };
    // Looked up at once, so an unknown step throws here and not when the command's turn comes.
    const Plan& plan = PlanOf(plans, step);
    return Lazy(_controller.Bind([this, &plan] { return GetMergeTutorialCommand(plan); }));
}

// Builds one merge and then a fresh lazy call for the same step, so the board is read again after
// each merge. With four free toolboxes at level 0 and no others, the passes run at levels 0, 0 and
// 1. The chain ends when the target exists or no pair is left.
CommandPtr KeystoneMergeTutorialExecutor::GetMergeTutorialCommand(const Plan& plan) {
    if (_controller.Tutorial().IsStepComplete(plan.step)) return nullptr;
    // FirstMerge has three substeps, so its target is level 3, and the loop below tries pairs at
    // levels 2, 1 and 0.
    const int target = plan.subSteps.size();
    if (_controller.FindUnit(
            [&](const auto& unit) { return _controller.IsMatching(unit, plan.unitType, target, true); })) {
        // Also reached when the unit was there from the start, in which case the step is completed
        // without any guidance.
        _controller.CompleteStep(plan.step, plan.subSteps.back().SubStepName);
        return nullptr;
    }
    for (int level = target - 1; level >= 0; --level) {
        if (CommandPtr pass = TryGetTutorialCommand(plan, level))
            return Consecutive({pass, TryStartStartingMergeTutorial(plan.step)});
    }
    _debugLogUtil.LogWarning(Format("Error during tutorial {0}", plan.step));
    // It is offered again when the board next opens.
    if (_controller.Tutorial().IsStepInProgress(plan.step)) _controller.PauseStep(plan.step);
    return nullptr;
}

CommandPtr KeystoneMergeTutorialExecutor::TryGetTutorialCommand(const Plan& plan, int level) {
    // Units under a layer are let in here, since one of them can take part in a merge as long as
    // another unit is free.
    auto units = _controller.FindUnits(
        [&](const auto& unit) { return _controller.IsMatching(unit, plan.unitType, level, false); });
    const auto firstFree =
        std::ranges::find_if(units, [](const UnitRef& unit) { return !unit->Data().HasLayer.Value(); });
    if (units.size() < 2 || firstFree == units.end()) return nullptr;
    // Cuts the list just after the first free unit, but keeps at least two. With layered, layered,
    // free, free, the index is 2 and three units stay; with free, layered, free, it is 0 and two
    // stay. The size test above ensures that this never lengthens the list.
    units.resize(std::max<size_t>(2, firstFree - units.begin() + 1));

    const TutorialSubStepData& subStep = plan.subSteps[level];
    // Reaching a pair at this level means that the substep below it is done. Level 0 has none
    // below it.
    if (level > 0) _controller.CompleteStep(plan.step, plan.subSteps[level - 1].SubStepName, true);
    _controller.StartStep(plan.step, subStep.SubStepName);
    _controller.ShowHintBanner(subStep.HintStringKey, subStep.HintEmotionKey);
    return Consecutive({
        _controller.Hud().Blocker().GetDelayBlocker("TryGetTutorialCommand", kBlockSeconds, true),
        _controller.StartUnitMergeTutorialStep(units),
    });
}

struct KeystoneDropTutorialExecutor::Plan {
    KeystoneTutorialStepName step;
    const char* name;
    UnitType generator;
    // Empty means that a generator of any level will do.
    std::optional<int> level;
    const char* hintKey;
    const char* emotion;
    std::vector<std::string> emotionsAfterDrops;
};

KeystoneDropTutorialExecutor::KeystoneDropTutorialExecutor(KeystoneGameplayTutorialStepController& controller)
    : _controller(controller) {
    // Board() is read during construction, so the controller's services must be set before this
    // executor is made.
    controller.Board().tracker.OnUnitGenerate().Subscribe(controller.Bind([this] { TryChangeHIntInFirstDrop(); }));
}

CommandPtr KeystoneDropTutorialExecutor::GetDropTutorialCommand(KeystoneTutorialStepName step) {
    // FirstDrop wants the toolbox at level 3, the very unit that FirstMerge works towards.
    static const Plan plans[] = {
        {FirstDrop, "GetFirstDropTutorialCommand", UnitType::GardeningToolbox, 3, "Drop_0", "03"},
        {SecondDrop, "GetSecondDropTutorialCommand", UnitType::GardeningToolbox, {}, "Drop_1", "02"},
        {ThirdDrop, "GetThirdDropTutorialCommand", UnitType::GardeningToolbox, {}, "Drop_3", "04", {"01"}},
        {EventDrop, "GetEventDropTutorialCommand", UnitType::CashRegister_109, {}, "Drop_Event", "01"},
    };
    const Plan& plan = PlanOf(plans, step);
    return Lazy(_controller.Bind([this, &plan] { return Begin(plan); }));
}

// The step is started before the search, so that a missing generator leaves it paused and not
// untouched.
CommandPtr KeystoneDropTutorialExecutor::Begin(const Plan& plan) {
    _controller.StartStep(plan.step);
    const UnitRef generator = _controller.FindUnit([&](const MergeableStorableData& unit) {
        // Without a level in the plan, the unit's own level is compared with itself, so the level
        // rules nothing out.
        return _controller.IsMatching(unit, plan.generator, plan.level.value_or(unit.Level), true);
    });
    if (!generator) {
        _controller.PauseStep(plan.step);
        return nullptr;
    }
    _current = &plan;
    _controller.ShowHintBanner(plan.hintKey, plan.emotion);
    // If one of two drops fell before an interruption, one more is asked for. If both did, the
    // drop step is left out and the step is completed right after the short block.
    const int drops = plan.step == EventDrop ? 1 : GetDropCountInCurrentStep();
    return Consecutive({
        _controller.Hud().Blocker().GetDelayBlocker(plan.name, kBlockSeconds, false),
        drops > 0 ? _controller.StartUnitDropTutorialStep(generator, drops, plan.emotionsAfterDrops) : nullptr,
        _controller.GetCompleteStepCommand(plan.step),
    });
}

bool KeystoneDropTutorialExecutor::IsAskingForATapOn(UnitType type) const {
    // _current is not cleared when a step ends, so the progress test is what makes the answer
    // false afterwards.
    return _current && _current->generator == type && _controller.Tutorial().IsStepInProgress(_current->step);
}

// Can reach zero or below when enough units have already fallen, so the caller must test for a
// positive count.
int KeystoneDropTutorialExecutor::GetDropCountInCurrentStep() const {
    return kDropsPerStep - _controller.Board().droppedInCurrentStep();
}

// Runs for every unit generated on the board, whatever made it, and acts only during FirstDrop.
// The first drop thus replaces the Drop_0 hint with Drop_1, the one that SecondDrop opens with.
void KeystoneDropTutorialExecutor::TryChangeHIntInFirstDrop() {
    if (_controller.Tutorial().IsStepInProgress(FirstDrop)) _controller.ShowHintBanner("Drop_1", "02");
}

}  // namespace Tidewater

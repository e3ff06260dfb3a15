// Bubbles, chests, plain boxes, speeding up and energy.
#include "board/engine/units/units_queue.h"
#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/board/unit_queue_button.h"
#include "hud/info_banner/element_info_banner.h"
#include "hud/info_banner/info_banner_panels.h"
#include "hud/screen/energy_hud_item.h"
#include "hud/screen/hud_manager.h"
#include "platform/render/image.h"
#include "platform/widgets/button.h"
#include "tasks/todo/todo_list_manager.h"
#include "tutorials/board/executors.h"
#include "ui/touch/input_manager.h"

namespace Tidewater {
namespace {

using enum KeystoneTutorialStepName;
using GameplayExecutor = KeystoneGameplayTutorialExecutor;

// The type and Panel must be a matching pair: a cast to a reference can't yield null, so a panel
// of another class throws std::bad_cast.
template <class Panel>
Panel& PanelOf(const KeystoneGameplayTutorialStepController& controller, InfoBannerPanelType type) {
    return dynamic_cast<Panel&>(controller.Board().worldHud.ElementInfoBanner().GetInfoPanel(type));
}

// Tells whether the unit at the head of the queue is the one that the step teaches. Just the two
// queue steps are known here, so another step passed through GetDropFromQueueTutorialCommand needs
// a line of its own or ends in the throw.
bool FitsStep(UnitType queued, KeystoneTutorialStepName step) {
    if (step == ChestDrop) return queued == UnitType::BlueChest || queued == UnitType::BrownChest;
    if (step == PlainBoxDrop) return queued == UnitType::PlainBox;
    throw std::out_of_range("currentTutorialStep");
}

}  // namespace

CommandPtr GameplayExecutor::GetBubbleTutorialCommand() {
    return IfCanStart(Bubble1, &GameplayExecutor::GetBubbleTapCommand);
}

// First the chest is dropped from the queue, then it is opened. Each part decides for itself
// whether it runs, so OpenChest1 is still tried when ChestDrop has nothing to do.
CommandPtr GameplayExecutor::TryStartUnlockingTutorial() {
    return Consecutive({IfCanStart(ChestDrop, &GameplayExecutor::GetDropFromQueueTutorialCommand),
                        IfCanStart(OpenChest1, &GameplayExecutor::GetUnlockingTutorialCommand)});
}

CommandPtr GameplayExecutor::TryStartPlainBoxTutorial() {
    return Consecutive({IfCanStart(PlainBoxDrop, &GameplayExecutor::GetDropFromQueueTutorialCommand),
                        IfCanStart(PlainBoxGenerate, &GameplayExecutor::GetPlainBoxDropTutorialCommand)});
}

// Lazy puts off both the check and the build until the sequence gets here. In the chest and box
// pairs, the second step therefore sees the progress and the board as the first one left them.
// Null, from the check or from the build, means that there is nothing to show.
CommandPtr GameplayExecutor::IfCanStart(KeystoneTutorialStepName step, Build build) {
    return Lazy(_controller.Bind(
        [=, this] { return _controller.Tutorial().CanStartStep(step) ? (this->*build)(step) : nullptr; }));
}

// The data is a copy, and these two settings replace whatever the caller put there. MakeCurrent
// then registers the step with the controller as the current one.
CommandPtr GameplayExecutor::PointAt(ButtonTapTutorialData data) {
    data.IsUnderPopups = true;
    data.StartFromCenter = true;
    return _controller.MakeCurrent(_controller.StartButtonTapTutorialStep(data));
}

// The second step is ended by the bubble's opening or running out, or by selecting something else.
CommandPtr GameplayExecutor::GetBubbleTapCommand(KeystoneTutorialStepName step) {
    // The search comes before StartStep, so a board without a bubble leaves the tutorial's
    // progress untouched.
    const UnitRef bubble = _controller.FindUnit(&MergeableStorableData::IsInBubble);
    if (!bubble) return nullptr;
    _controller.StartStep(step);
    const auto pointAtUnlock = [this, bubble]() -> CommandPtr {
        // The bubble may have opened or run out during the tap, so both the reference and its
        // state are tested again. Bubble1 gives way to Bubble2 only while there is still something
        // to unlock.
        if (!bubble || !bubble->Data().IsInBubble()) return nullptr;
        _controller.CompleteStep(Bubble1);
        _controller.StartStep(Bubble2);
        // The button is looked up here, after the tap and a frame, and not when the sequence is
        // built.
        return PointAt(
            {.Button =
                 PanelOf<LayerAndBubbleInfoBannerPanel>(_controller, InfoBannerPanelType::LayerAndBubble).Button(),
             .YShiftRatio = 0,
             .IsWorldSpace = true});
    };
    return Consecutive({
        _controller.Hud().Blocker().GetDelayBlocker("GetBubbleTutorialCommand", 0.5f, true),
        _controller.StartUnitTapTutorialStep(bubble, false),
        OneFrame(),
        Lazy(_controller.Bind(pointAtUnlock)),
    });
}

CommandPtr GameplayExecutor::GetDropFromQueueTutorialCommand(KeystoneTutorialStepName step) {
    // Only the head of the queue counts: a chest waiting behind another unit starts nothing. The
    // null test must stay first, as an empty queue has no type to read.
    const auto first = _controller.Board().unitsQueue.GetFirstUnit();
    if (!first || !FitsStep(first->UnitType, step)) return nullptr;
    _controller.StartStep(step);
    return Consecutive({
        OneFrame(),
        PointAt({.Button = _controller.Board().worldHud.UnitQueueButton().InnerButton(),
                 .YShiftRatio = 0,
                 .Angle = 120,
                 .IsWorldSpace = true}),
        _controller.GetCompleteStepCommand(step),
    });
}

CommandPtr GameplayExecutor::GetUnlockingTutorialCommand(KeystoneTutorialStepName step) {
    // The lock alone is tested, not the unit type. A chest whose opening is under way but not
    // finished matches too, which is why pointAtOpen looks at IsInUnlockProcess later.
    const UnitRef chest =
        _controller.FindUnit([](const MergeableStorableData& unit) { return !unit.LockLocalData.IsUnlocked; });
    if (!chest) return nullptr;
    _controller.StartStep(step);
    const auto pointAtOpen = [this, chest]() -> CommandPtr {
        // Started before the test below, because the sequence ends by completing OpenChest2 on
        // either path. For a chest that is already opening, the pointer is skipped and the step is
        // completed all the same.
        _controller.StartStep(OpenChest2);
        // Its panel offers nothing to press for a chest that is already opening.
        if (!chest || chest->Data().LockLocalData.IsInUnlockProcess) return nullptr;
        return PointAt({.Button = PanelOf<LockInfoBannerPanel>(_controller, InfoBannerPanelType::Lock).Button(),
                        .YShiftRatio = 0,
                        .IsWorldSpace = true});
    };
    // The HUD is blocked for 0.7 seconds before the banner and the pointer appear. The banner then
    // stays up through both taps, so it must be hidden after pointAtOpen and not after the first
    // tap.
    return Consecutive({
        _controller.Hud().Blocker().GetDelayBlocker("GetUnlockingTutorialCommand", 0.7f, true),
        Action(_controller.Bind(
            [this] { _controller.ShowBoardBanner("OpenChest1", "01", TutorialHintBannerPosition::Top); })),
        _controller.StartUnitTapTutorialStep(chest, false),
        _controller.GetCompleteStepCommand(step),
        Lazy(_controller.Bind(pointAtOpen)),
        Action(_controller.Bind([this] { _controller.HideBoardBanner(); })),
        _controller.GetCompleteStepCommand(OpenChest2),
    });
}

CommandPtr GameplayExecutor::GetPlainBoxDropTutorialCommand(KeystoneTutorialStepName step) {
    const UnitRef box =
        _controller.FindUnit([](const MergeableStorableData& unit) { return unit.UnitType == UnitType::PlainBox; });
    if (!box) return nullptr;
    _controller.StartStep(step);
    // A single drop is asked for, and the step is completed once that drop step has ended.
    return Consecutive({
        _controller.Hud().Blocker().GetDelayBlocker("GetUnlockingTutorialCommand", 0.7f, true),
        _controller.StartUnitDropTutorialStep(box, 1),
        _controller.GetCompleteStepCommand(step),
    });
}

// Everything up to StartStep only reads, so a unit that doesn't fit changes nothing. The unit's
// own state is tested first, then the tutorial's progress, and last the task whose id comes from
// the remote config.
void GameplayExecutor::TryStartSpeedUpTutorial(KeystoneUnit& unit) {
    const auto& board = _controller.Board();
    const bool isEmptyToolbox = UnitsCompareUtil::IsUnitTypeMatch(unit, UnitType::GardeningToolbox) &&
                                !unit.IsOnDragState().Value() && unit.Element().IsGenerator() &&
                                !unit.Data().DoubleClickMergeableDropData.HasDropCount();
    if (!isEmptyToolbox || !_controller.Tutorial().CanStartStep(SpeedUp) || !_controller.IsNewTutorialsEnabled())
        return;
    if (!board.shared.todoList.IsTaskCompleted(
            board.remoteConfig.GetData(RemoteConfigDataCustomKey::SpeedUpTutorialTaskId).Value))
        return;

    _controller.StartStep(SpeedUp);
    // Narrows the board to the toolbox for the guided tap. The toolbox is made interactable after
    // this call, so that it can be tapped whatever state the call leaves it in. The sequence below
    // lifts the restriction as soon as the tap is done.
    board.unitsInteractable.DisableUnitsInteractableState(&unit);
    unit.IsInteractable() = true;
    const auto pointAtSpeedUp = [this] {
        return PointAt({.Button = PanelOf<DefaultInfoBannerPanel>(_controller, InfoBannerPanelType::Default)
                                      .SpeedUpTutorialButton()
                                      .Button(),
                        .YShiftRatio = 0.5f,
                        .IsWorldSpace = true,
                        .IsBlocker = true,
                        .TutorialHintBannerData = {{"Recharge", "01", TutorialHintBannerPosition::Center}}});
    };
    // The HUD's blocker is held for the tap on the board and must be released before
    // pointAtSpeedUp, whose own step blocks instead. The board reference names the controller's
    // own services, so the callback can still use it after this method has returned.
    StartFlow(Consecutive({
        _controller.GetHoldBlockerCommand("TryStartSpeedUpTutorial"),
        _controller.StartUnitTapTutorialStep(unit, true),
        Action(_controller.Bind([&board] { board.unitsInteractable.EnableUnitsInteractableState(); })),
        _controller.GetReleaseBlockerCommand("TryStartSpeedUpTutorial"),
        // The banner redraws itself for the tap that has just ended.
        OneFrame(),
        Lazy(_controller.Bind(pointAtSpeedUp)),
        _controller.GetCompleteStepCommand(SpeedUp),
    }));
}

// The energy popup carries the step on, and completes it.
void GameplayExecutor::StartEnergyRefillTutorial() {
    // Nothing is checked here, neither CanStartStep nor the player's energy, so the caller must
    // have decided that the step is due.
    const EnergyHudItem& energy = _controller.Hud().EnergyHudItem();
    _controller.StartStep(EnergyRefill);
    StartFlow(PointAt({.Button = energy.Button(),
                       .YShiftRatio = 0.5f,
                       .IsBlocker = true,
                       .BlockerHoleTemplate = energy.TutorialHole(),
                       .TutorialHintBannerData = {{"EnergyRefill_1", "01", TutorialHintBannerPosition::Center}}}));
}

}  // namespace Tidewater

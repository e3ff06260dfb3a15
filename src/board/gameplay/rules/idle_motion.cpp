/*
 * Runs two independent loops, each started by its constructor. One replays the generators'
 * animations on a repeating timer that can be paused and resumed. The other alternates between a
 * random wait and the move of one unit: StartAutoChangeFrameAnimation ends by calling
 * ChangeUnitFrame, whose sequence ends by calling it again. Both phases are stored in
 * _movingSequence, so Dispose kills whichever is current.
 */
#include "board/gameplay/rules/idle_motion.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "core/commands/timed.h"
#include "core/commands/tween_command.h"
#include "platform/runtime/random.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

constexpr float kSynchronizeSeconds = 5;
constexpr float kWanderDistance = 3.5f;
constexpr float kWanderSeconds = 0.5f;

}  // namespace

UnitAnimationSynchronizingManager::UnitAnimationSynchronizingManager(const IFramesManager& framesManager)
    : _framesManager(framesManager) {
    SynchronizeGeneratorsAnimation();
    CheckProgressTimer();
}

void UnitAnimationSynchronizingManager::SynchronizeGeneratorsAnimation() const {
    for (KeystoneUnit* unit : _framesManager.GetAllUnits<KeystoneUnit>()) {
        // Only animations that are already active are restarted; this pass does not wake an idle
        // generator.
        if (unit->Animations().GeneratorAnimationItem().IsActive()) unit->Animations().PlayGeneratingAnimation();
    }
}

void UnitAnimationSynchronizingManager::CheckProgressTimer() {
    // A later call resumes the existing timer instead of making another, so two timers never run
    // side by side.
    if (_timerCommand) return _timerCommand->Resume();
    _timerCommand = std::make_shared<TimerCommand>(
        Bind(&UnitAnimationSynchronizingManager::SynchronizeGeneratorsAnimation), kSynchronizeSeconds);
    _timerCommand->StartCommand();
}

void UnitAnimationSynchronizingManager::PauseProgressTimer() {
    _timerCommand->Pause();
}

UnitsAutoFrameChangerManager::UnitsAutoFrameChangerManager(const IFramesManager& framesManager)
    : _framesManager(framesManager) {
    StartAutoChangeFrameAnimation();
}

void UnitsAutoFrameChangerManager::StartAutoChangeFrameAnimation() {
    // The wait is drawn anew for each round, between one and three seconds.
    _movingSequence = TweenCommand::Create(Sequence(*this)
                                               .AppendInterval(Random::Range(1.f, 3.f))
                                               .OnComplete(Bind(&UnitsAutoFrameChangerManager::ChangeUnitFrame)));
    _movingSequence->StartCommand();
}

void UnitsAutoFrameChangerManager::ChangeUnitFrame() {
    const Sequence sequence(*this);
    auto units = _framesManager.GetAllUnits<Mergeable>();
    std::erase_if(units, [](const Mergeable* unit) { return !unit->CanDrag(); });
    if (!units.empty()) {
        Mergeable& unit = *Random::Pick(units);
        Frame& from = *unit.GetFrame();
        // Candidates are free cells whose centre lies less than 3.5 from the unit's own, so one at
        // 3.4 qualifies and one at exactly 3.5 does not.
        const auto nearby = _framesManager.GetFramesWithCondition([&](const Frame& frame) {
            return frame.IsAvailable() &&
                   glm::distance(frame.CenterPosition(), from.CenterPosition()) < kWanderDistance;
        });
        if (!nearby.empty()) {
            Frame& to = *Random::Pick(nearby);
            // The target cell is free, so the swap puts the unit there and empties the old cell.
            // The board changes at once, before the half-second move has been drawn.
            std::swap(from.Unit, to.Unit);
            // The unit's data names its cell by id, so it has to change together with the swap, or
            // data and board would disagree.
            unit.Data().FrameId = to.UniqueId();
            // Keeps the player from taking hold of the unit in mid-move; the callback after the
            // tween turns this back on.
            unit.IsInteractable() = false;
            const Vec2 offset{Random::Range(0.f, 0.5f), Random::Range(0.f, 0.5f)};
            sequence
                .Append(Tweens::Move(unit.GetNode(), Vec2(to.AnchorPos->Position()) + offset, kWanderSeconds)
                            .SetEase(Ease::InSine))
                .AppendCallback(unit.BindToLife([moved = &unit] { moved->IsInteractable() = true; }));
        }
    }
    // When no unit can be dragged or no cell is near, the sequence holds no steps and its
    // completion just leads to the next wait, so the loop goes on.
    _movingSequence =
        TweenCommand::Create(sequence.OnComplete(Bind(&UnitsAutoFrameChangerManager::StartAutoChangeFrameAnimation)));
    _movingSequence->StartCommand();
}

void UnitsAutoFrameChangerManager::Dispose() {
    _movingSequence->Kill();
}

}  // namespace Tidewater

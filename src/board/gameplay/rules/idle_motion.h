// What moves on a board while the player does nothing.
#pragma once

#include <memory>

#include "core/prelude.h"
#include "platform/runtime/object.h"

namespace Tidewater {

class IFramesManager;
class TimerCommand;
class TweenCommand;

// Restarts the animation of every working generator each few seconds, which keeps them in step.
class UnitAnimationSynchronizingManager final : public Object {
public:
    explicit UnitAnimationSynchronizingManager(const IFramesManager& framesManager);

    void SynchronizeGeneratorsAnimation() const;
    void CheckProgressTimer();
    void PauseProgressTimer();
    void Dispose() { PauseProgressTimer(); }

private:
    const IFramesManager& _framesManager;
    std::shared_ptr<TimerCommand> _timerCommand;
};

// Now and then lets a unit wander into a free cell nearby. No board uses it at present.
class UnitsAutoFrameChangerManager final : public Object {
public:
    explicit UnitsAutoFrameChangerManager(const IFramesManager& framesManager);

    void StartAutoChangeFrameAnimation();
    void ChangeUnitFrame();
    void Dispose();

private:
    const IFramesManager& _framesManager;
    std::shared_ptr<TweenCommand> _movingSequence;
};

}  // namespace Tidewater

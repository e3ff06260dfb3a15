// Tweens and sequences, held through handles that are copied by value. tweens.h makes the tweens themselves.
//
//     Sequence()
//         .Append(Tweens::Scale(node, 1.2f, 0.1f))
//         .Append(Tweens::Scale(node, 1, 0.2f).SetEase(Ease::OutBack))
//         .OnComplete(Bind(&Lamp::Glow));
//
// A tween plays from the next tween update on, whether or not anyone keeps its handle, and reads its start value
// then. It ends with its target: also when that goes back to its pool. Every call on an empty handle, or on a tween
// that has ended, does nothing.
#pragma once

#include <memory>
#include <optional>

#include "platform/runtime/fn.h"
#include "platform/tween/ease.h"

namespace Platform {

class TweenState;

enum class LoopType { Restart, Yoyo };
enum class TweenEnd { Completed, Killed, Cleared, TargetGone };

inline constexpr int kEndlessLoops = -1;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    // Set these before the tween starts or joins a sequence. A tween's default ease is out-quad, a sequence's linear.
    TweenHandle SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    TweenHandle SetEase(Curve curve) const;
    TweenHandle SetDelay(float seconds) const;
    // Inside a sequence an endless loop plays once.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    TweenHandle IgnoreTimeScale() const;

    // Callbacks add up, and are called in the order given.
    TweenHandle OnStart(Callback callback) const;
    TweenHandle OnUpdate(Callback callback) const;
    TweenHandle OnLoopComplete(Callback callback) const;
    TweenHandle OnComplete(Callback callback) const;
    // However it ends; after OnComplete when it completes.
    TweenHandle OnKill(Callback callback) const;

    TweenHandle Play() const;
    TweenHandle Pause() const;
    // Back to the start values, playing.
    void Restart() const;
    // Jumps to the end, with every callback on the way. An endless loop ends with its present round.
    void Complete() const;
    // Ends it where it stands, or at its end.
    void Kill(bool complete = false) const;

    // Not ended; perhaps paused.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const { return End() == TweenEnd::Completed; }
    bool IsEndless() const;
    // With its delay and loops; one round of an endless loop.
    float Duration() const;
    float Elapsed() const;

    // For whoever waits on the tween. The one observer is told after the tween's own callbacks.
    std::optional<TweenEnd> End() const;
    void SetObserver(Callback onEnded) const;
    // Works on a tween that was cut short too, and calls none of its callbacks.
    void ApplyEndValues() const;
    std::string TargetName() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> _state;
};

// Tweens on one timeline. They belong to the sequence from then on, and their own handles no longer control them.
class Sequence : public TweenHandle {
public:
    // Plays to its end even if its targets die; an endless one ends with the last of them. Hold one that is yet to be
    // made as a TweenHandle.
    Sequence();
    // Ends with its owner.
    explicit Sequence(const Object& owner);

    Sequence Append(const TweenHandle& tween) const;
    // Starts together with whatever was appended last.
    Sequence Join(const TweenHandle& tween) const;
    Sequence Insert(float atSeconds, const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;
};

class Node;

namespace Tweens {

// Kills the tweens of one target, but not those inside sequences.
void Kill(const Object& target, bool complete = false);
// Clears every tween, paused ones too, without completing any.
void KillAll();
// For pools: the tweens of this tree's nodes and components end as if those had died.
void Abandon(const Node& root);
int PlayingCount();

}  // namespace Tweens
}  // namespace Platform

/*
 * Keeps the running tweens in one list and advances them in the tween phase of each frame, while
 * handles act on the same shared states. A launched tween enters the list at once; one that ends
 * or joins a sequence is swept out after the update. Configuring calls mostly need just a state,
 * but those that steer a tween or change its length also require that it has not ended and belongs
 * to no sequence. Sequences are filled through their handles and then driven from the list like
 * other tweens.
 */
#include "platform/tween/tween.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_state.h"

namespace Platform {
namespace {

using StatePtr = std::shared_ptr<TweenState>;

class TweenPlayer final : public Object {
public:
    TweenPlayer() { Runtime::OnPhase(Phase::Tweens, Bind(&TweenPlayer::Update)); }

    std::vector<StatePtr> tweens;

private:
    void Update() {
        // By index: callbacks add tweens.
        for (size_t i = 0; i < tweens.size(); ++i) {
            // Refers to the state and not to the slot in the list, so it holds when a callback's
            // new tween makes the list reallocate.
            TweenState& tween = *tweens[i];
            // A nested tween is moved by its sequence alone; moving it here too would play it
            // twice. The idle frame keeps a tween started during this phase from also advancing in
            // it.
            if (tween.end || tween.nested || tween.idleFrame == Time::Frame()) continue;
            // One that throws would throw again in every frame.
            if (!Guard([&tween] { Step(tween); })) Guard([&tween] { tween.Finish(TweenEnd::TargetGone); });
        }
        std::erase_if(tweens, [](const StatePtr& tween) {
            // A use count of 1 means that only this list holds the tween. With no handle left to
            // resume it, a paused one would stay here for good.
            const bool forgotten = tween->paused && tween.use_count() == 1;
            return tween->end || tween->nested || forgotten;
        });
    }

    static void Step(TweenState& tween) {
        // Checked before the pause, so a paused tween ends with its target as well.
        if (tween.IsTargetGone()) {
            tween.Finish(TweenEnd::TargetGone);
        } else if (!tween.paused) {
            tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
        }
    }
};

std::vector<StatePtr>& AllTweens() {
    return Runtime::Get<TweenPlayer>().tweens;
}

bool IsControllable(const StatePtr& state) {
    return state && !state->end && !state->nested;
}

// Within the tween phase the player may still reach this tween in the current pass, so the frame
// is marked as idle and play begins with the next.
void SetGoing(TweenState& state) {
    state.paused = false;
    if (Runtime::CurrentPhase() == Phase::Tweens) state.idleFrame = Time::Frame();
}

SequenceState& AsSequence(const StatePtr& state) {
    return static_cast<SequenceState&>(*state);
}

}  // namespace

TweenHandle TweenState::Launch(StatePtr state) {
    SetGoing(*state);
    AllTweens().push_back(state);
    return TweenHandle(std::move(state));
}

TweenHandle TweenHandle::SetEase(Ease ease, float overshoot) const {
    if (_state) {
        _state->ease = ease;
        _state->overshoot = overshoot;
        // A curve with keys takes precedence over the named ease, so an earlier one has to go.
        _state->curve = {};
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(Curve curve) const {
    if (_state) _state->curve = std::move(curve);
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (IsControllable(_state)) _state->delay = std::max(0.f, seconds);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (IsControllable(_state)) {
        // Zero loops count as one; a negative number is endless.
        _state->loops = loops == 0 ? 1 : loops;
        _state->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::IgnoreTimeScale() const {
    if (_state) _state->unscaled = true;
    return *this;
}

TweenHandle TweenHandle::OnStart(Callback callback) const {
    if (_state) _state->onStart.push_back(std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnUpdate(Callback callback) const {
    if (_state) _state->onUpdate.push_back(std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnLoopComplete(Callback callback) const {
    if (_state) _state->onLoopComplete.push_back(std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnComplete(Callback callback) const {
    if (_state) _state->onComplete.push_back(std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnKill(Callback callback) const {
    if (_state) _state->onKill.push_back(std::move(callback));
    return *this;
}

TweenHandle TweenHandle::Play() const {
    // Only for a paused tween: marking a running one as just started could cost it a frame.
    if (IsControllable(_state) && _state->paused) SetGoing(*_state);
    return *this;
}

TweenHandle TweenHandle::Pause() const {
    if (IsControllable(_state)) _state->paused = true;
    return *this;
}

void TweenHandle::Restart() const {
    if (!IsControllable(_state)) return;
    _state->Restart();
    SetGoing(*_state);
}

void TweenHandle::Complete() const {
    if (!IsControllable(_state)) return;
    TweenState& state = *_state;  // The player keeps it; a callback may overwrite this handle.
    // With the target gone there is nothing to write the end values to, so the tween ends without
    // completing.
    if (state.IsTargetGone()) return state.Finish(TweenEnd::TargetGone);
    state.JumpToEnd(true);
    // Does nothing if a callback during the jump has already ended the tween.
    state.Finish(TweenEnd::Completed);
}

void TweenHandle::Kill(bool complete) const {
    if (complete) return Complete();
    if (IsControllable(_state)) _state->Finish(_state->IsTargetGone() ? TweenEnd::TargetGone : TweenEnd::Killed);
}

bool TweenHandle::IsActive() const {
    return _state && !_state->end && !_state->IsTargetGone();
}

bool TweenHandle::IsPlaying() const {
    return IsActive() && !_state->paused;
}

bool TweenHandle::IsEndless() const {
    return _state && _state->loops < 0;
}

float TweenHandle::Duration() const {
    return _state ? _state->Length() : 0;
}

float TweenHandle::Elapsed() const {
    return _state ? _state->elapsed : 0;
}

std::optional<TweenEnd> TweenHandle::End() const {
    // An empty handle reports an end at once, so nobody waits on it forever.
    return _state ? _state->end : TweenEnd::TargetGone;
}

void TweenHandle::SetObserver(Callback onEnded) const {
    if (_state) _state->observer = std::move(onEnded);
}

void TweenHandle::ApplyEndValues() const {
    // The copy keeps the state alive during the jump, even if this handle is overwritten
    // meanwhile.
    if (const StatePtr state = _state) state->JumpToEnd(false);
}

std::string TweenHandle::TargetName() const {
    return _state && _state->targetType ? TypeName(*_state->targetType) : "";
}

// Launched while still empty, and filled by the calls that follow. Insertions are ignored once the
// sequence has started, so it must be filled before its first update.
Sequence::Sequence() : TweenHandle(TweenState::Launch(std::make_shared<SequenceState>())) {}

Sequence::Sequence(const Object& owner) : Sequence() {
    _state->SetTarget(owner);
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    // Moves the append point to the present end, where Join then places the tween. After appending
    // 0.1 s and then 0.2 s, the second starts at 0.1, a tween joined next also starts at 0.1, and
    // the duration is 0.3.
    AsSequence(_state).lastAppendTime = _state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    AsSequence(_state).Insert(AsSequence(_state).lastAppendTime, tween._state, {});
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const TweenHandle& tween) const {
    AsSequence(_state).Insert(std::max(0.f, atSeconds), tween._state, {});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The append point is the start of the interval, so a tween joined next plays during the gap
    // and not after it.
    AsSequence(_state).lastAppendTime = _state->duration;
    _state->duration += std::max(0.f, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    AsSequence(_state).Shift(std::max(0.f, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // The callback takes no time, so a tween joined after it starts at the same moment.
    AsSequence(_state).lastAppendTime = _state->duration;
    AsSequence(_state).Insert(_state->duration, nullptr, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    AsSequence(_state).Insert(std::max(0.f, atSeconds), nullptr, std::move(callback));
    return *this;
}

void Tweens::Kill(const Object& target, bool complete) {
    // Works on a copy, because callbacks may launch tweens and so change the list.
    for (const StatePtr& state : std::vector(AllTweens())) {
        // The address alone is not enough: a new object may sit where a dead target was.
        if (state->target == &target && state->targetLife.IsAlive()) TweenHandle(state).Kill(complete);
    }
}

void Tweens::KillAll() {
    // Tweens that the callbacks start are not among these, and play on.
    for (const StatePtr& state : std::vector(AllTweens())) {
        // Guarded one by one, so that a callback that throws does not keep the remaining tweens
        // from being cleared.
        if (!state->nested) Guard([&state] { state->Finish(TweenEnd::Cleared); });
    }
}

void Tweens::Abandon(const Node& root) {
    // Only marks targets as gone and calls no callbacks, so the list can be walked directly. The
    // tweens themselves finish in a later update.
    for (const StatePtr& state : AllTweens()) state->Abandon(root);
}

int Tweens::PlayingCount() {
    // A sequence counts as one, whatever it contains.
    return std::ranges::count_if(AllTweens(),
                                 [](const StatePtr& state) { return IsControllable(state) && !state->paused; });
}

}  // namespace Platform

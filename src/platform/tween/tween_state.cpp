/*
 * Moves tweens and sequences to a point in their time. Advancing adds the step to the elapsed time
 * and seeks there; seeking starts the tween if needed, plays out the rounds in between, and shows
 * the eased progress of the present one. For a sequence, showing means moving its own clock and
 * seeking the items it passes, with the same pass handed down. That pass says whether callbacks
 * run, and it is asked after them whether the move was interrupted, in which case the rest is
 * dropped.
 */
#include "platform/tween/tween_state.h"

#include "platform/scene/component.h"

namespace Platform {
namespace {

// Durations are floats added up in doubles.
constexpr double kTolerance = 1e-6;

void CallEach(const std::vector<Callback>& callbacks) {
    if (callbacks.empty()) return;
    // Iterates over a copy, since a callback may add another to the same list.
    for (const Callback& callback : std::vector(callbacks)) callback();
}

}  // namespace

void TweenState::SetTarget(const Object& object) {
    target = &object;
    // Kept apart from the pointer so that the type can still be named after the target has died.
    targetType = &typeid(object);
    targetLife = object.Life();
}

void TweenState::Abandon(const Node& root) {
    // Comes before the casts, which must not touch a dead object.
    if (!targetLife.IsAlive()) return;
    const auto* component = dynamic_cast<const Component*>(target);
    const Node* node = component ? &component->GetNode() : dynamic_cast<const Node*>(target);
    if (node && node->IsInside(root)) targetLife = {};
}

void TweenState::Advance(double seconds) {
    const Pass pass{*this, true};
    Seek(elapsed + seconds, pass);
    if (atEnd && !pass.IsInterrupted()) Finish(TweenEnd::Completed);
}

void TweenState::Seek(double time, const Pass& pass) {
    elapsed = time;
    // During the delay only the elapsed time is noted, so start values are read when the move
    // really begins.
    if (IsTargetGone() || (!started && time < delay - kTolerance)) return;
    // Whether the move goes on afterwards.
    const auto notify = [&pass](const std::vector<Callback>& callbacks) {
        if (pass.callbacks) CallEach(callbacks);
        return !pass.IsInterrupted();
    };
    // Set before the callbacks run, so a seek from inside one does not start the tween again. A
    // start callback may also destroy the target, hence the check before Begin.
    if (!std::exchange(started, true)) {
        notify(onStart);
        if (pass.IsInterrupted() || IsTargetGone()) return;
        Begin();
    }

    const bool reachesEnd = loops >= 0 && time >= Length() - kTolerance;
    const double rounds = reachesEnd ? loops : duration > 0 ? std::max(0.0, time - delay) / duration : 0;
    // With a delay of 0.5 and a duration of 2, an endless tween at 5.5 s has done 2.5 rounds:
    // round 2, half way. At the end the last round is kept, so the progress shown is 1 and not 0
    // of a round that does not exist.
    const int64_t round = reachesEnd ? loops - 1 : static_cast<int64_t>(rounds);
    // However long the step, an endless loop plays two rounds of it at most.
    if (round < _round) _round = round;
    // Skips an even number of rounds, so a yoyo keeps its direction. From round 0 to 7 it skips 6
    // and plays one; from 0 to 6 it skips 4 and plays two.
    if (loops < 0 && round - _round > 2) _round += (round - _round - 1) / 2 * 2;
    while (_round < round) {
        ShowRound(1, pass);
        if (pass.IsInterrupted() || !notify(onLoopComplete)) return;
        ++_round;
        if (loopType == LoopType::Restart) ShowStart();
    }
    ShowRound(rounds - round, pass);
    if (pass.IsInterrupted() || !notify(onUpdate)) return;

    const bool wasAtEnd = std::exchange(atEnd, reachesEnd);
    // The last round is reported once, on arrival. A nested tween is never finished by the player,
    // so its completion is told here.
    if (reachesEnd && !wasAtEnd && notify(onLoopComplete) && nested) notify(onComplete);
}

void TweenState::JumpToEnd(bool callbacks) {
    // Makes an endless tween finite: in round 3 it gets 4 loops, and its length ends with the
    // present round.
    if (loops < 0) loops = static_cast<int>(_round + 1);
    Seek(Length(), {*this, callbacks});
}

void TweenState::Rewind() {
    elapsed = 0;
    _round = 0;
    atEnd = false;
    if (started && !IsTargetGone()) ShowStart();
}

void TweenState::Restart() {
    ++_restarts;
    Rewind();
}

void TweenState::Finish(TweenEnd reason) {
    // The reason is stored before any callback runs, so a kill from inside one returns here and
    // nothing is told twice.
    if (end) return;
    end = reason;
    if (reason == TweenEnd::Completed) CallEach(onComplete);
    CallEach(onKill);
    observer();
}

float TweenState::Eased(double progress) const {
    const auto t = static_cast<float>(progress);
    // The curve's last key marks the end of a round: with that key at time 2, progress 0.5 reads
    // the curve at 1.
    return curve.keys.empty() ? Evaluate(ease, t, overshoot) : curve.Evaluate(t * curve.keys.back().time);
}

void TweenState::ShowRound(double progress, const Pass& pass) {
    // Progress is turned round before easing, so odd rounds retrace the same values backwards.
    const bool backwards = loopType == LoopType::Yoyo && _round % 2 == 1;
    Show(Eased(backwards ? 1 - progress : progress), pass);
}

void SequenceState::Insert(double at, std::shared_ptr<TweenState> tween, Callback callback) {
    if (end || started) return;
    if (tween) {
        if (tween->end || tween->nested) return;
        tween->nested = true;
        // An endless tween would have no finite length to place on the timeline.
        if (tween->loops < 0) tween->loops = 1;
    }
    duration = std::max(duration, at + (tween ? tween->Length() : 0));
    // Items stay sorted by time, and one at the same time goes after those already there, so they
    // run in the order added.
    const auto place = std::ranges::upper_bound(_items, at + kTolerance, {}, &Item::at);
    _items.insert(place, {at, std::move(tween), std::move(callback)});
}

void SequenceState::Shift(double seconds) {
    for (Item& item : _items) item.at += seconds;
    duration += seconds;
    lastAppendTime += seconds;
}

// A sequence with an owner follows that owner. Without one, a finite sequence is never gone, while
// an endless one is gone when no tween in it has a living target, or, if it holds no tweens, when
// it has no callback.
bool SequenceState::IsTargetGone() const {
    if (target) return TweenState::IsTargetGone();
    if (loops >= 0) return false;
    const bool hasTweens = std::ranges::any_of(_items, [](const Item& item) { return item.tween != nullptr; });
    return std::ranges::none_of(_items, [hasTweens](const Item& item) {
        return hasTweens ? item.tween && !item.tween->IsTargetGone() : static_cast<bool>(item.callback);
    });
}

void SequenceState::Abandon(const Node& root) {
    TweenState::Abandon(root);
    for (const Item& item : _items) {
        if (item.tween) item.tween->Abandon(root);
    }
}

void SequenceState::Show(float easedProgress, const Pass& pass) {
    // Clamped because an ease may overshoot, and the timeline has nothing beyond its ends.
    const double before = std::exchange(_time, Clamp01(easedProgress) * duration);
    if (_time < before) {
        MoveBack(pass);
    } else {
        MoveForward(pass);
    }
}

void SequenceState::ShowStart() {
    _time = 0;
    // Backwards, so that where several tweens move the same value, the earliest one's start value
    // is written last and stays.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        item->called = false;
        if (item->tween) item->tween->Rewind();
    }
}

void SequenceState::MoveForward(const Pass& pass) {
    for (Item& item : _items) {
        // The items are sorted, so the first one still to come ends the walk.
        if (item.at > _time + kTolerance || pass.IsInterrupted()) return;
        if (item.tween) {
            if (!item.tween->atEnd) item.tween->Seek(std::max(0.0, _time - item.at), pass);
        } else if (!std::exchange(item.called, true) && pass.callbacks) {
            item.callback();
        }
    }
}

void SequenceState::MoveBack(const Pass& pass) {
    for (auto item = _items.rbegin(); item != _items.rend() && !pass.IsInterrupted(); ++item) {
        const double time = _time - item->at;
        if (!item->tween) {
            // Moving back past a callback arms it again for the next forward move.
            item->called = item->called && time > 0;
        } else if (time <= 0) {
            // A tween that has not moved is left alone, so it does not write its start value over
            // one set by an earlier item.
            if (item->tween->elapsed > 0 || item->tween->atEnd) item->tween->Rewind();
        } else if (time < item->tween->Length()) {
            item->tween->Seek(time, pass);
        }
    }
}

}  // namespace Platform

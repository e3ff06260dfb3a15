// What a handle points to. Private to this folder.
#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "platform/tween/tween.h"

namespace Platform {

class TweenState {
public:
    // One move of the playhead, through a tween and everything inside it.
    struct Pass {
        const TweenState& root;
        bool callbacks;

        // A callback may end or restart the tween that is being moved.
        bool IsInterrupted() const { return callbacks && (root.end || root._restarts != restarts); }
        int restarts = root._restarts;
    };

    virtual ~TweenState() = default;
    // Hands a new tween to the player.
    static TweenHandle Launch(std::shared_ptr<TweenState> state);

    void SetTarget(const Object& object);
    virtual bool IsTargetGone() const { return target && !targetLife.IsAlive(); }
    virtual void Abandon(const Node& root);

    double Length() const { return delay + duration * (loops < 0 ? 1 : loops); }
    void Advance(double seconds);
    void Seek(double time, const Pass& pass);
    void JumpToEnd(bool callbacks);
    void Rewind();
    void Restart();
    void Finish(TweenEnd reason);

    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    Curve curve;

    const Object* target = nullptr;
    const std::type_info* targetType = nullptr;
    Token targetLife;

    bool paused = false;
    bool nested = false;
    bool unscaled = false;
    bool started = false;
    bool atEnd = false;
    // A tween set going during the tween update waits for the next one.
    int64_t idleFrame = -1;
    std::optional<TweenEnd> end;

    std::vector<Callback> onStart, onUpdate, onLoopComplete, onComplete, onKill;
    Callback observer;

protected:
    virtual void Begin() {}
    virtual void Show(float easedProgress, const Pass& pass) = 0;
    virtual void ShowStart() { Show(Eased(0), {*this, false}); }

private:
    float Eased(double progress) const;
    void ShowRound(double progress, const Pass& pass);

    int64_t _round = 0;
    int _restarts = 0;
};

class SequenceState final : public TweenState {
public:
    SequenceState() { ease = Ease::Linear; }

    void Insert(double at, std::shared_ptr<TweenState> tween, Callback callback);
    void Shift(double seconds);
    bool IsTargetGone() const override;
    void Abandon(const Node& root) override;

    double lastAppendTime = 0;

private:
    // A tween or a callback.
    struct Item {
        double at;
        std::shared_ptr<TweenState> tween;
        Callback callback;
        bool called = false;
    };

    void Show(float easedProgress, const Pass& pass) override;
    void ShowStart() override;
    void MoveForward(const Pass& pass);
    void MoveBack(const Pass& pass);

    std::vector<Item> _items;
    double _time = 0;
};

}  // namespace Platform

// Plays keyframed clips over its node's descendants. A trigger starts the clip of its name (docs/figures.md):
//
//     "Animator": {"play": "Idle", "clips": {
//         "Show": {"duration": 0.4, "ease": "back", "next": "Idle", "events": {"0.4": "Shown"},
//                  "tracks": {"Panel": {"scale": [0, 1]}, "Ok": {"interactable": {"0": false, "0.4": true}}}},
//         "Idle": {"duration": 2, "loop": true, "tracks": {"Star": {"rotate": [-5, 5, -5]}}}}}
//
// Positions and rotations add to what the template gives a node, and scales multiply it. A clip leaves its nodes as
// it ends, also when it is cut short; a looping one leaves them as it began.
#pragma once

#include "platform/runtime/signal.h"
#include "platform/scene/component.h"

namespace Platform {

class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    bool HasTrigger(std::string_view name) const;
    // Starts the clip from its beginning; on an inactive node it then waits. An unknown name is logged as an error.
    void SetTrigger(std::string_view name);
    void Stop();

    // Empty when none is playing.
    const std::string& CurrentClip() const;
    // In seconds; 0 for a clip it does not have.
    float Duration(std::string_view clip) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Raised with the name of each of a clip's "events" as its time comes.
    const ISignal<const std::string&>& OnEvent() const { return _onEvent; }
    // Raised with the clip's name when one that does not loop has played to its end.
    const ISignal<const std::string&>& OnComplete() const { return _onComplete; }

private:
    struct Target;
    struct Clip;

    void Load(const Json& properties) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    const Clip* FindClip(std::string_view name) const;
    void Begin(const Clip& clip);
    bool RaiseDueEvents();
    void Apply(const Clip& clip, float progress);

    std::vector<Target> _targets;
    std::vector<Clip> _clips;
    std::vector<std::string> _spriteNames;
    std::string _clipOnEnable;
    float _speed = 1;

    const Clip* _current = nullptr;
    float _seconds = 0;
    size_t _eventsRaised = 0;
    int _run = 0;  // Counts starts and stops, so that an update notices when a listener has made one.
    bool _triggeredWhileOff = false;

    Signal<const std::string&> _onEvent;
    Signal<const std::string&> _onComplete;
};

}  // namespace Platform

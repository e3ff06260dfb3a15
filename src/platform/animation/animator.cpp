/*
 * Plays named clips of keyframed tracks, one clip at a time, on nodes found by path. Load reads
 * the clips and gathers the paths, Awake binds each path to its node and notes how that node was
 * placed, and Update advances the time, applies the values, raises events and moves on to the next
 * clip. Movement, rotation and scale are applied to the noted placement, so repeated playing does
 * not add up. Listeners may start or stop clips from inside a callback; _run lets the update
 * notice that.
 */
#include "platform/animation/animator.h"

#include "platform/animation/keyframes.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/scene/properties.h"
#include "platform/widgets/control.h"

namespace Platform {
namespace {

// A lone picture fades by itself; anything more fades as a group.
void SetAlpha(Node& node, float alpha) {
    // A group already on the node is used even for a lone picture, so once a group has been added
    // it goes on carrying the alpha.
    auto* group = node.GetComponent<CanvasGroup>();
    auto* drawable = node.GetComponent<Drawable>();
    if (!group && drawable && node.Children().empty()) return drawable->SetAlpha(alpha);
    (group ? *group : node.AddComponent<CanvasGroup>()).SetAlpha(alpha);
}

void SetSprite(Node& node, const std::string& name) {
    if (auto* image = node.GetComponent<Image>()) return image->SetSprite(Sprite::Named(name));
    node.Require<SpriteRenderer>().SetSprite(Sprite::Named(name));
}

}  // namespace

// A node that some clip moves, and how the template placed it.
struct Animator::Target {
    std::string path;
    Ref<Node> node;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};

    // The placement noted here is the base for every later value, so it must be taken before a
    // clip has moved the node.
    void Bind(Node& target) {
        node = target;
        position = Position();
        rotation = target.LocalRotation();
        scale = target.LocalScale();
    }

    Vec2 Position() const { return node->HasBox() ? node->AnchoredPosition() : Vec2(node->LocalPosition()); }

    void MoveTo(Vec2 point) const {
        if (node->HasBox()) return node->SetAnchoredPosition(point);
        node->SetLocalPosition(point);
    }

    // Positions and rotation are offsets and scales are factors: with a base x of 100 a key of 20
    // gives 120, and with a base scale of 2 a key of 0.5 gives 1. X and Y each keep the other axis
    // as it currently is, so separate tracks can drive them together. A target not yet bound to a
    // node is passed over.
    void Set(Channel channel, float value, const std::vector<std::string>& spriteNames) const {
        if (!node) return;
        switch (channel) {
            case Channel::X: return MoveTo({position.x + value, Position().y});
            case Channel::Y: return MoveTo({Position().x, position.y + value});
            case Channel::Rotate: return node->SetLocalRotation(rotation + value);
            case Channel::Scale: return node->SetLocalScale(scale * value);
            case Channel::ScaleX: return node->SetLocalScale({scale.x * value, node->LocalScale().y});
            case Channel::ScaleY: return node->SetLocalScale({node->LocalScale().x, scale.y * value});
            case Channel::Alpha: return SetAlpha(*node, Clamp01(value));
            // The value is an index into the names collected in Load, cut to a whole number.
            case Channel::Sprite: return SetSprite(*node, spriteNames[static_cast<size_t>(value)]);
            case Channel::Active: return node->SetActive(value != 0);
            case Channel::Interactable: return node->Require<Control>().SetInteractable(value != 0);
        }
    }
};

struct Animator::Clip {
    struct Track {
        size_t target;
        Channel channel;
        Keyframes keys;
    };
    struct Event {
        float seconds;
        std::string name;
    };

    std::string name;
    float duration = 0;
    bool loop = false;
    // Used only when a clip that does not loop has run out; empty when nothing follows.
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

REGISTER_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Load(const Json& properties) {
    ReadProperty(properties, "play", _clipOnEnable);
    ReadProperty(properties, "speed", _speed);
    const auto members = [](const Json& owner, std::string_view key) -> const std::vector<Json::Member>& {
        // Static because the lambda returns a reference into it when the key is absent; a missing
        // section then reads as an empty one.
        static const Json kNothing;
        return (owner.Find(key) ? owner.At(key) : kNothing).Members();
    };
    // Shared by all clips, so tracks that name the same path get one target and one noted
    // placement.
    std::vector<std::string> paths;
    for (const auto& [name, json] : members(properties, "clips")) {
        Clip& clip = _clips.emplace_back();
        clip.name = name;
        ReadProperty(json, "duration", clip.duration);
        ReadProperty(json, "loop", clip.loop);
        ReadProperty(json, "next", clip.next);
        for (const auto& [path, channels] : members(json, "tracks")) {
            const size_t target = Intern(paths, path);
            for (const auto& [channelName, keys] : channels.Members()) {
                const Channel channel = ParseChannel(channelName);
                clip.tracks.push_back(
                    {target, channel, Keyframes(channel, keys, clip.duration, Keyframes::ShapeOf(json), _spriteNames)});
            }
        }
        for (const auto& [seconds, event] : members(json, "events")) {
            // An event written at 2.5 in a clip of 2 is moved to 2; otherwise the clip would
            // usually end before reaching it.
            clip.events.push_back({std::min(Json(seconds).AsFloat(), clip.duration), event.AsString()});
        }
        // RaiseDueEvents walks the list with a single counter and stops at the first event not yet
        // due, so times must ascend. Events at equal times keep the order they were read in.
        std::ranges::stable_sort(clip.events, {}, &Clip::Event::seconds);
    }
    for (const std::string& path : paths) _targets.emplace_back().path = path;

    // Run only after all clips are read, since a clip may name a later one as its next. OnEnable
    // and Update rely on this check when they use FindClip's result without testing it.
    const auto check = [this](const std::string& name) {
        if (!name.empty() && !HasTrigger(name)) throw JsonError("The animator has no clip \"" + name + "\"");
    };
    check(_clipOnEnable);
    for (const Clip& clip : _clips) check(clip.next);
}

void Animator::Awake() {
    for (Target& target : _targets) target.Bind(Require(target.path));
}

// A clip triggered while the animator was off takes precedence over the one set to play on
// enabling. The flag is cleared here, so that holds for one enabling only.
void Animator::OnEnable() {
    if (!std::exchange(_triggeredWhileOff, false) && !_clipOnEnable.empty()) Begin(*FindClip(_clipOnEnable));
}

const Animator::Clip* Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &Clip::name);
    return found == _clips.end() ? nullptr : &*found;
}

bool Animator::HasTrigger(std::string_view name) const {
    return FindClip(name) != nullptr;
}

float Animator::Duration(std::string_view clip) const {
    return HasTrigger(clip) ? FindClip(clip)->duration : 0;
}

const std::string& Animator::CurrentClip() const {
    static const std::string kNone;
    return _current ? _current->name : kNone;
}

// An unknown name is logged and the running clip goes on. While the animator is off, the clip
// still begins and shows its first pose, and the flag keeps OnEnable from replacing it.
void Animator::SetTrigger(std::string_view name) {
    const Clip* clip = FindClip(name);
    if (!clip) return Log::Error(GetNode().Path() + " has no trigger \"" + std::string(name) + "\"");
    _triggeredWhileOff = !IsActiveAndEnabled();
    Begin(*clip);
}

// Settles the clip instead of freezing it: a looping one returns to its start, any other jumps to
// its end. The completion listeners are not called.
void Animator::Stop() {
    ++_run;
    if (const Clip* clip = std::exchange(_current, nullptr)) Apply(*clip, clip->loop ? 0 : 1);
}

void Animator::Begin(const Clip& clip) {
    // Another clip is settled first, so nodes that the new one does not move are not left halfway.
    // Restarting the same clip skips this, as its first pose is applied below anyway.
    if (_current != &clip) Stop();
    ++_run;
    _current = &clip;
    _seconds = 0;
    _eventsRaised = 0;
    Apply(clip, 0);
}

void Animator::Update() {
    if (!_current) return;
    const Clip& clip = *_current;
    _seconds += Time::Delta() * _speed;
    // A clip without duration goes straight to its last pose. The pose is applied before the
    // events, so listeners see the nodes in their new places.
    Apply(clip, clip.duration > 0 ? Clamp01(_seconds / clip.duration) : 1);
    if (!RaiseDueEvents() || _seconds < clip.duration) return;

    _eventsRaised = 0;
    if (clip.loop) {
        // Keeps the overshoot: with a duration of 2, a time of 2.3 becomes 0.3. The event counter
        // is back at 0, so events within that 0.3 are raised in the next update.
        _seconds = clip.duration > 0 ? std::fmod(_seconds, clip.duration) : 0;
        return;
    }
    // Cleared first, so that Begin does not settle the finished clip again. The next clip starts
    // before the listeners hear of the completion: CurrentClip already names it, and a trigger set
    // by a listener replaces it.
    _current = nullptr;
    if (!clip.next.empty()) Begin(*FindClip(clip.next));
    _onComplete.Invoke(clip.name);
}

// False when a listener has stopped the clip or started one.
bool Animator::RaiseDueEvents() {
    // Comparing runs rather than clips also catches a listener that restarts the same clip, which
    // leaves _current unchanged.
    const int run = _run;
    while (_current && _eventsRaised < _current->events.size() && _current->events[_eventsRaised].seconds <= _seconds) {
        // The counter moves on before the listener is called, so a Begin inside the listener can
        // reset it to 0 and have that stand.
        _onEvent.Invoke(_current->events[_eventsRaised++].name);
        if (_run != run) return false;
    }
    return true;
}

void Animator::Apply(const Clip& clip, float progress) {
    for (const Clip::Track& track : clip.tracks) {
        _targets[track.target].Set(track.channel, track.keys.At(progress), _spriteNames);
    }
}

}  // namespace Platform

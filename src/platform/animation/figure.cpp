/*
 * Plays clips on a figure whose parts, skins and clips live in a FigureData, which this component
 * points to and does not own. Play and Queue turn names into entries, Begin makes one current, and
 * Update moves its clock on and decides what follows at its end. Poses are not stored: painting,
 * bounds and bone lookups have Pose sample the current clip, mix in the one being left and join
 * the parts. A skin or clip has to be set after the figure, since SetFigure resets both.
 */
#include "platform/animation/figure.h"

#include "platform/animation/figure_data.h"
#include "platform/render/canvas.h"
#include "platform/render/painter.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/scene/properties.h"

namespace Platform {
namespace {

constexpr float kBlendSeconds = 0.15f;
const std::string kNoName;

}  // namespace

REGISTER_COMPONENT(Figure);

bool Figure::Exists(std::string_view name) {
    return FigureData::Exists(name);
}

std::vector<std::string> Figure::Names(std::string_view prefix) {
    return FigureData::Names(prefix);
}

void Figure::Load(const Json& properties) {
    Drawable::Load(properties);
    ReadProperty(properties, "speed", _speed);
    // The figure goes first, because SetFigure clears the skin and the clips that the next lines
    // choose.
    SetFigure(PropertyOr(properties, "figure", kNoName));
    SetSkin(PropertyOr(properties, "skin", kNoName));
    const std::string clip = PropertyOr(properties, "clip", kNoName);
    if (!clip.empty()) Play(clip, PropertyOr(properties, "loop", true));
}

void Figure::SetFigure(std::string_view name) {
    if (!name.empty() && !Exists(name)) return Log::Error("There is no figure \"" + std::string(name) + "\"");
    _data = name.empty() ? nullptr : &FigureData::Named(name);
    _skin = 0;
    // The current, queued and previous clips point into the figure just left, so none of them may
    // be sampled against the new one.
    Stop();
}

const std::string& Figure::FigureName() const {
    return _data ? _data->Name() : kNoName;
}

bool Figure::HasSkin(std::string_view name) const {
    return _data && _data->FindSkin(name);
}

void Figure::SetSkin(std::string_view name) {
    if (name.empty()) {
        _skin = 0;
    } else if (HasSkin(name)) {
        _skin = *_data->FindSkin(name);
    } else {
        Log::Error("Figure \"" + FigureName() + "\" has no skin \"" + std::string(name) + "\"");
    }
}

const std::string& Figure::Skin() const {
    return _data ? _data->Skins()[_skin].name : kNoName;
}

bool Figure::HasClip(std::string_view name) const {
    return _data && _data->FindClip(name);
}

std::vector<std::string> Figure::ClipNames() const {
    std::vector<std::string> names;
    if (!_data) return names;
    for (const FigureClip& clip : _data->Clips()) names.push_back(clip.name);
    return names;
}

float Figure::Duration(std::string_view clip) const {
    return HasClip(clip) ? _data->FindClip(clip)->duration : 0;
}

Figure::Entry Figure::MakeEntry(std::string_view clip, bool loop, Callback onComplete) const {
    if (HasClip(clip)) return {_data->FindClip(clip), loop, std::move(onComplete)};
    Log::Error("Figure \"" + FigureName() + "\" has no clip \"" + std::string(clip) + "\"");
    return {};
}

void Figure::Play(std::string_view clip, bool loop, Callback onComplete) {
    Entry entry = MakeEntry(clip, loop, std::move(onComplete));
    // Checked before the queue is cleared, so that an unknown name leaves what is playing and
    // waiting as it was.
    if (!entry.clip) return;
    _queue.clear();
    Begin(std::move(entry));
}

void Figure::Queue(std::string_view clip, bool loop, Callback onComplete) {
    Entry entry = MakeEntry(clip, loop, std::move(onComplete));
    if (!entry.clip) return;
    if (IsPlaying()) {
        _queue.push_back(std::move(entry));
    } else {
        Begin(std::move(entry));
    }
}

void Figure::Stop() {
    _queue.clear();
    _current = {};
    _previous = nullptr;
    _blendLeft = 0;
}

// Sets the outgoing clip aside at the second it had reached, for Pose to blend out of. With no
// current clip, as after Stop, there is nothing to blend from and the new one shows at once.
void Figure::Begin(Entry entry) {
    // A clip replaced before it has moved was never seen, so whatever blend led into it goes on.
    if (_current.clip && _seconds > 0) {
        _previous = _current.clip;
        _previousSeconds = _seconds;
        _blendLeft = kBlendSeconds;
    }
    _current = std::move(entry);
    _seconds = 0;
    _finished = false;
}

const std::string& Figure::CurrentClip() const {
    return _current.clip ? _current.clip->name : kNoName;
}

bool Figure::IsPlaying() const {
    return _current.clip && !_finished;
}

void Figure::Update() {
    const float step = Time::Delta() * _speed;
    // Counts down before the check below, so a blend still runs out when its clip has finished
    // first. The step includes the speed: at speed 2 the 0.15 s blend takes 0.075 s.
    _blendLeft = std::max(0.f, _blendLeft - step);
    if (!IsPlaying()) return;
    _seconds += step;
    const FigureClip& clip = *_current.clip;
    if (_seconds < clip.duration) return;

    // The state is settled first, because the listeners may start other clips.
    const float overrun = _seconds - clip.duration;
    // Taken out before Begin can overwrite _current, and so that later rounds of a loop do not run
    // it again.
    const Callback onComplete = std::exchange(_current.onComplete, {});
    _seconds = clip.duration;
    if (!_queue.empty()) {
        Begin(std::move(_queue.front()));
        _queue.pop_front();
        // Begin has set the clock to 0, and the time past the end belongs to the next clip: a 1 s
        // clip at 0.9 s, moved by 0.3 s, starts it at 0.2 s.
        _seconds = overrun;
    } else if (_current.loop) {
        // A long step can skip whole rounds: 5 s from the start of a 2 s clip is an overrun of 3
        // and a clock of 1, with one completion raised. A zero duration would make fmod return
        // NaN.
        _seconds = clip.duration > 0 ? std::fmod(overrun, clip.duration) : 0;
    } else {
        _finished = true;
    }
    onComplete();
    _onComplete.Invoke(clip.name);
}

std::vector<PartPose> Figure::Pose(float unitsPerPixel) const {
    std::vector<PartPose> pose = _data->Sample(_current.clip, _seconds);
    if (_blendLeft > 0) {
        const std::vector<PartPose> previous = _data->Sample(_previous, _previousSeconds);
        // The old pose's share starts at 0.15 / 0.15 = 1 and is one half with 0.075 s left. Parts
        // are mixed before Assemble joins them, so limbs turn about their joints during a blend.
        for (size_t i = 0; i < pose.size(); ++i) pose[i].BlendTowards(previous[i], _blendLeft / kBlendSeconds);
    }
    _data->Assemble(pose, unitsPerPixel);
    return pose;
}

float Figure::UnitsPerPixel() const {
    return GetNode().GetComponentInParent<Canvas>() ? 1 : 1 / kPixelsPerUnit;
}

bool Figure::HasBone(std::string_view name) const {
    return _data && _data->FindPart(name);
}

Vec2 Figure::BonePosition(std::string_view name) const {
    if (!HasBone(name)) {
        throw std::invalid_argument("Figure \"" + FigureName() + "\" has no bone \"" + std::string(name) + "\"");
    }
    return GetNode().TransformPoint(Pose(UnitsPerPixel())[*_data->FindPart(name)].toFigure.origin);
}

void Figure::Paint(Painter& painter) {
    if (!_data || Alpha() <= 0) return;
    const std::vector<PartPose> pose = Pose(painter.UnitsPerPixel());
    for (int index : _data->DrawOrder()) {
        const PartPose& part = pose[index];
        const FigurePicture& picture = _data->Picture(_skin, part.sprite);
        if (!picture.sprite || part.alpha <= 0) continue;
        painter.Draw(picture.sprite, picture.rect, part.toFigure, GetColor().WithAlpha(Alpha() * part.alpha));
    }
}

Rect Figure::LocalBounds() const {
    if (!_data) return {};
    const std::vector<PartPose> pose = Pose(UnitsPerPixel());
    // Starts as none and not as an empty rectangle at the origin, which would stretch the bounds
    // to the node.
    std::optional<Rect> bounds;
    // Of what is drawn: a part faded out, as a prop put away by a clip, takes no room.
    for (int index : _data->DrawOrder()) {
        const FigurePicture& picture = _data->Picture(_skin, pose[index].sprite);
        if (!picture.sprite || pose[index].alpha <= 0) continue;
        const Rect rect = pose[index].toFigure.Apply(picture.rect);
        bounds = bounds ? Rect{glm::min(bounds->min, rect.min), glm::max(bounds->max, rect.max)} : rect;
    }
    return bounds.value_or(Rect{});
}

std::optional<Rect> Figure::WorldBoundsOfPicture(std::string_view spriteName) const {
    if (!_data) return std::nullopt;
    const std::vector<PartPose> pose = Pose(UnitsPerPixel());
    std::optional<Rect> bounds;
    for (int index : _data->DrawOrder()) {
        const FigurePicture& picture = _data->Picture(_skin, pose[index].sprite);
        // Compares the name of the sprite found under the current skin, which may differ from the
        // one the part asks for.
        if (!picture.sprite || pose[index].alpha <= 0 || picture.sprite.Name() != spriteName) continue;
        const Rect rect = GetNode().LocalToWorld().Apply(pose[index].toFigure.Apply(picture.rect));
        bounds = bounds ? Rect{glm::min(bounds->min, rect.min), glm::max(bounds->max, rect.max)} : rect;
    }
    return bounds;
}

}  // namespace Platform

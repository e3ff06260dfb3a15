// A cut-out figure from assets/figures/ (docs/figures.md), in the world or on a canvas, with its origin on the node.
//
//     "Figure": {"figure": "Characters/Zezez/Front", "skin": "Skin_0", "clip": "idle_01", "loop": true, "speed": 1}
//
// Its tint is the drawable's colour. A frame only moves its clock on: it is posed when it is drawn, or asked for a
// bone. The clock stands while the node is inactive. An unknown figure, skin or clip is logged and changes nothing.
#pragma once

#include <deque>
#include <optional>

#include "platform/render/drawable.h"
#include "platform/runtime/signal.h"

namespace Platform {

class FigureData;
struct FigureClip;
struct PartPose;

class Figure final : public Drawable {
public:
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names(std::string_view prefix = {});

    // Starts afresh, even when it is the same figure: no skin, no clips, the set-up pose. The empty name shows nothing.
    void SetFigure(std::string_view name);
    const std::string& FigureName() const;

    bool HasSkin(std::string_view name) const;
    // The empty name is the figure as it is without a skin. The clips go on.
    void SetSkin(std::string_view name);
    const std::string& Skin() const;

    bool HasClip(std::string_view name) const;
    // In the order they are written in, inherited ones first.
    std::vector<std::string> ClipNames() const;
    // In seconds; 0 for a clip it does not have.
    float Duration(std::string_view clip) const;

    // Blends into the clip now and forgets the queue. A clip that does not loop holds its last pose. `onComplete` runs
    // when the clip first reaches its end, and never if it is replaced before that.
    void Play(std::string_view clip, bool loop = false, Callback onComplete = {});
    // Plays after the current and the queued clips; a looping one gives way at the end of its round.
    void Queue(std::string_view clip, bool loop = false, Callback onComplete = {});
    // Drops every clip, which leaves the set-up pose.
    void Stop();

    // Empty when there is none. A finished clip is still the current one.
    const std::string& CurrentClip() const;
    bool IsLooping() const { return _current.loop; }
    bool IsPlaying() const;
    // Raised with the clip's name whenever a clip, or a round of a looping one, ends.
    const ISignal<const std::string&>& OnComplete() const { return _onComplete; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Every part is a bone.
    bool HasBone(std::string_view name) const;
    // Where it is now, in the world. Throws when there is no such bone.
    Vec2 BonePosition(std::string_view name) const;

    void Paint(Painter& painter) override;
    Rect LocalBounds() const override;
    // In the world, of the parts drawn now with the sprite of that name: a prop that the figure carries. None when
    // no such part is drawn.
    std::optional<Rect> WorldBoundsOfPicture(std::string_view spriteName) const;

private:
    struct Entry {
        const FigureClip* clip = nullptr;
        bool loop = false;
        Callback onComplete;
    };

    void Load(const Json& properties) override;
    void Update() override;

    Entry MakeEntry(std::string_view clip, bool loop, Callback onComplete) const;
    void Begin(Entry entry);
    std::vector<PartPose> Pose(float unitsPerPixel) const;
    float UnitsPerPixel() const;

    const FigureData* _data = nullptr;
    int _skin = 0;
    float _speed = 1;

    Entry _current;
    float _seconds = 0;
    bool _finished = false;
    std::deque<Entry> _queue;

    // The clip being blended out of, held where it was left.
    const FigureClip* _previous = nullptr;
    float _previousSeconds = 0;
    float _blendLeft = 0;

    Signal<const std::string&> _onComplete;
};

}  // namespace Platform

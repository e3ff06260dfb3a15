/*
 * Reads figure definitions and turns them into poses and pictures. Named loads a figure once into
 * the library; its constructor flattens the inheritance with Definition, then reads parts, clips
 * and skins in that order, as clips refer to parts by index. For a frame, Sample applies a clip to
 * the set-up pose and Assemble then chains the parts' transforms from parent to child. Picture
 * finds the sprite for a skin on first use and remembers it.
 */
#include "platform/animation/figure_data.h"

#include <cstdio>
#include <map>

#include "platform/runtime/log.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/properties.h"
#include "platform/scene/read_ahead.h"

namespace Platform {
namespace {

constexpr std::string_view kFolder = "figures/";
constexpr std::string_view kExtension = ".json";
constexpr int kMaxInheritance = 16;
constexpr std::string_view kReadAheadKind = "figure";

struct FigureLibrary {
    std::map<std::string, FigureData, std::less<>> figures;
};

std::string FileOf(std::string_view name) {
    return std::string(kFolder).append(name).append(kExtension);
}

const std::vector<Json>& ListOf(const Json& owner, std::string_view key) {
    static const Json kNothing;
    const Json* list = owner.Find(key);
    return (list ? *list : kNothing).Items();
}

const std::string& NameOf(const Json& entry) {
    return entry.At("name").AsString();
}

// A definition with what it extends laid under it.
struct Definition {
    float scale = 1;
    std::vector<std::string> folders;
    std::vector<Json> parts, skins, clips;

    // Lays the bases down first and this file over them, so the later value wins. Parts merge
    // member by member, while a skin or clip of the same name is replaced whole. An overridden
    // entry keeps its place in the list, which for parts settles the drawing of equal orders.
    void Add(const Json& file, int depth) {
        if (depth > kMaxInheritance) throw JsonError("It extends itself");
        for (const Json& base : ListOf(file, "extends")) {
            Add(Json::Parse(Resources::Read(FileOf(base.AsString()))), depth + 1);
        }
        ReadProperty(file, "scale", scale);
        const auto art = PropertyOr(file, "art", std::vector<std::string>());
        // In front, since FindPicture takes the first hit: a base with art "a" under a file with
        // "b" gives b, a.
        folders.insert(folders.begin(), art.begin(), art.end());
        for (const Json& part : ListOf(file, "parts")) {
            Json& merged = Slot(parts, part);
            for (const auto& [key, value] : part.Members()) merged.Set(key, value);
        }
        for (const Json& skin : ListOf(file, "skins")) Slot(skins, skin) = skin;
        for (const Json& clip : ListOf(file, "clips")) Slot(clips, clip) = clip;
    }

    static Json& Slot(std::vector<Json>& list, const Json& entry) {
        const auto found = std::ranges::find(list, NameOf(entry), NameOf);
        return found != list.end() ? *found : list.emplace_back(entry);
    }
};

// A limb is drawn around its joint, so its view box says where that is. Other pictures turn about their centre.
Rect RectAroundJoint(const Sprite& sprite) {
    const std::string file = "art/" + sprite.Name() + ".svg";
    const std::string text = Resources::Exists(file) ? Resources::Read(file) : "";
    const size_t viewBox = text.find("viewBox=");
    Vec2 corner{0}, size{0};
    if (viewBox != std::string::npos) {
        std::sscanf(text.c_str() + viewBox, "viewBox=\"%f %f %f %f", &corner.x, &corner.y, &size.x, &size.y);
    }
    // A box that starts at 0, 0 marks no joint; a missing file or an unreadable box leaves the
    // zeros and ends here too.
    if (corner == Vec2(0) || size.x <= 0 || size.y <= 0) return Rect::Around(Vec2(0), sprite.Size());
    // SVG counts y downwards, so the box is flipped. For "-10 -20 40 60" and a sprite of 80 by
    // 120, the corner is (-10, 20 - 60) times 2, or (-20, -80), which leaves the joint at the
    // origin.
    const Vec2 bottomLeft = Vec2(corner.x, -corner.y - size.y) * sprite.Size() / size;
    return {bottomLeft, bottomLeft + sprite.Size()};
}

}  // namespace

void PartPose::BlendTowards(const PartPose& other, float share) {
    position = Lerp(position, other.position, share);
    // Takes the shorter way round: from 350 to 10 the difference of -340 becomes 20, so a share of
    // one half gives 360 and not 180. The sprite is not mixed and stays this pose's own.
    rotation += std::remainder(other.rotation - rotation, 360.f) * share;
    scale = Lerp(scale, other.scale, share);
    alpha = Lerp(alpha, other.alpha, share);
}

bool FigureData::Exists(std::string_view name) {
    return Resources::Exists(FileOf(name));
}

std::vector<std::string> FigureData::Names(std::string_view prefix) {
    std::vector<std::string> names = Resources::List(std::string(kFolder).append(prefix), kExtension);
    for (std::string& name : names) {
        name = name.substr(kFolder.size(), name.size() - kFolder.size() - kExtension.size());
    }
    return names;
}

namespace {

// Loading through Named leaves the figure in the library for its later use. A missing or broken
// one only reports false here; its error comes up when something else asks for it.
[[maybe_unused]] const bool kReadsAhead = ReadAhead::Register(kReadAheadKind, [](std::string_view name) {
    if (!FigureData::Exists(name)) return false;
    try {
        FigureData::Named(name);
        return true;
    } catch (const std::exception&) {
        return false;
    }
});

}  // namespace

const FigureData& FigureData::Named(std::string_view name) {
    auto& figures = Runtime::Get<FigureLibrary>().figures;
    if (const auto found = figures.find(name); found != figures.end()) return found->second;
    const std::string key(name);
    try {
        // Callers keep pointers to the figure and its clips, and std::map does not move its
        // entries when others are added. If the constructor throws, nothing is inserted, so the
        // next call reads the file again.
        const FigureData& figure =
            figures.try_emplace(key, key, Json::Parse(Resources::Read(FileOf(name)))).first->second;
        ReadAhead::Note(kReadAheadKind, name);
        return figure;
    } catch (const std::exception& error) {
        throw std::runtime_error("Figure \"" + key + "\": " + error.what());
    }
}

FigureData::FigureData(std::string name, const Json& definition) : _name(std::move(name)) {
    Definition whole;
    whole.Add(definition, 0);
    _scale = whole.scale;
    ReadParts(whole.parts);
    for (const Json& clip : whole.clips) _clips.push_back(ReadClip(clip, whole.clips, 0));

    _skins.push_back({"", whole.folders, {}});
    for (const Json& skin : whole.skins) {
        auto folders = PropertyOr(skin, "art", std::vector<std::string>());
        folders.insert(folders.end(), whole.folders.begin(), whole.folders.end());
        const Json* renamed = skin.Find("sprites");
        _skins.push_back({NameOf(skin), std::move(folders), renamed ? *renamed : Json()});
    }
    // Comes last, because reading the parts and clips is what fills _spriteNames. There is one
    // slot for each pair of skin and sprite, the nameless skin at index 0 included.
    _pictures.resize(_skins.size() * _spriteNames.size());
}

void FigureData::ReadParts(const std::vector<Json>& parts) {
    // All names go in first, so that a part may be listed before its parent.
    for (const Json& part : parts) _partNames.push_back(NameOf(part));
    std::vector<int> orders;
    for (const Json& part : parts) {
        const Json* parent = part.Find("parent");
        _parents.push_back(parent ? FindPart(parent->AsString()) : std::nullopt);
        if (parent && !_parents.back()) throw JsonError("There is no part \"" + parent->AsString() + "\"");
        // A hidden part is left out of the drawing only; it keeps its pose, so that others can
        // hang from it.
        if (!PropertyOr(part, "hidden", false)) _drawOrder.push_back(static_cast<int>(_setupPose.size()));
        orders.push_back(PropertyOr(part, "order", 0));

        PartPose& pose = _setupPose.emplace_back();
        ReadProperty(part, "at", pose.position);
        ReadProperty(part, "rotation", pose.rotation);
        ReadProperty(part, "scale", pose.scale);
        ReadProperty(part, "alpha", pose.alpha);
        pose.sprite = Intern(_spriteNames, PropertyOr(part, "sprite", std::string()));
    }
    // Stable, so equal orders keep the listed sequence: orders 1, 0, 0 draw parts 1, 2, 0.
    std::ranges::stable_sort(_drawOrder, {}, [&orders](int part) { return orders[part]; });
    for (int part = 0; part < std::ssize(parts); ++part) AddToJointOrder(part, 0);
}

// Puts a part after its parents. A chain without a loop is never deeper than the number of parts,
// so going past that proves a loop.
void FigureData::AddToJointOrder(int part, size_t depth) {
    if (depth > _parents.size()) throw JsonError("Part \"" + _partNames[part] + "\" hangs from itself");
    if (std::ranges::find(_jointOrder, part) != _jointOrder.end()) return;
    if (_parents[part]) AddToJointOrder(*_parents[part], depth + 1);
    _jointOrder.push_back(part);
}

FigureClip FigureData::ReadClip(const Json& json, const std::vector<Json>& all, size_t depth) {
    FigureClip clip;
    if (const Json* like = json.Find("like")) {
        const auto model = std::ranges::find(all, like->AsString(), NameOf);
        if (model == all.end()) throw JsonError("There is no clip \"" + like->AsString() + "\"");
        if (depth > all.size()) throw JsonError("Clip \"" + NameOf(json) + "\" is like itself");
        // The model is read from its JSON, so it may be listed later. Its tracks are kept as built
        // and sampled by fraction of the duration, so they stretch: what a 1 s model shows at 0.5
        // s comes at 1 s in a 2 s clip.
        clip = ReadClip(*model, all, depth + 1);
    }
    clip.name = NameOf(json);
    ReadProperty(json, "duration", clip.duration);

    const Json* tracks = json.Find("tracks");
    if (!tracks) return clip;
    for (const auto& [partName, channels] : tracks->Members()) {
        const std::optional<int> part = FindPart(partName);
        if (!part) throw JsonError("There is no part \"" + partName + "\"");
        for (const auto& [channelName, keys] : channels.Members()) {
            const Channel channel = ParseChannel(channelName);
            if (channel > Channel::Sprite) throw JsonError("A part has no \"" + channelName + "\"");
            // Without this an inherited track would stay beside the new one, and Sample would
            // apply both.
            std::erase_if(clip.tracks, [&](const auto& old) { return old.part == *part && old.channel == channel; });
            clip.tracks.push_back(
                {*part, channel, Keyframes(channel, keys, clip.duration, Keyframes::ShapeOf(json), _spriteNames)});
        }
    }
    return clip;
}

const FigureClip* FigureData::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &FigureClip::name);
    return found == _clips.end() ? nullptr : &*found;
}

std::optional<int> FigureData::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(_skins, name, &FigureSkin::name);
    return found == _skins.end() ? std::nullopt : std::optional<int>(found - _skins.begin());
}

std::optional<int> FigureData::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(_partNames, name);
    return found == _partNames.end() ? std::nullopt : std::optional<int>(found - _partNames.begin());
}

std::vector<PartPose> FigureData::Sample(const FigureClip* clip, float seconds) const {
    std::vector<PartPose> pose = _setupPose;
    if (!clip) return pose;
    const float progress = clip->duration > 0 ? seconds / clip->duration : 1;
    for (const FigureClip::Track& track : clip->tracks) {
        PartPose& part = pose[track.part];
        const float value = track.keys.At(progress);
        // Offsets add to the set-up pose and scales multiply it, while alpha and sprite replace
        // it: rotation 10 with value 5 gives 15, but alpha 0.5 with value 0.8 gives 0.8.
        switch (track.channel) {
            case Channel::X: part.position.x += value; break;
            case Channel::Y: part.position.y += value; break;
            case Channel::Rotate: part.rotation += value; break;
            case Channel::Scale: part.scale *= value; break;
            case Channel::ScaleX: part.scale.x *= value; break;
            case Channel::ScaleY: part.scale.y *= value; break;
            case Channel::Alpha: part.alpha = Clamp01(value); break;
            case Channel::Sprite: part.sprite = static_cast<int>(value); break;
            case Channel::Active:
            case Channel::Interactable: break;
        }
    }
    return pose;
}

void FigureData::Assemble(std::vector<PartPose>& pose, float unitsPerPixel) const {
    const Affine root = Affine::From(Vec2(0), 0, Vec2(_scale * unitsPerPixel));
    for (int index : _jointOrder) {
        PartPose& part = pose[index];
        // _jointOrder has parents first, so the parent's toFigure is already worked out for this
        // pose.
        const Affine& parent = _parents[index] ? pose[*_parents[index]].toFigure : root;
        part.toFigure = parent * Affine::From(part.position, part.rotation, part.scale);
    }
}

const FigurePicture& FigureData::Picture(int skin, int sprite) const {
    // With 10 sprite names, sprite 4 of skin 1 is at index 14. A failed search is kept as well, so
    // its error is logged once for that pair.
    std::optional<FigurePicture>& picture = _pictures[skin * _spriteNames.size() + sprite];
    if (!picture) picture = FindPicture(_skins[skin], _spriteNames[sprite]);
    return *picture;
}

FigurePicture FigureData::FindPicture(const FigureSkin& skin, std::string name) const {
    // The skin's renaming comes before the search, and an empty name then draws nothing without an
    // error, as for a part that is only a joint.
    if (const Json* renamed = skin.renamedSprites.Find(name)) name = renamed->AsString();
    if (name.empty()) return {};
    for (const std::string& folder : skin.folders) {
        if (const Sprite sprite = Sprite::Find(folder + "/" + name)) return {sprite, RectAroundJoint(sprite)};
    }
    if (const Sprite sprite = Sprite::Find(name)) return {sprite, RectAroundJoint(sprite)};
    Log::Error("Figure \"" + _name + "\" has no picture \"" + name + "\"");
    return {};
}

}  // namespace Platform

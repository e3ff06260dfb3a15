// One file of assets/figures/ with everything it extends: parts, skins and clips. It is loaded once, and shared by all
// the figures that show it. Lengths are the pixels of its pictures.
#pragma once

#include <optional>

#include "platform/animation/keyframes.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"

namespace Platform {

struct PartPose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    float alpha = 1;
    int sprite = 0;   // A place among the figure's sprite names; 0 is none.
    Affine toFigure;  // Set by FigureData::Assemble.

    // The sprite stays.
    void BlendTowards(const PartPose& other, float share);
};

struct FigureClip {
    struct Track {
        int part;
        Channel channel;
        Keyframes keys;
    };

    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
};

struct FigurePicture {
    Sprite sprite;
    Rect rect;  // Around the joint.
};

struct FigureSkin {
    std::string name;
    std::vector<std::string> folders;
    Json renamedSprites;
};

class FigureData final {
public:
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names(std::string_view prefix = {});
    // Throws, naming the figure, when it is missing or broken. The data lives as long as the runtime.
    static const FigureData& Named(std::string_view name);

    FigureData(std::string name, const Json& definition);

    const std::string& Name() const { return _name; }
    const std::vector<FigureClip>& Clips() const { return _clips; }
    // The first, nameless one is the figure without a skin.
    const std::vector<FigureSkin>& Skins() const { return _skins; }
    // The parts that show, from back to front.
    const std::vector<int>& DrawOrder() const { return _drawOrder; }

    const FigureClip* FindClip(std::string_view name) const;
    std::optional<int> FindSkin(std::string_view name) const;
    std::optional<int> FindPart(std::string_view name) const;

    // Each part in its parent's space. No clip is the set-up pose.
    std::vector<PartPose> Sample(const FigureClip* clip, float seconds) const;
    void Assemble(std::vector<PartPose>& pose, float unitsPerPixel) const;
    // Looked for at its first use, when a missing one is logged.
    const FigurePicture& Picture(int skin, int sprite) const;

private:
    void ReadParts(const std::vector<Json>& parts);
    void AddToJointOrder(int part, size_t depth);
    FigureClip ReadClip(const Json& clip, const std::vector<Json>& all, size_t depth);
    FigurePicture FindPicture(const FigureSkin& skin, std::string name) const;

    std::string _name;
    float _scale = 1;
    std::vector<std::string> _partNames;
    std::vector<std::optional<int>> _parents;
    std::vector<PartPose> _setupPose;
    std::vector<int> _jointOrder;  // Parents before their children.
    std::vector<int> _drawOrder;
    std::vector<std::string> _spriteNames{""};
    std::vector<FigureSkin> _skins;
    std::vector<FigureClip> _clips;
    mutable std::vector<std::optional<FigurePicture>> _pictures;  // A row for each skin.
};

}  // namespace Platform

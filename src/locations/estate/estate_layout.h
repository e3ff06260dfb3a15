// Where everything stands in the garden and in each room. docs/estate.md explains the fields.
#pragma once

#include "locations/estate/characters_name.h"
#include "locations/meta_enums.h"
#include "platform/scene/properties.h"

namespace Tidewater {

NAMED_ENUM(DecorAnimationType, Scale = 0, Fade, None)
NAMED_ENUM(BuildingElementType, Wall = 0, Windows, Roof)
NAMED_ENUM(DecorKind, Sprite, Facade, Alternative)

struct LayoutBox {
    Rect ToRect() const { return Rect::Around(Center, Size); }

    Vec2 Center{0};
    Vec2 Size{0};
};
BOOST_DESCRIBE_STRUCT(LayoutBox, (), (Center, Size))

// Where one person stands when the cast gathers at a decor, in place of their turn round its `Target`.
struct StandLayout {
    CharactersName Name = CharactersName::None;
    Vec2 Position{0};
};
BOOST_DESCRIBE_STRUCT(StandLayout, (), (Name, Position))

struct DecorLayout {
    std::string Id;
    DecorKind Kind = DecorKind::Sprite;
    Vec2 Position{0};
    Vec2 Pivot{0.5f, 0};
    int Order = 0;
    DecorAnimationType AnimationType = DecorAnimationType::Scale;
    std::string TaskIcon;
    std::optional<Vec2> Target;
    std::optional<Vec2> CameraTarget;
    std::optional<LayoutBox> Footprint;
    BuildingElementType Part = BuildingElementType::Wall;
    LayoutBox HoldArea;
    std::vector<StandLayout> Stands;
    // A small thing laid by a larger decor, which a chat about it sees with that decor: balls by the umpire's chair.
    std::string SeenWith;
};
BOOST_DESCRIBE_STRUCT(DecorLayout, (),
                      (Id, Kind, Position, Pivot, Order, AnimationType, TaskIcon, Target, CameraTarget, Footprint, Part,
                       HoldArea, Stands, SeenWith))

struct SectorLayout {
    MetaSceneZoneName Zone = MetaSceneZoneName::Garden1;
    std::vector<DecorLayout> Decors;
};
BOOST_DESCRIBE_STRUCT(SectorLayout, (), (Zone, Decors))

struct PointLayout {
    std::string Id;
    Vec2 Position{0};
};
BOOST_DESCRIBE_STRUCT(PointLayout, (), (Id, Position))

struct CharacterLayout {
    CharactersName Name = CharactersName::None;
    Vec2 Position{0};
};
BOOST_DESCRIBE_STRUCT(CharacterLayout, (), (Name, Position))

struct FixedDecorLayout {
    std::string Id;
    Vec2 Position{0};
    std::string Sprite;
    Vec2 Pivot{0.5f, 0};
};
BOOST_DESCRIBE_STRUCT(FixedDecorLayout, (), (Id, Position, Sprite, Pivot))

struct PlaceLayout {
    static PlaceLayout OfGarden();
    static PlaceLayout OfRoom(MetaSceneZoneName room);
    // Gives a point of the ground the depth at which whatever stands there is drawn.
    static Vec3 Standing(Vec2 foot) { return {foot, foot.y / 100}; }

    // Throws for an unknown id.
    Vec2 Point(const std::string& id) const;

    std::string Scenery;
    std::vector<Vec2> CameraOutline;
    std::vector<SectorLayout> Sectors;
    std::vector<PointLayout> Points;
    LayoutBox WalkArea;
    std::vector<LayoutBox> Obstacles;
    std::vector<CharacterLayout> Characters;
    std::vector<FixedDecorLayout> FixedDecors;
    float FigureScale = 1;
    // What carries words, by a decor's id or the name of a piece of the scenery: a view that cuts one misreads it.
    std::vector<std::string> Signs;
    // Decors whose front bears a name, as the café's awning: a view at rest shows them whole or not at all, with the
    // HUD off them, as it does the signs.
    std::vector<std::string> Fronts;
};
BOOST_DESCRIBE_STRUCT(PlaceLayout, (),
                      (Scenery, CameraOutline, Sectors, Points, WalkArea, Obstacles, Characters, FixedDecors,
                       FigureScale, Signs, Fronts))

}  // namespace Tidewater

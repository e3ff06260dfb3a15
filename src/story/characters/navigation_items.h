// The places that people walk to: the garden's named points, and the spots around each decor.
#pragma once

#include "locations/estate/characters_name.h"
#include "platform/scene/component.h"

namespace Tidewater {

class CustomNavigationItem final : public Component {
public:
    explicit CustomNavigationItem(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    Vec3 TargetPosition() const { return GetNode().Position(); }

private:
    std::string _id;
};

class CustomNavigationItemsContainer final : public Component {
public:
    void Init() { _navigationItems = GetNode().GetComponentsInChildren<CustomNavigationItem>(); }
    // Throws for an unknown id.
    Vec3 GetCustomNavigationItemPosition(const std::string& id) const;
    // Logs it instead.
    std::optional<Vec3> FindPosition(const std::string& id) const;

private:
    std::vector<CustomNavigationItem*> _navigationItems;
};

// Where a character comes from, where it stands at the decor, and where it leaves to.
NAMED_ENUM(DecorNavigationPoint, Start = 0, Target, End)

class DecorNavigationItem final : public Component {
public:
    DecorNavigationItem(CharactersName characterName, DecorNavigationPoint point)
        : CharacterName(characterName), Point(point) {}

    const CharactersName CharacterName;
    const DecorNavigationPoint Point;
};

// On a node with the children "PlayerTarget" and "CameraTarget".
class DecorNavigationHandler final : public Component {
public:
    void Init() { _decorNavigationItems = GetNode().GetComponentsInChildren<DecorNavigationItem>(); }

    Vec3 PlayerTargetPosition() const { return Require("PlayerTarget").Position(); }
    Vec3 CameraTargetPosition() const { return Require("CameraTarget").Position(); }
    // Null when the decor has no such spot.
    DecorNavigationItem* GetNavigationItem(CharactersName name, DecorNavigationPoint point) const;

private:
    std::vector<DecorNavigationItem*> _decorNavigationItems;
};

}  // namespace Tidewater

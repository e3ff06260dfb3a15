// Counted input blockers, which a flow raises around what must not be interrupted:
//
//     Consecutive({blocker.Increase("LightLamp"), ..., blocker.Decrease("LightLamp")})
//
// The count changes when the command starts. The source only names the requester in the log.
#pragma once

#include <optional>

#include "core/commands/command.h"
#include "core/events/updating_value.h"

namespace Platform {
class Node;
}  // namespace Platform

namespace Tidewater {

class IBlocker {
public:
    virtual ~IBlocker() = default;

    virtual CommandPtr Increase(std::string source) = 0;
    // Going below zero is an error.
    virtual CommandPtr Decrease(std::string source) = 0;
    virtual const IUpdatingValue<bool>& IsBlocked() const = 0;
    // Raised for that many seconds.
    virtual CommandPtr GetDelayBlocker(std::string source, float delay) = 0;
};

// The HUD's blocker leaves the board itself touchable, unless a holder asks for the full screen.
class ICustomBlocker : public virtual IBlocker {
public:
    using IBlocker::Decrease;
    using IBlocker::GetDelayBlocker;
    using IBlocker::Increase;

    virtual CommandPtr Increase(std::string source, bool isFullScreen) = 0;
    virtual CommandPtr Decrease(std::string source, bool isFullScreen) = 0;
    virtual CommandPtr GetDelayBlocker(std::string source, float delay, bool isFullScreen) = 0;
    virtual bool IsFullBlocked() const = 0;
};

NAMED_ENUM(HudPanelType, Top, Bottom, Right, Left)

// As a blocker, it keeps the HUD's panels off the screen while it is raised.
class IHudVisibilityManager : public virtual IBlocker {
public:
    // At once, and apart from the count.
    virtual void ChangePanelsVisibilityByType(const std::vector<HudPanelType>& panelTypes, bool state) = 0;
    // The part of the screen, in pixels from its bottom left, that the panels shown leave clear when they rest: below
    // what the top ones draw, above the bottom ones and between the side ones, their countdowns and badges included.
    virtual Rect ClearArea() const = 0;
    // Where a node of a panel stands on the screen (pixels from the bottom left) when its panel rests, also while the
    // panel is slid away.
    virtual Rect RestingScreenRect(const Node& node) const = 0;
    // What the shown panels of that side draw when they rest, in screen pixels; none when nothing of them shows.
    virtual std::optional<Rect> RestingDrawnBox(HudPanelType side) const = 0;
    // Whether a picture or a text of a panel, as it stands now, lies over some of the rectangle (screen pixels from the
    // bottom left).
    virtual bool DrawsOver(const Rect& screen) const = 0;
    // Where the pictures and texts of the shown panels stand on the screen when their panels rest, also while they are
    // slid away.
    virtual std::vector<Rect> RestingPictures() const = 0;
    // Whether every panel shown stands where it rests: none sliding in or out, nor slid away.
    virtual bool IsAtRest() const = 0;
};

class IHudManager {
public:
    virtual ~IHudManager() = default;
    virtual ICustomBlocker& Blocker() const = 0;
    virtual IHudVisibilityManager& HudVisibilityManager() const = 0;
};

}  // namespace Tidewater

// How a popup comes and goes: a component beside the popup on its root node. A popup that names none scales.
// Properties: "duration" (0.5 s) and "closeDurationRatio" (0.8). Also how tall a window stands on a tall screen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/commands/command.h"
#include "platform/json/json.h"
#include "platform/scene/component.h"
#include "platform/widgets/layout.h"

namespace Platform {
class CanvasGroup;
}

namespace Tidewater {

class Popup;

class PopupVisibilityUpdater : public Component {
public:
    virtual CommandPtr Open(Popup& popup) = 0;
    virtual CommandPtr Close(Popup& popup) = 0;
    float GetOpenDuration() const { return _duration; }
    float GetCloseDuration() const { return _duration * _closeDurationRatio; }

protected:
    void Load(const Json& properties) override;
    // The root's, which is added if the template has none.
    CanvasGroup& Group() const;

private:
    float _duration = 0.5f;
    float _closeDurationRatio = 0.8f;
};

class EmptyPopupVisibilityUpdater final : public PopupVisibilityUpdater {
public:
    CommandPtr Open(Popup& popup) override;
    CommandPtr Close(Popup& popup) override;
};

class AlphaPopupVisibilityUpdater final : public PopupVisibilityUpdater {
public:
    CommandPtr Open(Popup& popup) override { return Fade(0, 1, GetOpenDuration(), "Open"); }
    CommandPtr Close(Popup& popup) override { return Fade(1, 0, GetCloseDuration(), "Close"); }

private:
    CommandPtr Fade(float from, float to, float duration, std::string name);
};

// The fade takes the open duration both ways.
class ScalePopupVisibilityUpdater final : public PopupVisibilityUpdater {
public:
    CommandPtr Open(Popup& popup) override { return Scale(popup, 0, 1, GetOpenDuration(), "Open"); }
    CommandPtr Close(Popup& popup) override { return Scale(popup, 1, 0, GetCloseDuration(), "Close"); }

private:
    void Load(const Json& properties) override;
    CommandPtr Scale(Popup& popup, float from, float to, float duration, std::string name);

    // "keepsPlace": a window that stays where its template puts it, even over the HUD's counters (one whose drop-down
    // lists open downwards to the screen's bottom).
    bool _keepsPlace = false;
    // Where each window was put by its template, before it moved down under the HUD.
    std::map<const Node*, Vec2> _madePositions;
};

// Also takes "openPosition" and "closedPosition".
class SlidingPopupVisibilityUpdater final : public PopupVisibilityUpdater {
public:
    CommandPtr Open(Popup& popup) override;
    CommandPtr Close(Popup& popup) override;

private:
    void Load(const Json& properties) override;
    CommandPtr Slide(Popup& popup, Vec2 from, Vec2 to, float duration, std::string name);

    Vec2 _openPosition{0};
    Vec2 _closedPosition{0, -1920};
};

// On a window whose list scrolls: a screen taller than 9:16 gives it its extra height, so that the list shows more rows
// rather than leaving the room bare, up to the height at which the list shows all its rows. "most": the tallest it
// grows (no limit by default). "widest": with it, a screen wider than 9:16 gives the window its extra width too, up to
// that many units, for a window whose grids take it. "wholeRows": the path of a list of rows of one height that
// stretches with the window; wherever there are more to scroll to, the window is as tall as shows whole rows and a
// part of the next one under them, cut there, so that the list plainly goes on.
// "wide": {"width": W, "nodes": {PATH: {"position", "box", "scale"}}, "least": L}: on a screen with room for a window W
// wide, such as a tablet's, the window takes that width and the nodes named (by their paths from the window) are placed
// anew as a template places them, for a layout that uses the width, such as a list's header beside the list, which then
// takes the window's whole height; one whose list shows every row is no taller than that, nor than L.
class GrowsWithScreen final : public Platform::LayoutController {
public:
    void Fit(int axis) override;
    // As its template made it, before a screen gave it more.
    float MadeHeight() const { return _madeSize.y; }
    float MadeWidth() const { return _madeSize.x; }
    // Whether it stands in its layout for a wide screen; takes it first where the screen has changed.
    bool IsWide();
    // Whether its wide layout stands what heads its list in a column beside it, as a wide layout that places nodes
    // does; one that only widens keeps its header over its list.
    bool StandsAColumnBesideItsList() const {
        return _isWide && _wideNodes.IsObject() && !_wideNodes.Members().empty();
    }
    // The picture for a window's column: where the window stands wide, the taller drawing of it, named as it is with
    // "Tall" after it, where there is one; else the picture itself.
    std::string PictureFor(const std::string& picture);

private:
    void Load(const Json& properties) override;
    void Awake() override { _madeSize = GetNode().Size(); }

    // How much shorter than its view the list must be to end on whole rows and a part of the next, for a window of
    // that height.
    float CutRowAt(float height) const;
    // The height of the window, to at most that length, that its list in view needs to show every row.
    float FitToListInView(float length) const;
    // Of the list's width, how much shows within the window.
    float ShareInView(const Platform::Node& list) const;
    // Takes the wide layout where the screen has room for it, and gives it back where it has not.
    void TakeShape(const Node& parent);

    struct Placing {
        Node* node = nullptr;
        Vec2 anchorMin{0}, anchorMax{0}, pivot{0}, sizeDelta{0}, position{0}, scale{1};
    };

    Vec2 _madeSize{0};
    float _most = 0;
    float _widest = 0;
    std::string _wholeRows;
    float _wideWidth = 0;
    // The least height of the wide window, whose list shows every row.
    float _wideLeast = 0;
    Json _wideNodes;
    bool _isWide = false;
    // Where the wide layout's nodes stood in the template's own.
    std::vector<Placing> _made;
};

}  // namespace Tidewater

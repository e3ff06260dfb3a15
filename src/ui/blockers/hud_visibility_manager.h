// Slides the HUD's panels off the screen while any flow asks for a clear view. Its properties "top", "bottom",
// "right" and "left" list the panels by name; each is anchored to its edge, with its pivot on that edge.
#pragma once

#include "ui/blockers/blocker_item.h"

namespace Tidewater {

class SafeArea;

class HudVisibilityManager final : public BlockerItem, public IHudVisibilityManager {
public:
    // Before Init, for a panel that the template does not list.
    void AddPanel(HudPanelType side, Node& panel) { _panels.push_back({side, panel.Name(), &panel}); }
    // Records where the panels rest. The blocker is raised while they move.
    void Init(IBlocker& blocker);

    void ChangePanelsVisibilityByType(const std::vector<HudPanelType>& panelTypes, bool state) override;
    void ChangeTopPanelVisibility(bool state) { ChangePanelsVisibilityByType({HudPanelType::Top}, state); }
    void ChangeBottomPanelVisibility(bool state) { ChangePanelsVisibilityByType({HudPanelType::Bottom}, state); }
    void ChangeRightPanelVisibility(bool state) { ChangePanelsVisibilityByType({HudPanelType::Right}, state); }
    void ChangeLeftPanelVisibility(bool state) { ChangePanelsVisibilityByType({HudPanelType::Left}, state); }
    Rect ClearArea() const override;
    Rect RestingScreenRect(const Node& node) const override;
    std::optional<Rect> RestingDrawnBox(HudPanelType side) const override;
    bool DrawsOver(const Rect& screen) const override;
    std::vector<Rect> RestingPictures() const override;
    bool IsAtRest() const override;

private:
    struct Panel {
        HudPanelType side;
        std::string name;
        Node* node = nullptr;
        Vec2 restingPosition{0};
    };

    void Load(const Json& properties) override;
    void Awake() override;
    CommandPtr GetVisibilityCommand(const std::string& source) override;
    Vec2 HiddenPosition(const Panel& panel) const;
    // How far, in screen pixels, the panel is from where it rests.
    Vec2 RestingShift(const Panel& panel) const;

    std::vector<Panel> _panels;
    SafeArea* _safeArea = nullptr;
    Ref<IBlocker> _blocker;
};

}  // namespace Tidewater

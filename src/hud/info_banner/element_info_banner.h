// The strip on the board's HUD that describes the selected unit and offers its actions: "Hud/ElementInfoBanner". It
// keeps no selection of its own: every refresh works the panel, the texts and the layout out from its arguments.
#pragma once

#include "hud/info_banner/info_banner_panels.h"

namespace Platform {
class Label;
}  // namespace Platform

namespace Tidewater {

class InfoTextsHandler;

// A look into the unit's record, and a button that lets the game play itself while it is held.
class InfoPanelDevButtons final : public Component {
public:
    void Init(Callback tryStartAutoPlay);
    void UpdateData(KeystoneUnit* currentUnit, Fn<void(KeystoneUnit&)> action);
};

class ElementInfoBanner final : public Component {
public:
    using Services = InfoBannerServices;

    void Init(Services services);
    void Dispose();
    // Until `isUnlockAvailable`, which is when the first tutorials are passed, the banner stays hidden.
    void UpdateData(KeystoneUnit* currentUnit, const MergeableStorableData* removedUnit, bool isUnlockAvailable);
    // Throws for a type that has no panel.
    InfoBannerPanel& GetInfoPanel(InfoBannerPanelType infoBannerPanelType) const;

private:
    void Load(const Json& properties) override;
    void Awake() override;
    // Lays the texts out again when the card's height has changed under them.
    void LateUpdate() override;
    InfoBannerPanelType ChoosePanel(const InfoBannerPanelData& data) const;
    void SetDevButtonsVisibility();
    void SetDescriptionTextPosition(const InfoBannerPanel& panel, bool hasTitle);
    float TitleRoomAboveButtons(const InfoBannerPanel& panel) const;

    Button* _infoButton = nullptr;
    InfoTextsHandler* _infoTextsHandler = nullptr;
    std::vector<InfoBannerPanel*> _infoBannerPanels;
    InfoPanelDevButtons* _infoPanelDevButtons = nullptr;
    // The panels stand at the right of the description, not at its left.
    bool _isReverse = false;
    std::optional<Services> _services;
    // The title's place in the template, at the top of the card.
    float _titleY = 0;
    const InfoBannerPanel* _laidOutPanel = nullptr;
    bool _laidOutWithTitle = false;
    float _laidOutHeight = 0;
    // The texts change at the end of their fade, after the layout that was made for them.
    std::string _laidOutText;
    std::string _laidOutTitle;
    Label* _title = nullptr;
};

}  // namespace Tidewater

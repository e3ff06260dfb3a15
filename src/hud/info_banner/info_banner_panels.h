// The info banner's seven panels, of which one is shown at a time. Each is a row that takes the width of what it shows.
#pragma once

#include "hud/info_banner/action_buttons.h"
#include "ui/widgets/view_list.h"

namespace Tidewater {

class UnitCountingItem;

// UpdateData is the common way in, and a subclass supplies Type and Show. Show runs when the panel
// is already active.
class InfoBannerPanel : public Component {
public:
    // The key by which the banner finds a panel, so each class returns a value of its own.
    virtual InfoBannerPanelType Type() const = 0;
    void Init(const InfoBannerServices& services);
    // Shows the panel.
    void UpdateData(const InfoBannerPanelData& data);
    // Hides it, and lets go of its unit.
    virtual void DisableButtons();
    // Hides the panel before its buttons are disposed of.
    void Dispose();

protected:
    // Collects the buttons; an override that does not call it leaves the list empty.
    void Awake() override;
    virtual void Show(const InfoBannerPanelData& data) = 0;

    // Not owned, and null until Init. The object it points to must outlive the panel's use of it.
    const InfoBannerServices* _services = nullptr;
    // Init, hiding and disposal all go through this list.
    std::vector<InfoBannerButton*> _infoPanelButtons;
};

class DefaultInfoBannerPanel final : public InfoBannerPanel {
public:
    InfoBannerPanelType Type() const override { return InfoBannerPanelType::Default; }
    RechargeSpeedUpButton& SpeedUpTutorialButton() const {
        return Require<RechargeSpeedUpButton>("SpeedUpTutorialButton");
    }

private:
    void Show(const InfoBannerPanelData& data) override;
};

class LayerAndBubbleInfoBannerPanel final : public InfoBannerPanel {
public:
    InfoBannerPanelType Type() const override { return InfoBannerPanelType::LayerAndBubble; }
    Platform::Button& Button() const { return UnlockButton().Button(); }

private:
    void Show(const InfoBannerPanelData& data) override;
    // Takes the unit alone, so that OnCostUpdated can redraw without banner data.
    void ShowUnit(KeystoneUnit& unit);
    void OnCostUpdated(KeystoneUnit& unit);
    BubbleAndLayerUnlockButton& UnlockButton() const { return Require<BubbleAndLayerUnlockButton>("UnlockButton"); }

    // Tells a cost change of the unit on show from a late one for another unit. It stays set when
    // the panel hides, which is why OnCostUpdated also checks that the panel is active.
    Ref<KeystoneUnit> _currentUnit;
};

class UndoInfoBannerPanel final : public InfoBannerPanel {
public:
    InfoBannerPanelType Type() const override { return InfoBannerPanelType::Undo; }

private:
    void Show(const InfoBannerPanelData& data) override;
};

class LockInfoBannerPanel final : public InfoBannerPanel {
public:
    InfoBannerPanelType Type() const override { return InfoBannerPanelType::Lock; }
    OpenLockButton& OpenButton() const { return Require<OpenLockButton>("OpenLockButton"); }
    Platform::Button& Button() const { return OpenButton().Button(); }

private:
    void Show(const InfoBannerPanelData& data) override;
};

class TimeChargeBoosterPanel final : public InfoBannerPanel {
public:
    InfoBannerPanelType Type() const override { return InfoBannerPanelType::TimeChargeBooster; }
    // Besides hiding, stops the countdown and empties the reference to the unit.
    void DisableButtons() override;

private:
    void Show(const InfoBannerPanelData& data) override;
    void SetTimerText();

    // Empty while the panel is hidden; SetTimerText takes an empty one as the sign to close.
    Ref<KeystoneUnit> _keystoneUnit;
    // Calls SetTimerText while it follows the booster's timer.
    CountdownFollower _countdown;
};

// What a unit still wants to be fed.
class PreyPanel final : public InfoBannerPanel {
public:
    InfoBannerPanelType Type() const override { return InfoBannerPanelType::Prey; }

private:
    void Awake() override;
    void Show(const InfoBannerPanelData& data) override;

    // Kept between refreshes: Show hides them all, then fills one for each wanted item.
    ViewList<UnitCountingItem> _unitCountingItems;
};

class StackableBoosterPanel final : public InfoBannerPanel {
public:
    InfoBannerPanelType Type() const override { return InfoBannerPanelType::Stackable; }

private:
    void Show(const InfoBannerPanelData& data) override;
};

}  // namespace Tidewater

// The buttons in the info banner's panels. Each is bound to the unit on show, decides by itself whether it is visible,
// and shows a price or a time on its "Value" label.
#pragma once

#include <optional>

#include "hud/info_banner/countdown_follower.h"
#include "hud/info_banner/info_banner_data.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Tidewater {

class RewardedAdsButton;

// In crystals. The first is rounded up; the second is cut down, but to no less than 1.
Currency GetRechargeSpeedUpPrice(TimeSpan remaining, float rechargeMinutes, int fullCost);
Currency GetLockSpeedUpPrice(TimeSpan remaining, float lockMinutes, int fullCost);

class InfoBannerButton : public Component {
public:
    // The services outlive the button's use.
    virtual void Init(const InfoBannerServices& services);
    // Also forgets the unit.
    void HideButton();
    virtual void Dispose() { HideButton(); }
    // For the tutorials to point at.
    Platform::Button& Button() const;

protected:
    virtual void OnPressed() = 0;
    void ShowPrice(Currency price);
    void SetValue(std::string text);
    void PlayClick() const;

    const InfoBannerServices* _services = nullptr;
    Ref<KeystoneUnit> _keystoneUnit;
    std::optional<Currency> _price;
    CountdownFollower _countdown;
};

// One that is paid for by watching a video.
class InfoBannerVideoButton : public InfoBannerButton {
public:
    void Init(const InfoBannerServices& services) override;
    void Dispose() override;

protected:
    bool IsVideoAvailable() const;
    // The reward goes to the unit that was on show at the press, if it is still on the board.
    void PlayVideo(std::string adPoint, Fn<void(KeystoneUnit&)> onWatched, Callback afterwards = {});
    void ShowBoost(int minutes);
};

class SellButton final : public InfoBannerButton {
public:
    void SetData(const InfoBannerPanelData& data);

private:
    void OnPressed() override;
};

class UndoButton final : public InfoBannerButton {
    void OnPressed() override;
};

class BubbleAndLayerUnlockButton final : public InfoBannerButton {
public:
    void SetData(KeystoneUnit& unit, Currency bubblePrice);

private:
    void OnPressed() override;
    void OnTick(TimeSpan remaining);
};

class BubbleDiscountRvButton final : public InfoBannerVideoButton {
public:
    void SetData(KeystoneUnit& unit, Fn<void(KeystoneUnit&)> costUpdateAction);

private:
    void OnPressed() override;

    Fn<void(KeystoneUnit&)> _costUpdateAction;
};

class OpenLockButton final : public InfoBannerButton {
public:
    // Another unit is being unlocked already.
    Callback OnRefused;

    void SetData(KeystoneUnit& unit);

private:
    void OnPressed() override;
};

class SpeedUpLockButton final : public InfoBannerButton {
public:
    void SetData(KeystoneUnit& unit);

private:
    void OnPressed() override;
    void OnTick(TimeSpan remaining);
    void UpdateView();
};

class SpeedUpLockRVButton final : public InfoBannerVideoButton {
public:
    void SetData(KeystoneUnit& unit);

private:
    void OnPressed() override;
};

// Properties: "dropType", and "free" for the one that the tutorial offers.
class RechargeSpeedUpButton final : public InfoBannerButton {
public:
    void SetData(KeystoneUnit& unit, bool isValidToShow);

private:
    void Load(const Json& properties) override;
    void OnPressed() override;
    void OnTick(TimeSpan remaining);
    bool IsVisible() const;

    DropType _dropType = DropType::DoubleClick;
    bool _isFree = false;
    bool _isValidToShow = false;
};

// Property: "dropType".
class RechargeRvButton final : public InfoBannerVideoButton {
public:
    void SetData(KeystoneUnit& unit, bool isValidToShow);

private:
    void Load(const Json& properties) override;
    void OnPressed() override;

    DropType _dropType = DropType::DoubleClick;
};

}  // namespace Tidewater

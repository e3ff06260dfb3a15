// The info banner's "Title" and "Description", which fade from one text to the next.
#pragma once

#include "hud/info_banner/info_banner_data.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}  // namespace Platform

namespace Tidewater {

class TweenCommand;

class InfoTextsHandler final : public Component {
public:
    void Init(const InfoBannerServices& services) { _services = &services; }
    void UpdateTexts(const InfoBannerPanelData& infoData, InfoBannerPanelType currentInfoBannerPanelType);
    // An empty text leaves the one that is there.
    void SetTexts(const std::string& titleText, const std::string& descriptionText);
    Label& DescriptionText() const { return *_descriptionText; }

private:
    void Awake() override;
    void StopFading();
    std::string Describe(const KeystoneUnit& unit, InfoBannerPanelType type) const;

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Color _titleTextColor;
    Color _descriptionTextColor;
    const InfoBannerServices* _services = nullptr;
    std::shared_ptr<TweenCommand> _sequence;
    std::string _wantedTitle;
};

}  // namespace Tidewater

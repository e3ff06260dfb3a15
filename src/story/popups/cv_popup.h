// The three candidates for the reception. Only hiring one closes it.
#pragma once

#include "locations/meta_enums.h"
#include "ui/popups/popup.h"

namespace Tidewater {

NAMED_ENUM(CVProperties, Name = 0, Age, WorkExperience, Pros)

// One entry of the settings asset "CVDataContainer". Its texts are keys.
struct CVData {
    std::string GetTextByType(CVProperties cvProperties) const;

    std::string Name;
    int Age = 0;
    std::string WorkExperience;
    std::string Pros;
    std::string ProfilePicture;
    Color ProfilePictureColor;
};

struct CVPopupData : BasePopupData {
    Fn<void(MetaSceneZoneItemVariation)> SaveChangeAction;
};

class CVPopup final : public PopupWith<CVPopupData> {
public:
    bool IsCloseButtonActive() const override { return false; }

private:
    void StartUp() override;
    void FitSheetToTheCandidates();
    void ChangeVariation(MetaSceneZoneItemVariation variation);
    Node& VariationItem(MetaSceneZoneItemVariation variation) const;
    const CVData& GetCV(MetaSceneZoneItemVariation variation) const;

    std::vector<CVData> _cvsData;
    MetaSceneZoneItemVariation _currentVariation = MetaSceneZoneItemVariation::First;
};

}  // namespace Tidewater

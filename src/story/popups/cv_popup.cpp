/*
 * Shows the candidates' CVs and hands the chosen variation to the popup's SaveChangeAction when
 * the hire button is pressed. StartUp loads the candidates from settings, wires the buttons,
 * measures the sheet and then selects the first one. ChangeVariation does the switching both for
 * the player's clicks and for the measuring, and _currentVariation carries its result to the hire
 * button.
 */
#include "story/popups/cv_popup.h"

#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/storage/settings.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {

// Boost.Describe knows just the members listed here, so a new field of CVData has to be added to
// this list too.
BOOST_DESCRIBE_STRUCT(CVData, (), (Name, Age, WorkExperience, Pros, ProfilePicture, ProfilePictureColor))

struct CVDataContainer {
    std::vector<CVData> CvsData;
};
BOOST_DESCRIBE_STRUCT(CVDataContainer, (), (CvsData))

REGISTER_POPUP(CVPopup, [](PopupSample&) { return CVPopupData{}; });

// Name, work experience and pros go through translation; the age is written as a plain number.
std::string CVData::GetTextByType(CVProperties cvProperties) const {
    switch (cvProperties) {
        case CVProperties::Name: return Translate(Name);
        case CVProperties::Age: return std::to_string(Age);
        case CVProperties::WorkExperience: return Translate(WorkExperience);
        case CVProperties::Pros: return Translate(Pros);
    }
    throw std::out_of_range("cvProperties");
}

void CVPopup::StartUp() {
    // Comes first, because the loop, the measuring and ChangeVariation below read the candidates
    // through GetCV.
    _cvsData = LoadSettings<CVDataContainer>("CVDataContainer").CvsData;
    Require<Button>("HireButton").SetOnClick(Bind([this] {
        Data().SaveChangeAction(_currentVariation);
        PlayClickSound();
        Close();
    }));
    for (const MetaSceneZoneItemVariation variation : MetaSceneZoneItemVariationUtil::ValidVariations()) {
        const Node& item = VariationItem(variation);
        item.Require<Image>("Tint").SetColor(GetCV(variation).ProfilePictureColor);
        item.Require<Image>("Face").SetSprite(GetCV(variation).ProfilePicture);
        item.Require<Button>().SetOnClick(Bind([this, variation] {
            // The sound belongs to the click and not to ChangeVariation, which also runs while the
            // popup measures itself and would play it then.
            if (_soundManager) _soundManager->PlaySfx(SfxText::DecorChange);
            ChangeVariation(variation);
        }));
    }
    FitSheetToTheCandidates();
    // Measuring leaves the last candidate selected, so the first is chosen again before the player
    // sees or hires anyone.
    ChangeVariation(MetaSceneZoneItemVariation::First);
}

// The sheet is as tall as the longest of the three candidates' texts in this language: never half bare, and still the
// same height as the player looks from one candidate to the next. The window gives or takes the difference.
void CVPopup::FitSheetToTheCandidates() {
    Node& sheet = Require("Sheet");
    const auto& column = Require<ColumnLayout>("Sheet");
    float tallest = 0;
    for (const MetaSceneZoneItemVariation variation : MetaSceneZoneItemVariationUtil::ValidVariations()) {
        ChangeVariation(variation);
        // The layout has to be rebuilt after the texts change, or the length read next would be
        // the previous candidate's.
        RebuildLayout(sheet);
        tallest = std::max(tallest, column.PreferredLength(1));
    }
    // With a tallest text of 410.2 and a sheet of 400, this is 411 - 400 = 11, and both sheet and
    // frame grow by 11. A negative result shrinks them.
    const float given = std::ceil(tallest) - sheet.Size().y;
    if (std::abs(given) < 0.5f) return;
    sheet.SetSizeDelta(sheet.SizeDelta() + Vec2(0, given));
    Node& frame = Require("Frame");
    frame.SetSizeDelta(frame.SizeDelta() + Vec2(0, given));
}

void CVPopup::ChangeVariation(MetaSceneZoneItemVariation variation) {
    _currentVariation = variation;
    const CVData& cv = GetCV(variation);
    for (const CVProperties property : EnumValues<CVProperties>()) {
        // The enum's names double as node names: Age fills "Age/Value". Renaming a member means
        // renaming its node.
        SetText(EnumName(property) + "/Value", cv.GetTextByType(property));
    }
    Require<Image>("PictureBackground").SetColor(cv.ProfilePictureColor);
    Image& picture = Require<Image>("ProfilePicture");
    picture.SetSprite(cv.ProfilePicture);
    picture.SetNativeSize();
    // Needs the native size set just above: a picture 300 high is placed at y 150.
    picture.GetNode().SetAnchoredPosition({0, picture.GetNode().Size().y / 2});
    for (const MetaSceneZoneItemVariation other : MetaSceneZoneItemVariationUtil::ValidVariations()) {
        VariationItem(other).Require("Chosen").SetActive(other == variation);
    }
}

Node& CVPopup::VariationItem(MetaSceneZoneItemVariation variation) const {
    return Require("Candidate" + EnumText(variation));
}

const CVData& CVPopup::GetCV(MetaSceneZoneItemVariation variation) const {
    if (!IsEnumMember(variation)) throw std::out_of_range("variation");
    // Value 1 reads entry 0 and value 3 entry 2. Value 0 is held at entry 0 instead of -1. If the
    // settings hold too few entries, at() throws.
    return _cvsData.at(std::max(static_cast<int>(variation) - 1, 0));
}

}  // namespace Tidewater

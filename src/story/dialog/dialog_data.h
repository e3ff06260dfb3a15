// Dialogs as they are authored. One set of records serves the three kinds; a field that a kind has no use for keeps its
// default.
#pragma once

#include "core/view/colors.h"
#include "locations/estate/characters_name.h"
#include "story/dialog/dialog_enums.h"

namespace Tidewater {

// The text names the portrait. None hides the speaker.
NAMED_ENUM(DialogEmotionType, Emotion01 = 0 ENUM_TEXT("01"), Emotion02 ENUM_TEXT("02"), Emotion03 ENUM_TEXT("03"),
           Emotion04 ENUM_TEXT("04"), Emotion05 ENUM_TEXT("05"), Phone ENUM_TEXT("Phone"), None ENUM_TEXT("None"))

struct DialogUnitData {
    Tidewater::DialogUnitItemSide DialogUnitItemSide = Tidewater::DialogUnitItemSide::Left;
    Tidewater::CharactersName CharactersName = Tidewater::CharactersName::None;
    // Standard and balloon dialogs.
    Tidewater::DialogWorldAnimationType DialogWorldAnimationType = Tidewater::DialogWorldAnimationType::Idle;
    // Standard dialogs.
    Tidewater::DialogEmotionType DialogEmotionType = Tidewater::DialogEmotionType::Emotion01;
    // Animated dialogs.
    DialogBackgroundType BackgroundType = DialogBackgroundType::Garden;
    DialogAnimationType AnimationType = DialogAnimationType::PhoneIdle;
};
BOOST_DESCRIBE_STRUCT(DialogUnitData, (),
                      (DialogUnitItemSide, CharactersName, DialogWorldAnimationType, DialogEmotionType, BackgroundType,
                       AnimationType))

struct DialogPageData {
    std::string Text() const;
    // The first unit on that side, or null.
    const DialogUnitData* FindUnit(DialogUnitItemSide side) const;

    // Under "Dialog/".
    std::string TextLocalizationKey;
    // The side of whoever says it.
    DialogUnitItemSide PrimaryUnitSide = DialogUnitItemSide::Left;
    std::vector<DialogUnitData> DialogUnitsData;
};
BOOST_DESCRIBE_STRUCT(DialogPageData, (), (TextLocalizationKey, PrimaryUnitSide, DialogUnitsData))

struct NextDialogData {
    Tidewater::DialogType DialogType = Tidewater::DialogType::None;
    std::string DialogId;
};
BOOST_DESCRIBE_STRUCT(NextDialogData, (), (DialogType, DialogId))

struct ChooseButtonData {
    // Under "Dialog/".
    std::string LocalizationKey;
    ColorHandlerSaveFormat ButtonColor;
    // With an empty id, the answer leads nowhere.
    NextDialogData ChoseDialogData;
};
BOOST_DESCRIBE_STRUCT(ChooseButtonData, (), (LocalizationKey, ButtonColor, ChoseDialogData))

struct DialogData {
    std::string Id;
    // The to-do task after which it is due.
    std::string CompletedTaskId;
    std::vector<DialogPageData> DialogPagesData;
    // Offered on the last page.
    std::vector<ChooseButtonData> ChooseButtonsData;
    // Follows unless an answer was chosen.
    Tidewater::NextDialogData NextDialogData;
    bool HasOneDayLater = false;
    // Where a standard or balloon dialog takes place.
    std::string DecorId;
    // A balloon that is never recorded as completed.
    bool IsRepeated = false;
};
BOOST_DESCRIBE_STRUCT(DialogData, (),
                      (Id, CompletedTaskId, DialogPagesData, ChooseButtonsData, NextDialogData, HasOneDayLater, DecorId,
                       IsRepeated))

// All dialogs of one kind.
struct DialogDataContainer {
    // The settings asset "StandardDialogDataContainer", and so on.
    static DialogDataContainer Load(DialogType type);

    // The first with that id, or null.
    const DialogData* GetData(const std::string& id) const;
    const std::vector<DialogData>& GetAllData() const { return _dialogItemsData; }

    std::vector<DialogData> _dialogItemsData;
};
BOOST_DESCRIBE_STRUCT(DialogDataContainer, (), (_dialogItemsData))

}  // namespace Tidewater

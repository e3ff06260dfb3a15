/*
 * Chooses the title and description for the selection and fades them in. UpdateTexts picks the
 * title by panel type, Describe supplies the description, and SetTexts joins the tweens of both
 * labels into one sequence. A new call first kills the sequence still running, so two never write
 * to the labels at once. The colors saved in Awake repair a label that a cut fade left half
 * transparent.
 */
#include "hud/info_banner/info_texts_handler.h"

#include <stdexcept>

#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/units/keystone_unit.h"
#include "core/commands/tween_command.h"
#include "core/view/fades.h"
#include "economy/element_info/unit_info_description_util.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"

namespace Tidewater {

REGISTER_COMPONENT(InfoTextsHandler);

void InfoTextsHandler::Awake() {
    _titleText = &Require<Label>("Title");
    _descriptionText = &Require<Label>("Description");
    // The colors are read before any fade can change them, as every later fade and reset aims at
    // these values.
    _titleTextColor = _titleText->GetColor();
    _descriptionTextColor = _descriptionText->GetColor();
}

void InfoTextsHandler::UpdateTexts(const InfoBannerPanelData& infoData, InfoBannerPanelType type) {
    if (!infoData.HasAnyElement()) {
        // A fade that ran on would write the last unit's texts back.
        StopFading();
        // Cleared along with the label; otherwise a later SetTexts with an empty title would bring
        // the last unit's name back.
        _wantedTitle.clear();
        _titleText->SetText({});
        _titleText->SetColor(_titleTextColor);
        _descriptionText->SetText(Translate("InfoPanel_StartingDescription"));
        _descriptionText->SetColor(_descriptionTextColor);
        return;
    }
    // Must stay ahead of the lines below, which read the current unit: while a sale can be undone
    // there may be none.
    if (type == InfoBannerPanelType::Undo)
        return SetTexts(Translate("InfoPanel_UndoTitle"), Translate("InfoPanel_UndoDescription"));

    const MergeableStorableData& unit = infoData.CurrentUnit->Data();
    const char* title = type != InfoBannerPanelType::LayerAndBubble ? "InfoPanel_DefaultBubbleTitle"
                        : unit.IsInBubble()                         ? "InfoPanel_LayerBubbleTitle"
                                                                    : "InfoPanel_LayerCobwebsTitle";
    const std::string name = IBoardElementsDataManagersContainer::GetElementLocalization(unit.UnitType, unit.Level);
    // Levels count from zero but are shown from one, so a stored level of 4 reads as 5.
    SetTexts(Format(Translate(title), name, unit.Level + 1), Describe(*infoData.CurrentUnit, type));
}

std::string InfoTextsHandler::Describe(const KeystoneUnit& unit, InfoBannerPanelType type) const {
    const MergeableStorableData& data = unit.Data();
    switch (type) {
        case InfoBannerPanelType::LayerAndBubble:
            return Translate(data.IsInBubble() ? "InfoPanel_LayerBubbleDescription"
                                               : "InfoPanel_LayerCobwebsDescription");
        case InfoBannerPanelType::Lock:
            return Translate(data.LockLocalData.IsInUnlockProcess ? "InfoPanel_LockIsUnlockingDescription"
                                                                  : "InfoPanel_LockLockedDescription");
        case InfoBannerPanelType::Stackable: return Translate("InfoPanel_StackableDescription");
        // These three share a description composed from the unit's type, level and element, which
        // also takes into account whether the level is the highest of its type.
        case InfoBannerPanelType::Default:
        case InfoBannerPanelType::TimeChargeBooster:
        case InfoBannerPanelType::Prey:
            return UnitInfoDescriptionUtil::SetDescriptionText(
                data.UnitType, data.Level, unit.Element(),
                Bind([this](UnitType unitType) { return _services->settings.IsGeneratorDropHaveLayer(unitType); }),
                data.Level == _services->boardElements.GetMaxLevel(data.UnitType),
                data.DoubleClickMergeableDropData.HasDropCount());
        // Undo would end here, but UpdateTexts returns before it calls this method for that type.
        default: throw std::out_of_range("InfoBannerPanelType");
    }
}

void InfoTextsHandler::SetTexts(const std::string& titleText, const std::string& descriptionText) {
    StopFading();
    // Kept, because the fade that was to bring it may just have been cut short.
    if (!titleText.empty()) _wantedTitle = titleText;

    std::pair<TweenHandle, TweenHandle> title;
    // A title already on the label is not faded again; only its color is put back, since the fade
    // just killed may have dimmed it. The description has no such test and fades even to the same
    // words.
    if (_wantedTitle == _titleText->Text()) {
        _titleText->SetColor(_titleTextColor);
    } else {
        title = TextAnimationsUtil::GetChangeTextAlphaTween(*_titleText, _wantedTitle, _titleTextColor);
    }
    std::pair<TweenHandle, TweenHandle> description;
    if (descriptionText.empty()) {
        _descriptionText->SetColor(_descriptionTextColor);
    } else {
        description =
            TextAnimationsUtil::GetChangeTextAlphaTween(*_descriptionText, descriptionText, _descriptionTextColor);
    }

    const Sequence sequence(*this);
    // The first tweens of both labels run before the second tween of either. A label that is not
    // changing has inactive handles, which are skipped: with the title unchanged, only the
    // description's two are appended.
    for (const TweenHandle& step : {title.first, description.first, title.second, description.second}) {
        if (step.IsActive()) sequence.Append(step);
    }
    _sequence = TweenCommand::Create(sequence);
    _sequence->StartCommand();
}

void InfoTextsHandler::StopFading() {
    // The member is emptied before Kill, so a call that came back here during Kill would find
    // nothing to stop. A sequence that has already finished is just released.
    if (const auto sequence = std::exchange(_sequence, nullptr); sequence && sequence->IsRunning()) sequence->Kill();
}

}  // namespace Tidewater

/*
 * Turns a popup's name into a command that the story can wait on. GetRemoteCommand reads the name
 * from the action's JSON and GetPopupAction picks the command for it, reading more of the same
 * JSON where a popup needs data. The receptionist and clothes choices are longer sequences: they
 * store the chosen variation in the decor's state, save it and then hold a blocker for a moment.
 */
#include "story/popups/popup_remote_commands_manager.h"

#include "core/commands/flow.h"
#include "story/actions/payloads.h"
#include "story/popups/cv_popup.h"
#include "story/popups/story_popups.h"
#include "tasks/todo/decor_packs.h"
#include "tasks/todo/decor_variations.h"
#include "ui/blockers/blocker.h"
#include "ui/popups/popups.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr const char* kReceptionistDecorId = "82";
constexpr const char* kClothesDecorId = "83";
// Time to admire the receptionist.
constexpr float kPauseSeconds = 2;

}  // namespace

CommandPtr PopupRemoteCommandsManager::GetRemoteCommand(const std::string& json) {
    // The full text is passed on with the name, because some popups read further fields from it.
    return GetPopupAction(FromJsonText<PopupActionBaseData>(json).PopupName, json);
}

CommandPtr PopupRemoteCommandsManager::GetPopupAction(const std::string& popupName, const std::string& dataString) {
    IPopupManager& popups = _services.popups;
    if (popupName == "CVPopup") return ShowCVPopup();
    if (popupName == "ClothChoosePopup") return ShowClothChoosePopup();
    if (popupName == "GameLoopPopup") return popups.GetShowCommand<GameLoopPopup>();
    if (popupName == "JobAnnouncementPopup") return popups.GetShowCommand<JobAnnouncementPopup>();
    if (popupName == "CompetitorPopup") return popups.GetShowCommand<CompetitorPopup>();
    if (popupName == "NotificationAllowPopup") return _services.tryShowNotificationAllowPopup();
    if (popupName == "DesignerNotePopup") {
        // Parses the same JSON again, this time as the type that has the Iteration field.
        return popups.GetShowCommand<DesignerNotePopup>(
            {.Iteration = FromJsonText<DesignerNoteActionData>(dataString).Iteration});
    }
    if (popupName == "DecorVariationSelectionPopup")
        return _services.decors.GetDecorVariationSelectionPopupCommand(dataString);
    // An unknown name still yields a command, one that logs when run, so the caller has something
    // to wait on.
    return Action(Bind([this, popupName] { _debugLogUtil.Log("Can't find " + popupName + " popup"); }));
}

// Both choices are saved at once, since the block is about to count as seen.
CommandPtr PopupRemoteCommandsManager::ShowCVPopup() {
    // Runs inside the popup's hire click, so the variation is set and saved before the popup
    // closes. The assignment must precede the save, or the old choice would be stored.
    const auto hire = [this](MetaSceneZoneItemVariation variation) {
        _services.metaSceneData.GetDecorInformationPack(kReceptionistDecorId)->MetaSceneZoneItemData->ItemVariation =
            variation;
        _services.metaSceneData.SaveMetaSceneZoneItemChanges();
        _services.sound.PlaySfx(SfxText::ReceptionistAppear);
    };
    // The pause follows the popup's own command, so its two seconds start after the popup has
    // finished.
    return Consecutive({
        _services.popups.GetShowCommand<CVPopup>({.SaveChangeAction = Bind(hire)}),
        _services.blocker.GetDelayBlocker("ShowCVPopup", kPauseSeconds),
    });
}

// Both steps share one state pointer, so the saving step sees what the choice step wrote.
CommandPtr PopupRemoteCommandsManager::ShowClothChoosePopup() {
    const DecorStatePtr clothes =
        _services.metaSceneData.GetDecorInformationPack(kClothesDecorId)->MetaSceneZoneItemData;
    // Lazy puts off asking for the choice until the sequence starts this step, so it goes by the
    // decor's state at that time.
    return Consecutive({
        Lazy(Bind([this, clothes] { return _services.decors.GetCheckVariationCommand(*clothes); })),
        // Saved whichever way the choice ended: closing the popup unanswered keeps the look it showed first.
        Action(Bind([this, clothes] {
            // An unanswered choice leaves Default here; it becomes First before saving. Another
            // variation is saved as it stands.
            if (clothes->ItemVariation.Value() == MetaSceneZoneItemVariation::Default)
                clothes->ItemVariation = MetaSceneZoneItemVariation::First;
            _services.metaSceneData.SaveMetaSceneZoneItemChanges();
        })),
        _services.blocker.GetDelayBlocker("ShowClothChoosePopup", kPauseSeconds),
    });
}

}  // namespace Tidewater

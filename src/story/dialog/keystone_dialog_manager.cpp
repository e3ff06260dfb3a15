/*
 * Places dialogs in the garden scene: it surrounds the base manager's play command with camera
 * moves, staging at a decor and the follow-up steps. SetMetaSceneData supplies the scene's objects
 * and RemoveSceneData lets go of them; between scenes, decor lookups find nothing and balloons are
 * not played. It also picks the dialogs that are due from the completed to-do tasks, and the
 * balloon for the base manager's timer.
 */
#include "story/dialog/keystone_dialog_manager.h"

#include "core/commands/flow.h"
#include "story/characters/navigation_items.h"
#include "story/dialog/balloon_dialog_item.h"
#include "story/dialog/dialog_character_manager.h"
#include "story/dialog/standard_dialog_item.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/camera/camera.h"

namespace Tidewater {
namespace {

constexpr float kFocusSeconds = 0.5f;

}  // namespace

void KeystoneDialogManager::SetMetaSceneData(DialogCharacterManager& dialogCharacterManager,
                                             ICameraController& cameraController,
                                             const std::vector<DialogDecor>& decors) {
    _dialogCharacterManager = dialogCharacterManager;
    _cameraController = &cameraController;
    // Decors of an earlier scene must not be found under the same ids.
    _decors.clear();
    for (const DialogDecor& decor : decors) _decors.emplace_back(decor.id, decor.navigation);
    StandardItem().Init(dialogCharacterManager);
    View(DialogType::Animated).Init();
    BalloonItem().Init(dialogCharacterManager);
}

void KeystoneDialogManager::RemoveSceneData() {
    PauseRepetitiveDialogsTimer();
    BalloonItem().ForceHideDialog();
    // Cleared together with the character manager, because StageAt uses that pointer whenever a
    // decor is found.
    _decors.clear();
    _dialogCharacterManager = nullptr;
}

CommandPtr KeystoneDialogManager::GetStandardDialogCommand(const std::string& id) {
    const DialogData* dialog = FindUnseen(DialogType::Standard, id);
    if (!dialog) return Action();
    // Copied because the steps below run later than this call.
    const std::string decorId = dialog->DecorId;
    return Consecutive({
        Action(Bind([this, decorId] {
            // Outside the garden the dialog still plays, only without staging.
            if (!IsMetaSceneActive()) return;
            PauseRepetitiveDialogsTimer();
            StageAt(decorId, true);
        })),
        DialogManager::GetStandardDialogCommand(id),
        GetDialogCompleteCommands(*dialog),
        Action(Bind([this, decorId] { MoveCameraTo(decorId); })),
    });
}

CommandPtr KeystoneDialogManager::GetAnimatedDialogCommand(const std::string& id) {
    const DialogData* dialog = FindUnseen(DialogType::Animated, id);
    if (!dialog) return Action();
    PauseRepetitiveDialogsTimer();
    // Animated dialogs name no decor, so there is no staging and no camera move.
    return Consecutive({DialogManager::GetAnimatedDialogCommand(id), GetDialogCompleteCommands(*dialog)});
}

// The flag passed in is ignored; the record's own IsRepeated decides.
CommandPtr KeystoneDialogManager::GetBalloonDialogCommand(const std::string& id, bool) {
    const DialogData* dialog = IsMetaSceneActive() ? FindUnseen(DialogType::Balloon, id) : nullptr;
    if (!dialog) return Action();
    return Consecutive({
        Action(Bind(
            [this, decorId = dialog->DecorId, isRepeated = dialog->IsRepeated] { StageAt(decorId, !isRepeated); })),
        DialogManager::GetBalloonDialogCommand(id, dialog->IsRepeated),
        GetDialogCompleteCommands(*dialog),
    });
}

CommandPtr KeystoneDialogManager::TryStartTaskCompleteDialog() {
    return Consecutive({TryGetStandardDialog(), TryGetAnimatedDialog(), TryGetOneTimeBalloonDialog()});
}

// Gives the first record, in authored order, whose task is completed and which has not been
// played. Others that are due wait for a later call.
CommandPtr KeystoneDialogManager::GetDueDialog(DialogType type) {
    for (const DialogData& dialog : View(type).DataContainer().GetAllData()) {
        // Repeated balloons are left out because they are never recorded as completed and would be
        // due on each call.
        if (!dialog.IsRepeated && _todoListDataManager.Data().IsTaskCompleted(dialog.CompletedTaskId) &&
            !DataManager().IsCompleted(type, dialog.Id)) {
            return GetDialogCommandByType(type, dialog.Id);
        }
    }
    return Action();
}

// Chooses among the repeated balloons tied to the last task in the list, and only once that task
// is completed. When several qualify, the last record wins: of A and then B, B is shown.
CommandPtr KeystoneDialogManager::TryGetRepetitiveBalloonDialog() {
    const TasksBaseData& tasks = _todoListDataManager.Data();
    const DialogData* last = nullptr;
    for (const DialogData& dialog : BalloonItem().DataContainer().GetAllData()) {
        if (dialog.IsRepeated && tasks.IsTaskCompleted(dialog.CompletedTaskId) &&
            dialog.CompletedTaskId == tasks.TasksData.back().ID) {
            last = &dialog;
        }
    }
    return last ? GetBalloonDialogCommand(last->Id, false) : Action();
}

// Null when the garden is not active, the id is unknown or the decor no longer exists, so callers
// have to check.
DecorNavigationHandler* KeystoneDialogManager::FindDecor(const std::string& id) const {
    if (!IsMetaSceneActive()) return nullptr;
    for (const auto& [decorId, decor] : _decors) {
        if (decor && decorId == id) return decor.Get();
    }
    return nullptr;
}

void KeystoneDialogManager::MoveCameraTo(const std::string& decorId) {
    if (const DecorNavigationHandler* decor = FindDecor(decorId)) {
        // Started without waiting, so the dialog goes on while the camera moves.
        StartFlow(_cameraController->DOMove(decor->CameraTargetPosition(), kFocusSeconds));
    }
}

void KeystoneDialogManager::StageAt(const std::string& decorId, bool movesCamera) {
    if (movesCamera) MoveCameraTo(decorId);
    // A decor is found only while scene data is set, which is what makes the character manager
    // usable here.
    if (DecorNavigationHandler* decor = FindDecor(decorId)) _dialogCharacterManager->SetDecorItem(*decor);
}

KeystoneStandardDialogItem& KeystoneDialogManager::StandardItem() const {
    // Throws std::bad_cast when the services were given a view of another class; the same holds
    // for the balloon view.
    return dynamic_cast<KeystoneStandardDialogItem&>(View(DialogType::Standard));
}

KeystoneBalloonDialogItem& KeystoneDialogManager::BalloonItem() const {
    return dynamic_cast<KeystoneBalloonDialogItem&>(View(DialogType::Balloon));
}

}  // namespace Tidewater

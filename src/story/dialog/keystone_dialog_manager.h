// The game's dialog manager. It knows which dialogs a completed task makes due and, once given the garden, points the
// camera at the decor that a dialog is about. Without the garden, dialogs play unstaged and balloons not at all.
#pragma once

#include "story/dialog/dialog_manager.h"

namespace Tidewater {

class DialogCharacterManager;
class ICameraController;
class ITodoListDataManager;
class KeystoneBalloonDialogItem;
class KeystoneStandardDialogItem;
class DecorNavigationHandler;

// A decor that a dialog can be staged at: the people walk up to its spots, and the camera looks at it.
struct DialogDecor {
    std::string id;
    DecorNavigationHandler& navigation;
};

class KeystoneDialogManager final : public DialogManager {
public:
    KeystoneDialogManager(const Services& services, const ITodoListDataManager& todoListData)
        : DialogManager(services), _todoListDataManager(todoListData) {}

    void SetMetaSceneData(DialogCharacterManager& dialogCharacterManager, ICameraController& cameraController,
                          const std::vector<DialogDecor>& decors);
    void RemoveSceneData();
    bool IsMetaSceneActive() const { return static_cast<bool>(_dialogCharacterManager); }

    CommandPtr GetStandardDialogCommand(const std::string& id) override;
    CommandPtr GetAnimatedDialogCommand(const std::string& id) override;
    // The dialog's own record says whether it repeats.
    CommandPtr GetBalloonDialogCommand(const std::string& id, bool isRepeated) override;

    // Each gives the first dialog of its kind that is due and unseen; the last, all three in turn.
    CommandPtr TryGetStandardDialog() { return GetDueDialog(DialogType::Standard); }
    CommandPtr TryGetAnimatedDialog() { return GetDueDialog(DialogType::Animated); }
    CommandPtr TryGetOneTimeBalloonDialog() { return GetDueDialog(DialogType::Balloon); }
    CommandPtr TryStartTaskCompleteDialog();

private:
    CommandPtr TryGetRepetitiveBalloonDialog() override;
    CommandPtr GetDueDialog(DialogType type);
    DecorNavigationHandler* FindDecor(const std::string& id) const;
    void MoveCameraTo(const std::string& decorId);
    void StageAt(const std::string& decorId, bool movesCamera);
    KeystoneStandardDialogItem& StandardItem() const;
    KeystoneBalloonDialogItem& BalloonItem() const;

    const ITodoListDataManager& _todoListDataManager;
    Ref<DialogCharacterManager> _dialogCharacterManager;
    ICameraController* _cameraController = nullptr;
    std::vector<std::pair<std::string, Ref<DecorNavigationHandler>>> _decors;
};

}  // namespace Tidewater

// Two portraits behind the box: the speaker large, the listener small. Template "Story/Dialog/StandardDialog".
#pragma once

#include "story/dialog/dialog_base_with_blocker_item.h"
#include "story/dialog/dialog_unit_base_item.h"

namespace Tidewater {

class DialogCharacterManager;

// Its "FirstImage" and "SecondImage" fade into one another when the face changes.
class StandardDialogUnitItem final : public DialogUnitBaseItem {
public:
    void Dispose() override;
    void SetData(const DialogUnitData* unit, bool isPrimary) override;
    void TrySetUnitView(bool isPrimaryChanged) override;
    CommandPtr GetHideCommand() override;

private:
    // Positive towards the middle of the screen.
    float Inward(float distance) const { return Side() == DialogUnitItemSide::Left ? distance : -distance; }
    void PlayUnitImageScaleAnimation();
    void PlayUnitImageChangeAnimation(const std::string& spriteName);
    void ResetUnitImages();

    TweenHandle _unitImageChangeSequence;
    TweenHandle _unitImageAppearSequence;
    bool _hasJustAppeared = false;
};

class StandardDialogItem : public DialogBaseWithBlockerItem {
public:
    DialogType GetDialogType() const override { return DialogType::Standard; }
};

// Given a manager, it lets the characters in the garden walk up and turn to each other before each page.
class KeystoneStandardDialogItem final : public StandardDialogItem {
public:
    using StandardDialogItem::Init;
    void Init(DialogCharacterManager& dialogCharacterManager);
    void SetData(const DialogPageData& page, bool isLastPage) override;

private:
    CommandPtr CreateHideCommand(bool isImmediate) override;

    Ref<DialogCharacterManager> _dialogCharacterManager;
};

}  // namespace Tidewater

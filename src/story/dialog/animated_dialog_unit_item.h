// One end of a phone call: a character in front of a backdrop, on a slot that slides towards the middle while they
// speak. It binds "Backdrop", "Character" (a Figure) and "NamePlate" with its "Name"; its property "side" is "Left" or
// "Right".
#pragma once

#include "story/dialog/dialog_unit_base_item.h"

namespace Tidewater {

class AnimatedDialogUnitItem final : public DialogUnitBaseItem {
public:
    void Dispose() override { HideCharacter(true); }
    void SetData(const DialogUnitData* unit, bool isPrimary) override;
    void TrySetUnitView(bool isPrimaryChanged) override;

    // The slot is shown unless the name is None.
    void SetCaller(CharactersName name, DialogBackgroundType background, bool isPrimary);
    // On the first block the character grows from nothing.
    void SetUnitView(bool isFirstBlock, bool isPrimary, DialogAnimationType animationType);
    void ChangeUnitAnimation(DialogAnimationType animationType);
    void PlayUnitMoveAnimation(bool isFirstBlock);
    void HideCharacter(bool isImmediate);

private:
    TweenHandle _unitAppearSequence;
    // A character that was hidden grows back even if the speaker has not changed.
    bool _isCharacterShown = false;
};

}  // namespace Tidewater

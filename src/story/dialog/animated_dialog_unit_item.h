// One end of a phone call: a character in front of a backdrop, on a slot that slides towards the middle while they
// speak. It binds "Backdrop", "Character" (a Figure) and "NamePlate" with its "Name"; its property "side" is "Left" or
// "Right".
#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "story/characters/characters_name.h"
#include "story/dialog/dialog_enums.h"

namespace Tidewater {

class AnimatedDialogUnitItem final : public Component {
public:
    DialogUnitItemSide Side() const { return _side; }

    // The slot is shown unless the name is None.
    void SetCaller(CharactersName name, DialogBackgroundType background, bool isPrimary);
    // On the first block the character grows from nothing.
    void SetUnitView(bool isFirstBlock, bool isPrimary, DialogAnimationType animationType);
    void ChangeUnitAnimation(DialogAnimationType animationType);
    void PlayUnitMoveAnimation(bool isFirstBlock);
    void HideCharacter(bool isImmediate);

private:
    void Load(const Json& properties) override;
    void PlayUnitNameScaleAnimation();

    DialogUnitItemSide _side = DialogUnitItemSide::Left;
    bool _isPrimaryUnit = false;
    TweenHandle _unitAppearSequence;
    TweenHandle _unitNameSequence;
};

}  // namespace Tidewater

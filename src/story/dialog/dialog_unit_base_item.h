// The place of one speaker in a dialog. It binds "NamePlate", which rests at its parent's origin, and its "Name"; its
// property "side" is "Left" or "Right".
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "story/dialog/dialog_data.h"

namespace Tidewater {

namespace DialogAnimations {
inline constexpr float AnimationDuration = 0.6f;
inline constexpr float CloseDurationRatio = 0.8f;
inline constexpr float CloseDuration = AnimationDuration * CloseDurationRatio;
}  // namespace DialogAnimations

class DialogUnitBaseItem : public Component {
public:
    DialogUnitItemSide Side() const { return _side; }

    // When the dialog has closed.
    virtual void Dispose() = 0;
    // Null leaves the place empty.
    virtual void SetData(const DialogUnitData* unit, bool isPrimary);
    // A frame later, together with the page's text.
    virtual void TrySetUnitView(bool isPrimaryChanged) = 0;
    virtual CommandPtr GetHideCommand();

protected:
    void ShowName(CharactersName name);
    // Only the one who speaks has a plate.
    void PlayUnitNameScaleAnimation();

    std::optional<DialogUnitData> _unitData;
    bool _isPrimaryUnit = false;

private:
    void Load(const Json& properties) override;

    DialogUnitItemSide _side = DialogUnitItemSide::Left;
    TweenHandle _unitNameSequence;
};

}  // namespace Tidewater

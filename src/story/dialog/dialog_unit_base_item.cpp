/*
 * Holds what a speaker's place shows and animates its name plate. SetData comes first, since the
 * plate animation goes by the primary flag it stores.
 */
#include "story/dialog/dialog_unit_base_item.h"

#include "core/commands/flow.h"
#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "story/characters/characters_name_util.h"
#include "story/chat/chat_visual_data.h"

namespace Tidewater {

void DialogUnitBaseItem::Load(const Json& properties) {
    ReadProperty(properties, "side", _side);
}

void DialogUnitBaseItem::SetData(const DialogUnitData* unit, bool isPrimary) {
    // Copied, so the place does not depend on the page outliving it.
    _unitData = unit ? std::optional(*unit) : std::nullopt;
    _isPrimaryUnit = isPrimary;
}

CommandPtr DialogUnitBaseItem::GetHideCommand() {
    // By default there is nothing to hide.
    return Action();
}

void DialogUnitBaseItem::ShowName(CharactersName name) {
    Require<Label>("Name").SetText(CharactersNameUtil::GetLocalizedName(name));
    // A character without a chat look keeps the plate's present colour.
    if (const ChatVisualData* look = CharactersBlockVisualDataUtil::FindChatVisualData(name)) {
        Require<Image>("NamePlate").SetColor(look->MainColor);
    }
}

void DialogUnitBaseItem::PlayUnitNameScaleAnimation() {
    constexpr float kHalf = DialogAnimations::AnimationDuration / 2;
    // A page turned quickly may find the last animation still running, and both would drive the
    // same scale.
    _unitNameSequence.Kill();
    Node& plate = Require("NamePlate");
    if (!_isPrimaryUnit) {
        _unitNameSequence = Tweens::Scale(plate, 0, kHalf);
        return;
    }
    plate.SetLocalScale(0);
    plate.SetAnchoredPosition({0, 30});
    // The plate grows from 0 to 1.1 in 0.3 seconds while it slides from y 30 to its resting 0,
    // then settles at 1.
    _unitNameSequence = Sequence(*this)
                            .Append(Tweens::Scale(plate, 1.1f, kHalf))
                            .Join(Tweens::AnchoredMoveY(plate, 0, DialogAnimations::AnimationDuration))
                            .Append(Tweens::Scale(plate, 1, kHalf));
}

}  // namespace Tidewater

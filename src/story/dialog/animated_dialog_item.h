// A phone call: both callers in front of their backdrops, above the box. Template "Story/Dialog/AnimatedDialog".
#pragma once

#include "story/dialog/dialog_base_with_blocker_item.h"

namespace Tidewater {

class AnimatedDialogItem final : public DialogBaseWithBlockerItem {
public:
    DialogType GetDialogType() const override { return DialogType::Animated; }

private:
    void AdditionalUpdateDialogVisibility(bool isOnStart, bool isPrimaryUnitChanged) override;
    std::vector<CommandPtr> GetHideAdditionalCommands() override;
};

}  // namespace Tidewater

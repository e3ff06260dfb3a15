// The battle pass's main screen: a ladder of level rows, highest on top, each with a free and a paid reward cell,
// the season's bar and countdown, the way to the paid track and a play button.
#pragma once

#include <optional>

#include "monetization/battle_pass/screens/battle_pass_popup_data.h"
#include "platform/scene/component.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class BattlePassProgressItem;

class BattlePassRewardsPopup final : public PopupWith<BattlePassRewardsPopupData> {
public:
    void CheckTimer(TimeSpan remaining);
    void CheckProgressView();
    void CheckUnlockButtonState();
    void SetCurrentRewardView();
    void SetCompletedState();
    void SetBackgroundView();

private:
    void StartUp() override;
    void OnOpeningComplete() override;
    void Dispose() override;
    void PlayPurchaseAnimation();

    std::vector<Ref<BattlePassProgressItem>> _rows;
    std::optional<Object> _showing;
};

}  // namespace Tidewater

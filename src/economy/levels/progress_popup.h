// Shows the level, its experience and its rewards, and levels up when the bar is full. In automatic mode it does that
// by itself, as often as it can, and then closes.
#pragma once

#include "board/engine/elements/element_item_counting.h"
#include "economy/levels/custom_progress_manager.h"
#include "ui/popups/popup.h"
#include "ui/widgets/view_list.h"

namespace Tidewater {

class PopupRewardItem;

struct ProgressPopupData : BasePopupData {
    CustomProgressManager& Progress;
    CustomProgressManager::Services Services;
    bool IsAutoLevelUpActive = false;
};

class ProgressPopup final : public PopupWith<ProgressPopupData> {
public:
    // A full bar has to be cashed in first.
    bool IsCloseButtonActive() const override;

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void StartUp() override;
    void OnOpeningComplete() override;

    bool CanLevelUp() const;
    double GetMaxProgress() const;

    CommandPtr SetPopupVew(bool isWithAnimation);
    void SetTexts(float filled);
    void SetProgressText(float filled);
    void SetRewards();
    CommandPtr GetRewardsFlightCommand();
    CommandPtr GetLevelUpAnimationCommand(float progressValue);
    void SetStateForLevelUpButton(bool isEnabled);
    CommandPtr Blocked(const std::vector<CommandPtr>& steps);

    CommandPtr OnLevelUpPressed();
    CommandPtr TryAutoLevelUp();
    void TryStartTutorial();

    ViewList<PopupRewardItem> _rewardItems;
    std::vector<ElementItemCountingServerData> _currentRewards;
    // The share of a level that the developers' hidden button adds.
    float _forceIncreaseProgressMultiplier = 0.33f;
    int _blockCount = 0;
};

}  // namespace Tidewater

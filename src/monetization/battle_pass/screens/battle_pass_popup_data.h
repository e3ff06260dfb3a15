// What the battle pass's popups are given. The popups show it and forward presses through these callbacks; they change
// no data of their own.
#pragma once

#include <string>
#include <vector>

#include "monetization/battle_pass/battle_pass_manager.h"
#include "monetization/battle_pass/data/battle_pass_assets_data.h"
#include "ui/popups/popup_data.h"

namespace Tidewater {

class AlternativeDecorInfoManager;
class CollectableItemAnimationUiFactory;
class IElementInfoManager;

class ISoundManager;

struct BattlePassActivationPopupData : BasePopupData {
    Tidewater::ISoundManager& SoundManager;
    Tidewater::IPurchaseManager& PurchaseManager;
    Tidewater::IElementInfoManager& ElementInfoManager;
    const Tidewater::AlternativeDecorInfoManager& AlternativeDecorInfoManager;
    const BattlePassAssetsData* AssetsData = nullptr;
    std::string ProductID;
    Fn<void(const CommonProductData&)> PurchaseCallback;
    std::vector<BattlePassRewardDataItem> ServerRewards;
    const BattlePassProgressData& ProgressData;
    const BattlePassSettingsData& SettingsData;
    BattlePassActivationState State = BattlePassActivationState::Unlock;
    Fn<void(const std::string&, int)> ShowDecorPreview;
};

struct BattlePassExtensionPopupData : BasePopupData {
    Tidewater::ISoundManager& SoundManager;
    Tidewater::IPurchaseManager& PurchaseManager;
    Callback PurchaseCallback;
    Callback CloseCallback;
    std::string ProductId;
    const BattlePassAssetsData* AssetsData = nullptr;
};

struct BattlePassInfoPopupData : BasePopupData {
    const BattlePassAssetsData* AssetsData = nullptr;
};

struct BattlePassAnnouncePopupData : BasePopupData {
    Tidewater::ISoundManager& SoundManager;
    // Without one, the popup shows no countdown.
    TimerHandlerUtil* Timer = nullptr;
    std::string BattlePassId;
};

struct BattlePassShowcasePopupData : BasePopupData {
    Tidewater::ISoundManager& SoundManager;
    TimerHandlerUtil* Timer = nullptr;
    BattlePassAvailableState State = BattlePassAvailableState::Start;
    const BattlePassAssetsData* AssetsData = nullptr;
    std::string BattlePassId;
};

// Filled by the progress manager. The screen writes the last three before it closes, and the opener acts on them.
struct BattlePassRewardsPopupData : BasePopupData {
    Tidewater::ISoundManager& SoundManager;
    const Tidewater::BattlePassData& BattlePassData;
    Tidewater::IElementInfoManager& ElementInfoManager;
    const Tidewater::AlternativeDecorInfoManager& AlternativeDecorInfoManager;
    const Tidewater::BattlePassAssetsData* BattlePassAssetsData = nullptr;
    TimerHandlerUtil* Timer = nullptr;
    CollectableItemAnimationUiFactory* CollectableItemAnimationFactory = nullptr;
    // The callback is given true when the screen is to close.
    Fn<void(BattlePassProgressRewardType, int, Fn<void(bool)>)> OnClaimPressed;
    Fn<void(int, int, Callback)> OnSkipLevelPressed;
    Callback OnBackgroundInfoPressed;
    Callback OnUnlockInfoPressed;
    Callback OnUnlockPressed;
    const IUpdatingValue<bool>& IsPurchased;
    Fn<std::shared_ptr<const RemoteRewardBaseData>(BattlePassProgressRewardType, int)> GetBattlePassRewardData;
    Callback OpenActivateBattlePassPopup;
    Fn<int(int)> GetLevelSkipCost;
    Fn<int()> GetMaxLevel;
    const IUpdatingValue<bool>& IsCompleted;

    std::shared_ptr<bool> IsPlayButtonPressed = std::make_shared<bool>(false);
    std::shared_ptr<std::string> SelectedPreviewID = std::make_shared<std::string>();
    std::shared_ptr<int> SelectedVariationIndex = std::make_shared<int>(0);
};

}  // namespace Tidewater

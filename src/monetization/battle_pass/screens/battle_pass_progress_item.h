// One level row of the rewards screen, template "Popups/BattlePass/ProgressItem", with a free and a paid reward cell
// ("Default", "Premium"), the two halves of the bar that joins it to its neighbours and the skip button of the row
// last reached. And the cell itself, which shows a reward and its claim state.
#pragma once

#include <optional>

#include "monetization/battle_pass/screens/battle_pass_popup_data.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Tidewater {

class BattlePassRewardItem final : public Component {
public:
    struct Setup {
        ISoundManager* sound = nullptr;
        BattlePassProgressRewardItemData* data = nullptr;
        Callback onPressed;
        Fn<bool()> isUnlocked;
        const IUpdatingValue<bool>* isPurchased = nullptr;
        int level = 0;
        std::shared_ptr<const RemoteRewardBaseData> reward;
        IElementInfoManager* elementInfo = nullptr;
        const AlternativeDecorInfoManager* alternativeDecorInfo = nullptr;
        const BattlePassAssetsData* assets = nullptr;
        CollectableItemAnimationUiFactory* factory = nullptr;
        Fn<void(const std::string&, int)> showDecorPreview;
        Callback close;
    };

    BattlePassProgressRewardType RewardType() const { return _rewardType; }
    void Init(Setup setup);
    void SetView(bool isForce, bool isClaimAnimationNeed, bool isCheckMarkAnimationNeed);
    void CheckRewardData(const std::shared_ptr<const RemoteRewardBaseData>& reward);
    CommandPtr GetClaimRewardAnimation(const std::shared_ptr<const RemoteRewardBaseData>& reward);
    void CheckState() { SetView(false, true, true); }
    void CheckStateOnPurchase() { SetView(false, true, false); }
    void SetRewardIdleAnimation(bool isOn);
    void Dispose();
    Sprite RewardImage() const;

private:
    void Load(const Json& properties) override;
    // A reward stands at its cell's left beside its claim button, tick or lock, and in the middle of the cell when
    // there is none of them.
    void PlaceReward(bool isBesideSomething);
    bool IsClaimable() const;

    BattlePassProgressRewardType _rewardType = BattlePassProgressRewardType::Default;
    Setup _setup;
    std::optional<Object> _showing;
};

class BattlePassProgressItem final : public Component {
public:
    struct Setup {
        ISoundManager* sound = nullptr;
        const BattlePassProgressData* progress = nullptr;
        const BattlePassProgressRewardData* data = nullptr;
        Fn<void(BattlePassProgressRewardType, int)> onClaimPressed;
        Fn<void(int, int, Callback)> skipLevelPressed;
        int highestLevel = 0;
        const IUpdatingValue<bool>* isPurchased = nullptr;
        Fn<std::shared_ptr<const RemoteRewardBaseData>(BattlePassProgressRewardType, int)> getBattlePassRewardData;
        IElementInfoManager* elementInfo = nullptr;
        const AlternativeDecorInfoManager* alternativeDecorInfo = nullptr;
        const BattlePassAssetsData* assets = nullptr;
        CollectableItemAnimationUiFactory* factory = nullptr;
        Fn<void(const std::string&, int)> showDecorPreview;
        Callback close;
        Callback openActivateBattlePassPopup;
        Fn<int(int)> getLevelSkipCost;
    };

    void Init(Setup setup);
    void OnLevelUp(bool isForce);
    void CheckView() { OnLevelUp(false); }
    float GetProgressRatio(int level, bool isNext) const;
    CommandPtr CheckLevelSkipButton(int targetAnimatedButtonLevel, bool isNextButtonNeed, bool isForce);
    Sprite DefaultRewardImage() const;
    int Level() const { return _setup.data ? _setup.data->Level() : 0; }
    bool IsUnlocked() const;
    void Dispose();

private:
    std::vector<BattlePassRewardItem*> Cells() const;

    Setup _setup;
    int _cost = 0;
    std::optional<Object> _showing;
};

class BattlePassPurchaseAnimationItem final : public Component {
public:
    void Init();
    void PlayPurchaseAnimation();

private:
    Vec2 _keyStart;
};

}  // namespace Tidewater

// The growth fund's button on the garden's HUD, its popup with the purchase and the list of level rewards, and one
// row of that list. They show the fund's record and the player's level; claims go through the manager.
#pragma once

#include <optional>

#include "monetization/growth_fund/growth_fund_manager.h"
#include "platform/scene/component.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class IProgressDataManager;

struct GrowthFundProgressPopupData : BasePopupData {
    const GrowthFundProgressData& ProgressData;
    const GrowthFundDataContainer& DataContainer;
    GrowthFundDataManager& DataManager;
    // The record's, which a purchase sets through `DataManager`.
    const IUpdatingValue<bool>& IsPurchased;
    IProgressDataManager& ProgressDataManager;
    ISoundManager& SoundManager;
    Fn<void(int, Callback)> OnRewardClaimed;
    IPurchaseManager& PurchaseManager;
    std::string ProductID;
};

class GrowthFundButton final : public Component, public IGrowthFundButtonView {
public:
    void Init(ISoundManager& soundManager, IGrowthFundManager& growthFundManager) override;
    void Dispose() override;

private:
    void OnTick(TimeSpan remaining);

    IGrowthFundManager* _growthFundManager = nullptr;
    std::optional<Object> _showing;
};

class GrowthFundProgressItem final : public Component {
public:
    void Init(ISoundManager& soundManager, const GrowthFundRewardData& rewardData, GrowthFundProgressItemData& itemData,
              IProgressDataManager& progressDataManager, Fn<void(int, Callback)> claimAction,
              const IUpdatingValue<bool>& isPurchased);
    void CheckView();
    void Dispose();
    const GrowthFundRewardData* RewardData() const { return _rewardData; }

private:
    const GrowthFundRewardData* _rewardData = nullptr;
    GrowthFundProgressItemData* _itemData = nullptr;
    IProgressDataManager* _progress = nullptr;
    const IUpdatingValue<bool>* _isPurchased = nullptr;
    std::optional<Object> _showing;
};

class GrowthFundProgressPopup final : public PopupWith<GrowthFundProgressPopupData> {
public:
    // The hard and the soft currency that the rows give; energy is left out.
    std::pair<int, int> GetRewards() const;

private:
    void StartUp() override;
    void Dispose() override;
    void PurchaseCallback(bool success, const ICommonProductData* productData);
    void CheckView();

    std::vector<GrowthFundProgressItem*> _progressItems;
};

}  // namespace Tidewater

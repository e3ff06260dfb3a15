// The popups around the battle pass's rewards screen: the one that sells the paid track, the extension at the end of a
// season, the information page, the announcement of the next season and the showcase that opens and closes one.
#pragma once

#include <optional>

#include "core/analytics/transaction_data.h"
#include "monetization/battle_pass/screens/battle_pass_popup_data.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class PopupSample;

// For the popup checks: a season under way at its fourth level, its first free rewards claimed, and its paid track
// bought or not. The sample keeps it.
const BattlePassData& SampleSeason(PopupSample& game, bool isPurchased);

class BattlePassActivationPopup final : public PopupWith<BattlePassActivationPopupData> {
public:
    // The soft and the hard total of the rewards listed.
    std::pair<int, int> CheckRewardsPanel();

private:
    void StartUp() override;
    void Shutdown() override;
    void SetPopupView();
    void SetPopupTitle(bool isFirst);
    void SetUpPackButton(TransactionRewardData transactionRewardData);
    void DisposePackButton();
    void PurchaseCallback(bool success, const CommonProductData& product);

    std::vector<Ref<Node>> _items;
};

class BattlePassExtensionPopup final : public PopupWith<BattlePassExtensionPopupData> {
private:
    void StartUp() override;
    void OnClosingStarted() override;
    void Shutdown() override;
    // Runs the close callback, once, unless the extension was bought.
    void Decline();
    void SetUpPackButton(TransactionRewardData transactionRewardData);
    void DisposePackButton();
    void PurchaseCallback(bool success, const CommonProductData& product);

    // Bought or declined: what happens at the season's end is settled.
    bool _isDecided = false;
};

class BattlePassInfoPopup final : public PopupWith<BattlePassInfoPopupData> {
private:
    void StartUp() override;
};

class BattlePassAnnouncePopup final : public PopupWith<BattlePassAnnouncePopupData> {
private:
    void StartUp() override;
    void Dispose() override;
    void CheckTimer(TimeSpan remaining);

    bool _isClosedByTimer = false;
    std::optional<Object> _showing;
};

class BattlePassShowcasePopup final : public PopupWith<BattlePassShowcasePopupData> {
private:
    void StartUp() override;
    void Dispose() override;
    void SetPopupView(bool isStart);
    void CheckTimer(TimeSpan remaining);

    bool _isClosedByTimer = false;
    std::optional<Object> _showing;
};

}  // namespace Tidewater

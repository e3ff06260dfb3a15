// The diamond vault: every task puts 30 diamonds in it, up to 600, and from 300 on the player can buy its content for
// one store product. A full vault is emptied unbought when its countdown runs out; every emptying starts a cooldown.
// It is on only once the starter pack has left its main offer, and never in a cooldown.
#pragma once

#include "core/events/safe_action.h"
#include "core/logger.h"
#include "hud/screen/diamond_vault_icon_view.h"
#include "monetization/diamond_vault/diamond_vault_manager.h"
#include "monetization/diamond_vault/starter_pack_state.h"
#include "monetization/purchases/offers_statistic_data_supportable.h"
#include "platform/scene/node.h"

namespace Tidewater {

class CharacterStateDataManager;
class CollectableItemAnimationUiFactory;
class ICurrenciesManager;
class IDailyTaskManager;
class IGameFlowEndManager;
class IPopupManager;
class ITodoListManager;
struct ToDoListTaskData;

class DiamondVaultManager final : public Object, public IDiamondVaultManager, public IOffersStatisticDataSupportable {
public:
    struct Services {
        DiamondVaultDataManager& data;
        IPopupManager& popups;
        ISoundManager& sound;
        IPurchaseManager& purchases;
        ICurrenciesManager& currencies;
        ITodoListManager& todoList;
        IGameFlowEndManager& gameFlowEnd;
        const CharacterStateDataManager& charactersState;
        CollectableItemAnimationUiFactory& rewardFactory;
        const IStarterPackData& starterPack;
        const DiamondVaultOfferDataContainer& product;
        IDailyTaskManager& dailyTasks;
        // Each task of the plain event that is done.
        const ISafeAction<>& plainEventTaskCompleted;
        Fn<IDiamondVaultIconView*()> hudIcon;
    };

    explicit DiamondVaultManager(Services services);

    const IDiamondVaultDataManager& DataManager() const override { return _services.data; }
    const IUpdatingValue<bool>& IsActive() const override { return _isActive; }
    bool CanBePurchased() const override { return _services.data.Data().CanBePurchased(); }
    void TryShowPopup() override;
    void TryShowDiamondVaultAnimation(Vec2 screenPosition) override;

    Tidewater::OffersStatisticType OffersStatisticType() const override { return OffersStatisticType::DiamondVault; }
    void StatisticDataInit(OfferPurchasedAction onOfferPurchased) override { _onOfferPurchased = onOfferPurchased; }

    CommandPtr GetPopupOpeningCommand();
    struct DiamondVaultPopupData GetPopupData();
    // The reward of a purchase: `amount` is what the popup showed when the purchase began.
    void BuyProductCompleteSuccess(const Node& target, const ICommonProductData& product, int amount,
                                   Callback paymentSuccessAction);
    void Dispose();

private:
    // The vault paid for in a run that ended before the game had the purchase: paid out now, and emptied.
    bool PayOut(const ICommonProductData& product);
    void CheckIsActive();
    void OnStarterPackStateChange();
    void OnTaskComplete();
    void OnToDoTaskComplete(const ToDoListTaskData& task);

    Services _services;
    ConsoleOutDebugLogUtil _logger{"DiamondVaultManager"};
    UpdatingValue<bool> _isActive;
    bool _isValidToShowPopup = false;
    OfferPurchasedAction _onOfferPurchased;
};

}  // namespace Tidewater

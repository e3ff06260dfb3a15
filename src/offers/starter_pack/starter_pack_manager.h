// The starter pack: it opens once the given to-do task is complete and no story or popup is showing, counts its states
// down, sells through its popup, pays coins, crystals and energy (the units its packs list are shown, not given) and
// asks for a notification an hour before a selling state ends. A pack whose payment outlived the run that bought it is
// paid out when the store delivers it again at the next start.
#pragma once

#include <memory>
#include <optional>

#include "core/logger.h"
#include "core/time/countdown.h"
#include "economy/notifications/notification_data.h"
#include "offers/content/element_offer_item.h"
#include "offers/content/offer_items_data_container.h"
#include "offers/offer_managers.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "offers/starter_pack/starter_pack_popup.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class ICurrenciesManager;
class IEnergyManager;
class IPopupManager;
class IPurchaseManager;
class ISoundManager;

class StarterPackManager final : public Object, public IStarterPackManager, public IOffersStatisticDataSupportable {
public:
    struct Services {
        StarterPackDataManager& data;
        ISoundManager& sound;
        IPopupManager& popups;
        IPurchaseManager& purchases;
        // Of the to-do list, which may load its record anew.
        Fn<bool(const std::string&)> isTaskCompleted;
        IEnergyManager& energy;
        ICurrenciesManager& currencies;
        const IRemoteConfigData& remoteConfig;
        const IItemViewAssetsManager& elementViews;
        const OfferItemsDataContainer& offerItems;
        CollectableItemAnimationUiFactory& rewardFactory;
        OpenInfoPopupAction openInfoPopup;
        // Runs the command once no story block and no popup is showing.
        Fn<void(CommandPtr)> doWhenGameFlowComplete;
    };

    explicit StarterPackManager(Services services);

    bool IsOfferActive() const override { return _services.data.IsOfferActive(); }
    void TryStartOffer() override;
    void ShowStarterPackOfferPopup() override;
    CommandPtr GetTaskCompletePostProcess() override;
    const IUpdatingValue<StarterPackOfferState>& OfferCurrentState() const override {
        return _services.data.OfferCurrentState();
    }
    const IUpdatingValue<std::string>& OfferTimeSpan() const override { return _offerTimeSpan; }
    std::string GetDiscountTextLocalizationKey() const override;

    // After the store has taken the money: pays, runs the popup's closing, ends the offer and thanks the player.
    void BuyProductCompleteSuccess(const OfferPackBaseItem& pack, const CommonProductData* productData, int index,
                                   const Node& target, Callback paymentSuccessAction);

    std::vector<NotificationData> GetNotificationsData() override;

    Tidewater::OffersStatisticType OffersStatisticType() const override {
        return Tidewater::OffersStatisticType::StarterPack;
    }
    const IUpdatingValue<bool>& IsActive() const override;
    void StatisticDataInit(OfferPurchasedAction onOfferPurchased) override {
        _onOfferPurchased = std::move(onOfferPurchased);
    }

    StarterPackDataManager& DataManager() const { return _services.data; }
    // What the popup is opened with: the main bundle in the main state, else the discount.
    StarterPackPopupData MakePopupData() { return MakePopupData(_services.data.Data().OfferCurrentState()); }
    // The same for a state that the popup is to show.
    StarterPackPopupData MakePopupData(const IUpdatingValue<StarterPackOfferState>& state);
    // With the countdown that the popup shows in place of the running offer's.
    StarterPackPopupData MakePopupData(const IUpdatingValue<StarterPackOfferState>& state,
                                       const IUpdatingValue<std::string>& timeLeft);
    void Dispose();

private:
    ConsoleOutDebugLogUtil _debugLogUtil{"StarterPackManager"};

    // A pack paid for in a run that ended before the game had it: paid out now, as its popup would have, and the
    // offer ends bought. Only while the pack is on sale: the other offers sell the same products.
    bool PayOut(const ICommonProductData& product);
    void CheckLaunch();
    void TryStartTimer();
    void TryChangeOfferState();
    void StopTimer();

    Services _services;
    UpdatingValue<std::string> _offerTimeSpan;
    std::unique_ptr<TimerHandlerUtil> _timerHandler;
    // A countdown replaced from inside its own callback lives on until the next is replaced.
    std::unique_ptr<TimerHandlerUtil> _retiredTimerHandler;
    OfferPurchasedAction _onOfferPurchased;
    mutable UpdatingValue<bool> _isActive;
};

}  // namespace Tidewater

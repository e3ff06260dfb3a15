// The special offers: five offer managers in three offer cells. A cell shows at most one of its offers at a time and
// decides, when one ends, which comes next and after how long a pause. The manager pays bought packs, opens an offer's
// popup, opens the last running offer at start-up, lists the offers' store products and reports purchases.
//
// Cell 0 (sequential): the generator and active-task offers, taking turns, with pauses, once the starter pack is over.
// Cell 1: the energy and conversion offers. Cell 2: the remote offer.
#pragma once

#include "core/logger.h"
#include "offers/offer_managers.h"
#include "offers/special/offer_kinds.h"

namespace Tidewater {

class ICurrenciesManager;
class IEnergyManager;
class UnitsQueueManager;

class SpecialOfferCellSubModule : public Object {
public:
    SpecialOfferCellSubModule(int index, std::vector<OfferManagerBase*> offerManagers,
                              SpecialOffersDataManager& dataManager);

    int Index() const { return _index; }
    const std::vector<OfferManagerBase*>& OfferManagers() const { return _offerManagers; }
    std::vector<SpecialOfferType> ValidOffers() const;

    virtual bool IsCellActive() const { return true; }
    virtual void Dispose();
    // Makes the cell's state current: a countdown, the next offer or a pause.
    virtual void SetOffersState();
    virtual void TrySetOffer();

protected:
    bool HasActiveOffer() const;
    void RemoveOffers();

    int _index;
    std::vector<OfferManagerBase*> _offerManagers;
    SpecialOffersDataManager& _dataManager;
};

class SequentialOfferCellSubModule final : public SpecialOfferCellSubModule {
public:
    SequentialOfferCellSubModule(int index, std::vector<OfferManagerBase*> offerManagers,
                                 SpecialOffersDataManager& dataManager, StarterPackDataManager& starterPack,
                                 const IRemoteConfigData& remoteConfigData);

    bool IsCellActive() const override { return IsAvailable() && !IsOnDelay(); }
    void Dispose() override;
    void SetOffersState() override;
    void TrySetOffer() override;

    bool IsAvailable() const;
    bool IsOnDelay() const;
    double DelayHours() const;

private:
    void SetupTimerHandler();
    void SetDelayTimer();
    void OnStarterPackStateChanged();
    void SetFirstPricePoint();
    const SpecialOfferCellData& Cell() const { return _dataManager.GetOfferCellData(_index); }

    StarterPackDataManager& _starterPack;
    const IRemoteConfigData& _remoteConfigData;
    std::unique_ptr<TimerHandlerUtil> _delayTimer;
    std::unique_ptr<TimerHandlerUtil> _retiredDelayTimer;
};

class SpecialOffersManager final : public Object,
                                   public ISpecialOffersManager,
                                   public IPurchaseSupportable,
                                   public IOffersStatisticDataSupportable {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        IPurchaseManager& purchases;
        IAnalyticsManager& analytics;
        IMonetizationManager& monetization;
        IEnergyManager& energy;
        const IItemViewAssetsManager& elementViews;
        SpecialOffersDataManager& data;
        const IUpdatingValue<int>& daysInGame;
        ICurrenciesManager& currencies;
        const IUpdatingValue<int>& level;
        UnitsQueueManager& queue;
        StarterPackDataManager& starterPack;
        Fn<bool(const std::string&)> isTaskCompleted;
        const ToDoListServerData& toDoListServerData;
        const IRemoteConfigData& remoteConfig;
        const OfferItemsDataContainer& offerItems;
        OpenInfoPopupAction openInfoPopup;
        const IUpdatingValue<Currency>& energyRefillCount;
    };

    explicit SpecialOffersManager(Services services);

    bool HasAnyActiveOffer() const override { return _services.data.HasAnyActiveOffer(); }
    void TryShowLastOfferPopup() override;
    void ShowPopupByType(SpecialOfferType offerType);
    OfferManagerBase& GetManagerByType(SpecialOfferType offerType) const;
    SpecialOfferCellSubModule* GetCellSubmodule(SpecialOfferType offerType) const;
    void GetRewards(const OfferPackBaseItem& pack, SpecialOfferType offerType, int bundleId,
                    const ICommonProductData* productData);
    // A pack of a running offer paid for in a run that ended before the purchase reached its popup: paid and counted
    // as the popup would have, and the offer ends when nothing is left to buy. Answers whether the product was one.
    bool PayOut(const ICommonProductData& product);

    std::vector<CommonProductData> GetProducts() const override;
    Tidewater::OffersStatisticType OffersStatisticType() const override {
        return Tidewater::OffersStatisticType::SpecialOffer;
    }
    const IUpdatingValue<bool>& IsActive() const override;
    void StatisticDataInit(OfferPurchasedAction onOfferPurchased) override {
        _onOfferPurchased = std::move(onOfferPurchased);
    }

    SpecialOffersDataManager& DataManager() const { return _services.data; }
    const std::vector<std::unique_ptr<SpecialOfferCellSubModule>>& Cells() const { return _cells; }
    void Dispose();

private:
    Services _services;
    std::vector<std::unique_ptr<OfferManagerBase>> _offerManagers;
    std::vector<std::unique_ptr<SpecialOfferCellSubModule>> _cells;
    OfferPurchasedAction _onOfferPurchased;
    mutable UpdatingValue<bool> _isActive;
    ConsoleOutDebugLogUtil _debugLogUtil{"SpecialOffersManager"};
};

}  // namespace Tidewater

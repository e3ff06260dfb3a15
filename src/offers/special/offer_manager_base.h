// The common life of a special offer: whether it may start, starting it with its next bundle, its countdown, its end
// and what a purchase does. Five kinds derive from it (offer_kinds.h); the offer cells decide which of them is tried
// and when (special_offers_manager.h).
#pragma once

#include <memory>
#include <optional>

#include "core/time/countdown.h"
#include "offers/content/element_offer_item.h"
#include "offers/content/offer_items_data_container.h"
#include "offers/special/special_offers_data_manager.h"
#include "ui/popups/popup_data.h"

namespace Tidewater {

class IMonetizationManager;
class IPopupManager;
class ISoundManager;
class SpecialOfferCellSubModule;

// The pack, the kind, the bundle's id and the product bought.
using SpecialOfferRewardAction = Fn<void(const OfferPackBaseItem&, SpecialOfferType, int, const ICommonProductData*)>;

class OfferManagerBase : public Object {
public:
    struct Services {
        ISoundManager& SoundManager;
        IPopupManager& PopupManager;
        IPurchaseManager& PurchaseManager;
        IMonetizationManager& MonetizationManager;
        const IItemViewAssetsManager& ElementViewAssetsManager;
        SpecialOffersDataManager& DataManager;
        const OfferItemsDataContainer& OfferItemsDataContainer;
        SpecialOfferRewardAction GetRewardAction;
        OpenInfoPopupAction OpenInfoPopup;
        Fn<SpecialOfferCellSubModule*(SpecialOfferType)> GetCellSubmodule;
        const IRemoteConfigData& RemoteConfigData;
    };

    explicit OfferManagerBase(Services services) : _services(std::move(services)) {}

    virtual SpecialOfferType OfferType() const = 0;
    // How often each pack of one offer can be bought.
    virtual int OfferPackCount() const = 0;
    virtual bool CanStartTimer() const { return IsOfferActive(); }
    virtual bool IsOfferAvailable() const = 0;
    virtual bool IsOffersFullyBought() const;
    virtual void Dispose() {}
    virtual void TrySetOffer();

    bool IsOfferTimerActive() const;
    bool IsOfferActive() const { return IsOfferAvailable() && IsOfferTimerActive(); }
    bool IsOfferValidForQueue() const;
    void StartTimer();
    void TryRemoveOffer();
    void OnOfferExpired();
    void BuyComplete(const OfferPackBaseItem& pack, int packIndex, const ICommonProductData* productData);
    // A pack of the offer's bundle and the position its popup shows it at.
    struct SoldPack {
        std::shared_ptr<const OfferPackBaseItem> pack;
        int position = 0;
    };
    // The pack at that position of the offer's bundle, when the product buys it and it has purchases left, or none. The
    // product may be the pack's discounted one or its plain one: which of them the popup sold depended on purchases
    // that this run may not know. The offer's time may have run out since: an open popup still sells.
    std::optional<SoldPack> FindSoldPack(const std::string& productId, int position) const;
    // Shows the kind's popup for its current bundle.
    virtual void OpenOfferPopup() = 0;
    // What that popup is shown with.
    virtual AnyPopupData MakePopupData() = 0;

    const ISafeAction<>& TimerExpiredAction() const { return _timerExpiredAction; }
    const ISafeAction<>& OnOfferChanged() const { return _onOfferChanged; }
    const IUpdatingValue<std::string>& RefreshingTimeText() const { return _refreshingTimeText; }
    const SpecialOfferBaseData& Data() const { return _services.DataManager.GetOfferDataByType(OfferType()); }

    static int GetOfferDurationInHours(SpecialOfferType offerType);

protected:
    virtual void SetupTimerHandler();
    virtual void SetNextOfferData() = 0;
    // The current bundle's packs, by the position that the popup shows them at; none when the bundle has gone.
    virtual std::vector<std::shared_ptr<const OfferPackBaseItem>> ShownPacks() const = 0;
    // Whether the saved bundle is one the container holds: an offer of a bundle that has gone counts as ended.
    virtual bool HasCurrentBundle() const = 0;
    virtual DateTime TimerTarget() const;
    void SetOffer();
    // The fields that every kind's popup takes.
    template <class T>
    T MakeBasePopupData(bool hasAnyBoughtOffer) {
        T data;
        data.SoundManager = &_services.SoundManager;
        data.PurchaseManager = &_services.PurchaseManager;
        data.MonetizationManager = &_services.MonetizationManager;
        data.ElementViewAssetsManager = &_services.ElementViewAssetsManager;
        data.OfferData = &Data();
        data.OpenInfoPopup = _services.OpenInfoPopup;
        data.RefreshingTimeText = &_refreshingTimeText;
        data.OnPaymentSuccess = Bind(&OfferManagerBase::BuyComplete);
        data.OnOfferExpired = Bind(&OfferManagerBase::OnOfferExpired);
        data.OnPurchaseStarted = Bind([this](int position, const std::string& productId) {
            DataManager().SetPurchaseUnderWay(OfferType(), position, productId);
        });
        data.OnPurchaseAnswered = Bind([this] { DataManager().ClearPurchaseUnderWay(); });
        data.HasAnyBoughtOffer = hasAnyBoughtOffer;
        data.OffersCount = OfferPackCount();
        data.SmartOffersDataContainer = &_services.DataManager.SmartOffersDataContainer;
        data.RemoteConfigData = &_services.RemoteConfigData;
        return data;
    }
    // Makes the countdown to TimerTarget, which starts at once.
    void BuildTimer();
    const OfferManagerBase::Services& Shared() const { return _services; }
    SpecialOffersDataManager& DataManager() const { return _services.DataManager; }

    SafeAction<> _onOfferChanged;

private:
    Services _services;
    SafeAction<> _timerExpiredAction;
    UpdatingValue<std::string> _refreshingTimeText;
    std::unique_ptr<TimerHandlerUtil> _timerHandler;
    // A countdown replaced from inside its own callback lives until the next is replaced.
    std::unique_ptr<TimerHandlerUtil> _retiredTimerHandler;
};

}  // namespace Tidewater

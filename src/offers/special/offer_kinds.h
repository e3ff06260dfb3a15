// The five kinds of special offer. Each says when it may run, which bundle comes next and which popup shows it.
#pragma once

#include "board/engine/elements/currency.h"
#include "offers/offer_managers.h"
#include "offers/special/offer_manager_base.h"

namespace Tidewater {

class IAnalyticsManager;
class StarterPackDataManager;
class ToDoListServerData;

// Board units for players in their first days, between levels 4 and 8.
class GeneratorOfferManager final : public OfferManagerBase {
public:
    GeneratorOfferManager(Services services, const IUpdatingValue<int>& daysInGame, const IUpdatingValue<int>& level);
    SpecialOfferType OfferType() const override { return SpecialOfferType::Generator; }
    int OfferPackCount() const override { return 3; }
    bool IsOfferAvailable() const override;
    bool IsOffersFullyBought() const override;
    void Dispose() override;
    void OpenOfferPopup() override;
    AnyPopupData MakePopupData() override;

private:
    void SetNextOfferData() override { DataManager().SetNextGeneratorOffer(); }
    bool HasCurrentBundle() const override;
    std::vector<std::shared_ptr<const OfferPackBaseItem>> ShownPacks() const override;

    const IUpdatingValue<int>& _daysInGame;
    const IUpdatingValue<int>& _level;
};

// Units that an open task needs.
class ActiveTaskOfferManager final : public OfferManagerBase {
public:
    ActiveTaskOfferManager(Services services, const ToDoListServerData& toDoListServerData,
                           Fn<bool(const std::string&)> isTaskCompleted);
    SpecialOfferType OfferType() const override { return SpecialOfferType::ActiveTask; }
    int OfferPackCount() const override { return 3; }
    bool IsOfferAvailable() const override { return !GetValidOffers().empty(); }
    bool IsOffersFullyBought() const override;
    void OpenOfferPopup() override;
    AnyPopupData MakePopupData() override;
    // The ids of the bundles that hold a unit of a type that an open task needs, without repeats, in the order found.
    std::vector<int> GetValidOffers() const;

private:
    void SetNextOfferData() override;
    bool HasCurrentBundle() const override;
    std::vector<std::shared_ptr<const OfferPackBaseItem>> ShownPacks() const override;

    const ToDoListServerData& _toDoListServerData;
    Fn<bool(const std::string&)> _isTaskCompleted;
};

// After the third paid refill of energy.
class EnergyOfferManager final : public OfferManagerBase {
public:
    EnergyOfferManager(Services services, IAnalyticsManager& analytics, const IUpdatingValue<Currency>& refillCount);
    SpecialOfferType OfferType() const override { return SpecialOfferType::Energy; }
    int OfferPackCount() const override { return 3; }
    bool IsOfferAvailable() const override { return _refillCount.Value() >= 3; }
    void Dispose() override;
    void OpenOfferPopup() override;
    AnyPopupData MakePopupData() override;

private:
    void SetNextOfferData() override;
    // It falls back to its first bundle.
    bool HasCurrentBundle() const override { return true; }
    std::vector<std::shared_ptr<const OfferPackBaseItem>> ShownPacks() const override;

    IAnalyticsManager& _analytics;
    const IUpdatingValue<Currency>& _refillCount;
};

// For a player who never paid, once the starter pack ran out: an offer of 48 hours between cooldowns.
class ConversionOfferManager final : public OfferManagerBase {
public:
    ConversionOfferManager(Services services, StarterPackDataManager& starterPack);
    SpecialOfferType OfferType() const override { return SpecialOfferType::Conversion; }
    int OfferPackCount() const override { return 1; }
    bool CanStartTimer() const override { return IsOfferActive() || IsCooldownActive(); }
    bool IsOfferAvailable() const override;
    void Dispose() override;
    void TrySetOffer() override;
    void OpenOfferPopup() override;
    AnyPopupData MakePopupData() override;
    bool IsCooldownActive() const;

private:
    void SetupTimerHandler() override;
    void SetNextOfferData() override;
    bool HasCurrentBundle() const override;
    std::vector<std::shared_ptr<const OfferPackBaseItem>> ShownPacks() const override;
    DateTime TimerTarget() const override;
    void TrySetFirstCooldown();
    void OnAnyPurchase();
    int CooldownDays() const { return Data().SeenOffersCount < 2 ? 3 : 6; }

    StarterPackDataManager& _starterPack;
};

// Chosen by remote configuration: its bundle, its start date and the level it needs.
class RemoteOfferManager final : public OfferManagerBase {
public:
    RemoteOfferManager(Services services, const IUpdatingValue<int>& level);
    SpecialOfferType OfferType() const override { return SpecialOfferType::Remote; }
    int OfferPackCount() const override { return 3; }
    bool IsOfferAvailable() const override;
    void Dispose() override;
    void OpenOfferPopup() override;
    AnyPopupData MakePopupData() override;

private:
    void SetNextOfferData() override;
    bool HasCurrentBundle() const override;
    std::vector<std::shared_ptr<const OfferPackBaseItem>> ShownPacks() const override;
    // None when the date does not parse.
    std::optional<DateTime> StartDate() const;

    const IUpdatingValue<int>& _level;
};

}  // namespace Tidewater

// The rules of energy: a generator tap costs one unit, a refill adds a hundred, and a video a few for nothing.
#pragma once

#include "board/engine/elements/currency.h"
#include "core/events/updating_value.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/notifications/notification_data.h"

namespace Tidewater {

enum class UnitType;
class CombinedMarketDataManager;
class IMonetizationManager;
class IPassOffer;
class INotEnoughFundsManager;
class IPopupManager;
class IRemoteConfigData;
class ISoundManager;
class ITutorialManager;
class TutorialStepController;
struct EnergyPanelItemData;
struct FillEnergyPopupData;

class IEnergyManager {
public:
    virtual ~IEnergyManager() = default;

    virtual bool HasEnergy() const = 0;
    virtual std::shared_ptr<EnergyPanelItemData> GetEnergyPanelData() = 0;
    virtual void IncreaseEnergy(int count) = 0;
    // Whether the tap may go ahead. When it may not, the player is led to a refill; a tap that a lesson asks for goes
    // ahead free with no energy left.
    virtual bool TryDecreaseEnergy(UnitType unitType, bool isNoNeedEnergy) = 0;
    virtual EnergyDataManager& DataManager() = 0;
};

class EnergyManager final : public Object, public IEnergyManager, public INotificationsSupportable {
public:
    static constexpr int EnergyMaxCount = EnergyData::kMaxCount;
    static constexpr int AutoRefillDelayInMinutes = EnergyData::kRefillMinutes;
    // In crystals, for the first refill of a day.
    static constexpr int RefillStartPrice = 5;
    static constexpr int FreeRefillIteration = 3;

    struct Services {
        EnergyDataManager& data;
        ISoundManager& sound;
        CombinedMarketDataManager& marketData;
        IPopupManager& popups;
        INotEnoughFundsManager& notEnoughFunds;
        IMonetizationManager& monetization;
        ITutorialManager& tutorial;
        IPassOffer& battlePass;
        const IRemoteConfigData& remoteConfig;
        const IUpdatingValue<Ref<TutorialStepController>>& tutorialStepController;
        // Zero-based.
        const IUpdatingValue<int>& progressLevel;
    };

    explicit EnergyManager(Services services);

    const Currency& EnergyCount() const { return _services.data.Data().EnergyCount.Value(); }
    bool HasEnergy() const override { return EnergyCount() > 0; }
    EnergyDataManager& DataManager() override { return _services.data; }
    void IncreaseEnergy(int count) override { _services.data.ChangeEnergyCount(count); }
    bool TryDecreaseEnergy(UnitType unitType, bool isNoNeedEnergy) override;

    // Once it is paid for.
    void RefillEnergy();
    // What the next video pays, and whether one is on offer.
    int EnergyFreeCount() const;
    bool IsFreeActive() const;
    void GetFreeEnergy();

    void ShowMoreEnergyPopup();
    FillEnergyPopupData GetFillEnergyPopupData();
    std::shared_ptr<EnergyPanelItemData> GetEnergyPanelData() override;
    std::vector<NotificationData> GetNotificationsData() override;

private:
    void TryResetRefillCount();

    Services _services;
};

}  // namespace Tidewater

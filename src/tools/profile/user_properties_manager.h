// Recomputes the user properties from the rest of the game, keeps them under a preferences key of their own and, after
// every change, hands all of them to Amplitude. Nothing is batched: each change of a watched value writes the record
// and sends every property again. The record is also what remote configuration is told of the player.
#pragma once

#include <optional>

#include "core/events/updating_value.h"
#include "core/logger.h"
#include "core/saves/record_manager.h"
#include "tools/profile/user_properties_data.h"

namespace Tidewater {

class IAmplitudeManager;
class ICurrenciesManager;
class ICurrencyConverterManager;
class IMonetizationDataManager;
class IProgressDataManager;
class IPurchaseManager;
class IRemoteConfigData;
class ITodoListManager;
class DayProgressDataManager;
class NotificationsDataManager;
class PurchaseDataManager;
class RetentionDataManager;
struct IpData;

class IUserPropertiesDataManager {
public:
    virtual ~IUserPropertiesDataManager() = default;
    // The record as a plain object, as a remote-configuration fetch sends it.
    virtual Json GetStructData() const = 0;
};

template <class Record>
class UserPropertiesBaseDataManager : public MainLightDataManager<Record>, public IUserPropertiesDataManager {
public:
    void Save() { this->SaveData(); }
    const Record& GetData() const { return this->Data(); }
    Record& Properties() { return this->LocalData(); }
    Json GetStructData() const override { return ToJson(this->Data()); }

protected:
    explicit UserPropertiesBaseDataManager(std::string className)
        : MainLightDataManager<Record>({.className = std::move(className)}) {
        this->LoadData();
    }
};

class UserPropertiesDefaultDataManager final : public UserPropertiesBaseDataManager<UserPropertiesData> {
public:
    UserPropertiesDefaultDataManager() : UserPropertiesBaseDataManager("UserPropertiesDefaultDataManager") {}
};

class UserPropertiesCustomDataManager final : public UserPropertiesBaseDataManager<UserPropertiesCustomData> {
public:
    UserPropertiesCustomDataManager() : UserPropertiesBaseDataManager("UserPropertiesCustomDataManager") {}
};

template <class Record>
class UserPropertiesManager : public Object {
public:
    struct Services {
        IPurchaseManager& purchases;
        const ICurrencyConverterManager& currencyConverter;
        const NotificationsDataManager& notifications;
        const PurchaseDataManager& purchaseData;
        const IRemoteConfigData& remote;
        const RetentionDataManager& retention;
        const ICurrenciesManager& currencies;
        const IMonetizationDataManager& monetization;
        UserPropertiesBaseDataManager<Record>& record;
        // Writes the record and sends every property.
        Callback saveAction;
    };

    explicit UserPropertiesManager(Services services);
    ~UserPropertiesManager() override = default;

    virtual void Dispose();
    virtual void CheckPurchaseData();

    static std::string PaidUserType(float sumOfIAPs);

protected:
    Record& Properties() { return Base.record.Properties(); }
    void SaveAction() { Base.saveAction(); }

    Services Base;
    ConsoleOutDebugLogUtil DebugLogUtil{"UserPropertiesManager"};

private:
    void CheckNotificationData();
    void CheckCurrencies();
    void CheckAdsData();
    void CheckData();
    void CheckPurchaseRetentionData();
    // False when the stored conversion data could not be read.
    bool CheckConversionData();
    void CheckRetention();
    void OnLocationData(const std::optional<IpData>& location);
};

class UserPropertiesCustomManager final : public UserPropertiesManager<UserPropertiesCustomData> {
public:
    struct CustomServices {
        IAmplitudeManager& amplitude;
        const DayProgressDataManager& dayProgress;
        const IProgressDataManager& progress;
        const ITodoListManager& todoList;
        // The permanent event's name, empty while none runs, and whether any event has run; without the first the
        // event is never heard of.
        const IUpdatingValue<std::string>* permanentEventName = nullptr;
        Fn<bool()> hasPermanentEventRetention;
        std::vector<std::string> specialOfferProductIds;
        std::vector<std::string> limitedTimeOfferProductIds;
    };

    UserPropertiesCustomManager(Services services, CustomServices custom);

    void Dispose() override;
    void CheckPurchaseData() override;

private:
    void CheckRemoteDataItems();
    void CheckDayProgress();
    void CheckLevel();
    void CheckMainTask();
    void CheckPermanentEvent();

    std::optional<CustomServices> _custom;
};

}  // namespace Tidewater

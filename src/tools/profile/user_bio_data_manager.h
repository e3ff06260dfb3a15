// Keeps the user profile record and uploads it to the cloud whenever a significant fact changes. The record manager
// writes the record and raises an event with whether an upload is wanted; the manager listens to the other features
// and posts the record to "UsersData/<device id>/BioData", a path that never depends on sign-in.
#pragma once

#include "core/logger.h"
#include "core/saves/record_manager.h"
#include "tools/profile/user_bio_data.h"

namespace Tidewater {

class ICurrenciesManager;
class IFireBaseDataBaseManager;
class IPrivacyPolicyData;
class IPrivacyPolicyDataManager;
class IProgressDataManager;
class IPurchaseManager;
class IRemoteConfigData;
class IRemoteConfigDataBaseManager;
class ITodoListDataManager;
class RetentionDataManager;

class IUserBioDataBaseDataManager {
public:
    virtual ~IUserBioDataBaseDataManager() = default;
    // The section as its JSON. Throws std::out_of_range("userBioSection") for a value outside the six.
    virtual Json GetData(UserBioSection userBioSection) const = 0;
    // The whole record, as uploaded.
    virtual Json GetData() const = 0;
    virtual const UserBioPaymentData& PaymentData() const = 0;
};

class IUserBioDataControlDataManager {
public:
    virtual ~IUserBioDataControlDataManager() = default;
    // Raised after every update, with whether an upload is wanted.
    virtual const ISafeAction<bool>& OnDataUpdate() const = 0;
    virtual void UpdatePrivacyPolicyData(const IPrivacyPolicyData& data) = 0;
    virtual void UpdateRetentionData(const RetentionDataManager& retention) = 0;
    virtual void OnProcessPurchase(const ICommonProductData& product) = 0;
    virtual void OnHardCurrencyChanged(const ICurrenciesManager& currencies) = 0;
    virtual void OnSoftCurrencyChanged(const ICurrenciesManager& currencies) = 0;
    virtual void OnDataUpdateCheck(bool isUploadNeeded) = 0;
    virtual void CheckRemoteData(const IRemoteConfigData& remote) = 0;
    virtual void OnCurrencyChangeWithIAPReason(CurrencyType currencyType, const Currency& amount) = 0;
};

template <class TProgress>
class UserBioDataBaseDataManager : public MainLightDataManager<UserBioDefaultData<TProgress>>,
                                   public IUserBioDataBaseDataManager,
                                   public IUserBioDataControlDataManager {
public:
    using Record = UserBioDefaultData<TProgress>;

    const Record& CloudData() const { return this->Data(); }
    Json GetData(UserBioSection userBioSection) const override;
    Json GetData() const override { return ToJson(this->Data()); }
    const UserBioPaymentData& PaymentData() const override { return this->Data().UserBioPaymentData; }

    const ISafeAction<bool>& OnDataUpdate() const override { return _onDataUpdate; }
    void UpdatePrivacyPolicyData(const IPrivacyPolicyData& data) override;
    void UpdateRetentionData(const RetentionDataManager& retention) override;
    void OnProcessPurchase(const ICommonProductData& product) override;
    void OnHardCurrencyChanged(const ICurrenciesManager& currencies) override;
    void OnSoftCurrencyChanged(const ICurrenciesManager& currencies) override;
    void OnDataUpdateCheck(bool isUploadNeeded) override;
    void CheckRemoteData(const IRemoteConfigData& remote) override;
    void OnCurrencyChangeWithIAPReason(CurrencyType currencyType, const Currency& amount) override;

protected:
    explicit UserBioDataBaseDataManager(RecordName name);

    // Saves, when asked, and raises the update event.
    void Finish(bool isSave, bool isUploadNeeded);
    // Fills the address and the country once the IP lookup answers.
    void CheckLocation();

private:
    SafeAction<bool> _onDataUpdate;
};

// The common library's record, with no progress of this game's.
class UserBioDataDefaultDataManager final : public UserBioDataBaseDataManager<UserBioProgressData> {
public:
    UserBioDataDefaultDataManager();
};

class UserBioDataCustomDataManager final : public UserBioDataBaseDataManager<UserBioProgressCustomData> {
public:
    UserBioDataCustomDataManager();

    // Only while the to-do list holds tasks.
    void UpdateTaskData(const ITodoListDataManager& todoListData);
    void UpdateProgressData(int level);
};

class UserBioDataManager : public Object {
public:
    static constexpr std::string_view BioDataKey = "BioData";

    struct Services {
        IUserBioDataControlDataManager& dataManager;
        const IUserBioDataBaseDataManager& record;
        IFireBaseDataBaseManager& database;
        IPrivacyPolicyDataManager& privacyPolicy;
        const RetentionDataManager& retention;
        IPurchaseManager& purchases;
        ICurrenciesManager& currencies;
        const IRemoteConfigDataBaseManager& remote;
    };

    explicit UserBioDataManager(Services services);
    ~UserBioDataManager() override = default;

    static std::string UserId();
    static std::string CurrentUserPath();
    // Nothing while the device has no id.
    void PostData();
    void PostData(const Json& record);
    virtual void Dispose();

protected:
    Services Base;

private:
    void OnDataUpdate(bool isUploadNeeded);

    ConsoleOutDebugLogUtil _debugLogUtil{"UserBioDataManager"};
};

class UserBioDataCustomManager final : public UserBioDataManager {
public:
    UserBioDataCustomManager(Services services, UserBioDataCustomDataManager& dataManager,
                             const ITodoListDataManager& todoListData, const IProgressDataManager& progress);

    void Dispose() override;

private:
    UserBioDataCustomDataManager& _dataManager;
    const ITodoListDataManager& _todoListData;
    const IProgressDataManager& _progress;
};

}  // namespace Tidewater

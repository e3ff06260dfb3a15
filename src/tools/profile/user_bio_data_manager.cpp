/*
 * Keeps the profile record up to date and posts it to the cloud. Events of other features reach
 * the manager's subscriptions, which call the data manager; that one changes a section of the
 * record and ends in Finish, which saves if asked and then raises the update event. The manager
 * hears that event too, and posts the whole record when its flag is true. Updates go through
 * Base.dataManager while uploads read Base.record, so both have to lead to the same record for an
 * upload to carry the change.
 */
#include "tools/profile/user_bio_data_manager.h"

#include "config/remote/remote_config_data_manager.h"
#include "core/network/ip_location.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "services/cloud/fire_base_data_base_manager.h"
#include "services/consent/privacy_policy.h"
#include "services/retention/retention_data_manager.h"
#include "tasks/todo/todo_list_data_manager.h"

namespace Platform {

// Reading is left to the DateTime's own JSON rules; only the written form is fixed here.
void JsonCodec<Tidewater::IsoDateTime>::Read(const Json& json, Tidewater::IsoDateTime& value) {
    ReadJson(json, value.Value);
}

// The T is quoted in the pattern so that it stands as a letter, and the fraction has seven digits.
// Half a second past 14:07:09 on 5 March 2024 becomes 2024-03-05T14:07:09.5000000. No time zone is
// written.
Json JsonCodec<Tidewater::IsoDateTime>::Write(const Tidewater::IsoDateTime& value) {
    return value.Value.ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff");
}

// A null leaves the value as it was, which for a new record is 0. A text is parsed as it is and a
// number by way of its JSON text, so "4.99" and 4.99 read the same.
void JsonCodec<Tidewater::BioDecimal>::Read(const Json& json, Tidewater::BioDecimal& value) {
    if (json.IsNull()) return;
    try {
        value.Value = Decimal::Parse(json.IsString() ? json.AsString() : json.Dump());
    } catch (const std::invalid_argument& error) {
        // A text that is no decimal is reported as a JSON error, like other damage to the record.
        throw JsonError(error.what());
    }
}

// The price passes through a double, so digits beyond a double's precision are not kept.
Json JsonCodec<Tidewater::BioDecimal>::Write(const Tidewater::BioDecimal& value) {
    return value.Value.ToDouble();
}

}  // namespace Platform

namespace Tidewater {
namespace {

// Units can be added only at one scale, so both are brought to the larger. 4.99 is 499 at scale 2
// and 1.5 is 15 at scale 1; the second becomes 150 and the sum 649 at scale 2, which is 6.49.
Platform::Decimal Add(const Platform::Decimal& a, const Platform::Decimal& b) {
    const int scale = std::max(a.scale, b.scale);
    return {a.Rescaled(scale).units + b.Rescaled(scale).units, scale};
}

}  // namespace

UserBioData::UserBioData()
    : DeviceUniqueIdentifier(Device::UniqueIdentifier()), Localization(Device::SystemLanguage()) {}

UserBioInstallData::UserBioInstallData() : Platform(Device::PlatformName()), InstallDateTime{Clock::Now()} {}

// The clock is read here apart from the install section's reading, so the two install times of one
// new record can differ by a moment.
UserBioDeviceData::UserBioDeviceData()
    : DeviceID(Device::UniqueIdentifier()), DeviceModel(Device::Model()), InstallDateTime{Clock::Now()} {}

// Only names the record. Each derived constructor loads it and then starts the location lookup.
template <class TProgress>
UserBioDataBaseDataManager<TProgress>::UserBioDataBaseDataManager(RecordName name)
    : MainLightDataManager<UserBioDefaultData<TProgress>>(std::move(name)) {}

template <class TProgress>
void UserBioDataBaseDataManager<TProgress>::CheckLocation() {
    LocationDataManager::GetLocationData(this->Bind([this](const std::optional<IpData>& location) {
        // Without an answer the address and country of an earlier lookup stay.
        if (!location) return;
        auto& install = this->LocalData().UserBioInstallData;
        install.IP = location->ip;
        install.Country = location->country_name;
        // Saved but not uploaded: the location travels with the next upload that another change
        // asks for.
        Finish(true, false);
    }));
}

template <class TProgress>
Json UserBioDataBaseDataManager<TProgress>::GetData(UserBioSection userBioSection) const {
    const Record& record = this->Data();
    // The enumerators share their names with the section types, and the using line makes the case
    // labels mean the enumerators.
    switch (userBioSection) {
        using enum UserBioSection;
        case UserBioData: return ToJson(record.UserBioData);
        case UserBioProgressData: return ToJson(record.UserBioProgressData);
        case UserBioInstallData: return ToJson(record.UserBioInstallData);
        case UserBioPaymentData: return ToJson(record.UserBioPaymentData);
        case UserBioViralMetricsData: return ToJson(record.UserBioViralMetricsData);
        case UserBioDeviceData: return ToJson(record.UserBioDeviceData);
    }
    throw std::out_of_range("userBioSection");
}

// The save comes before the event, so listeners run when the record is already stored. The event
// is raised even without a save; such a change stays in memory until a later update saves the
// record.
template <class TProgress>
void UserBioDataBaseDataManager<TProgress>::Finish(bool isSave, bool isUploadNeeded) {
    if (isSave) this->SaveData();
    _onDataUpdate.Invoke(isUploadNeeded);
}

template <class TProgress>
void UserBioDataBaseDataManager<TProgress>::UpdatePrivacyPolicyData(const IPrivacyPolicyData& data) {
    auto& bio = this->LocalData().UserBioData;
    bio.AdvertisingIdentifier = data.AdvertisingId();
    bio.TrackingEnabled = data.TrackingEnabled();
    bio.IsGDPRAccepted = data.IsGDPRAccepted();
    Finish(true, true);
}

// Fills fields of two sections. The manager calls it once, from its constructor, so the figures
// are those at start. 5400 seconds over 3 days give 1800 per day.
template <class TProgress>
void UserBioDataBaseDataManager<TProgress>::UpdateRetentionData(const RetentionDataManager& retention) {
    auto& bio = this->LocalData().UserBioData;
    const int days = retention.Data().DaysInGame.Value();
    const auto lifeTimeSeconds = static_cast<float>(retention.GetLifeTimeSeconds());
    bio.DaysInGame = days;
    bio.LifeTimeSeconds = lifeTimeSeconds;
    // Before the first day is counted there is no average to take, and infinity has no JSON form.
    bio.LifeTimePerDaySeconds = days > 0 ? lifeTimeSeconds / static_cast<float>(days) : 0;
    this->LocalData().UserBioInstallData.SessionPlayed = retention.Data().SessionCount.Value();
    Finish(true, true);
}

// Adds the purchase to the list, then works out the totals from the list.
template <class TProgress>
void UserBioDataBaseDataManager<TProgress>::OnProcessPurchase(const ICommonProductData& product) {
    auto& payment = this->LocalData().UserBioPaymentData;
    UserBioPaymentItemData item{
        .ID = product.ProductId, .ProductType = product.ProductType, .TransactionDateTime = {Clock::Now()}};
    // A product without transaction data is still listed and counted, with a price of 0 and no
    // currency code or transaction ID.
    if (const auto& transaction = product.CustomTransactionData) {
        item.LocalizedPrice = {transaction->LocalizedPrice};
        item.IsoCurrencyCode = transaction->IsoCurrencyCode;
        item.TransactionID = transaction->TransactionID;
    }
    payment.UserPaymentItemsCloudData.push_back(std::move(item));
    // Count and sum are rebuilt from the whole list, not stepped up, so they cannot drift from it.
    // Items of 4.99 and 9.99 give a count of 2 and a sum of 14.98.
    payment.IAPCount = static_cast<int>(payment.UserPaymentItemsCloudData.size());
    Platform::Decimal sum{0, 2};
    for (const UserBioPaymentItemData& paid : payment.UserPaymentItemsCloudData)
        sum = Add(sum, paid.LocalizedPrice.Value);
    payment.IAPPriceSum = {sum};
    Finish(true, true);
}

// Copies the running total over the old one, so a repeated call does no harm. Adding here would
// count the same gems again.
template <class TProgress>
void UserBioDataBaseDataManager<TProgress>::OnHardCurrencyChanged(const ICurrenciesManager& currencies) {
    this->LocalData().UserBioProgressData.EarnedGems =
        currencies.Data().GetCurrencyDataItem(CurrencyType::HardCurrency).CurrencyEarned.Value();
    Finish(true, true);
}

template <class TProgress>
void UserBioDataBaseDataManager<TProgress>::OnSoftCurrencyChanged(const ICurrenciesManager& currencies) {
    this->LocalData().UserBioProgressData.EarnedCoins =
        currencies.Data().GetCurrencyDataItem(CurrencyType::SoftCurrency).CurrencyEarned.Value();
    // Coins are saved without an upload, unlike gems; their total goes up with the next one.
    Finish(true, false);
}

// Changes nothing in the record; it only raises the event with the given flag.
template <class TProgress>
void UserBioDataBaseDataManager<TProgress>::OnDataUpdateCheck(bool isUploadNeeded) {
    Finish(false, isUploadNeeded);
}

template <class TProgress>
void UserBioDataBaseDataManager<TProgress>::CheckRemoteData(const IRemoteConfigData& remote) {
    this->LocalData().UserBioData.ServerSheetType = remote.GetData(RemoteConfigDataKey::GoogleSheetAbScenario).Value;
    // Neither saved nor uploaded by itself; the next update that does so carries the value.
    Finish(false, false);
}

// Adds the amount to what is there, as the event brings one change and not a total. It must
// therefore be called once for each credit.
template <class TProgress>
void UserBioDataBaseDataManager<TProgress>::OnCurrencyChangeWithIAPReason(CurrencyType currencyType,
                                                                          const Currency& amount) {
    auto& progress = this->LocalData().UserBioProgressData;
    switch (currencyType) {
        case CurrencyType::SoftCurrency: progress.PurchasedCoins = progress.PurchasedCoins + amount; break;
        case CurrencyType::HardCurrency: progress.PurchasedGems = progress.PurchasedGems + amount; break;
        // Any other currency throws before Finish, so the record is unchanged and no event is
        // raised.
        default: throw std::out_of_range("currencyType");
    }
    Finish(false, false);
}

// The template's methods are defined in this source file, so each progress type in use has to be
// instantiated here, or its users fail to link.
template class UserBioDataBaseDataManager<UserBioProgressData>;
template class UserBioDataBaseDataManager<UserBioProgressCustomData>;

UserBioDataDefaultDataManager::UserBioDataDefaultDataManager()
    : UserBioDataBaseDataManager(
          {.className = "UserBioDataDefaultDataManager", .oldNames = {"UserBioDefaultData", "UserDataCloudData"}}) {
    // The record is loaded first, as the lookup's answer is written into it and a later load could
    // replace that answer.
    this->LoadData();
    CheckLocation();
}

UserBioDataCustomDataManager::UserBioDataCustomDataManager()
    : UserBioDataBaseDataManager(
          {.className = "UserBioDataCustomDataManager", .oldNames = {"UserBioDefaultData", "UserDataCloudData"}}) {
    LoadData();
    CheckLocation();
}

void UserBioDataCustomDataManager::UpdateTaskData(const ITodoListDataManager& todoListData) {
    const auto& tasks = todoListData.Data().TasksData;
    // Also guards back(), which must not be called on an empty list. The last task's ID then keeps
    // its former value, and no event is raised.
    if (tasks.empty()) return;
    LocalData().UserBioProgressData.LastTaskID = tasks.back().ID;
    Finish(true, true);
}

void UserBioDataCustomDataManager::UpdateProgressData(int level) {
    // Levels count from 0 in the game's data and from 1 in the record: level 0 is kept as 1.
    LocalData().UserBioProgressData.CurrentUserProgressLevel = level + 1;
    Finish(true, true);
}

// Base is the member that holds the services, not the parent class.
UserBioDataManager::UserBioDataManager(Services services) : Base(services) {
    Base.database.CallOnInit(Bind([this] { PostData(); }));
    // Subscribed before the first updates below, so that the uploads they ask for are heard.
    Base.dataManager.OnDataUpdate().Subscribe(Bind(&UserBioDataManager::OnDataUpdate));
    Base.privacyPolicy.OnAdvertisingIdentifierChanged().Subscribe(
        Bind([this] { Base.dataManager.UpdatePrivacyPolicyData(Base.privacyPolicy.Data()); }));
    // Taken now as well as on the event, so the record holds the consent state even if it does not
    // change in this run.
    Base.dataManager.UpdatePrivacyPolicyData(Base.privacyPolicy.Data());
    Base.dataManager.UpdateRetentionData(Base.retention);
    Base.purchases.OnProcessPurchase().Subscribe(
        Bind([this](const ICommonProductData& product) { Base.dataManager.OnProcessPurchase(product); }));
    // The flag is false, so this raises the event without posting.
    Base.dataManager.OnDataUpdateCheck(false);
    const auto& currencies = Base.currencies.Data();
    // The currency handlers read the total afresh from the currencies manager instead of relying
    // on a value from the event.
    currencies.GetCurrencyDataItem(CurrencyType::HardCurrency).CurrencyEarned.Subscribe(Bind([this] {
        Base.dataManager.OnHardCurrencyChanged(Base.currencies);
    }));
    currencies.GetCurrencyDataItem(CurrencyType::SoftCurrency).CurrencyEarned.Subscribe(Bind([this] {
        Base.dataManager.OnSoftCurrencyChanged(Base.currencies);
    }));
    Base.currencies.OnCurrencyChangeWithIAPReason().Subscribe(Bind(
        [this](CurrencyType type, Currency amount) { Base.dataManager.OnCurrencyChangeWithIAPReason(type, amount); }));
    Base.remote.OnProcessData().Subscribe(Bind([this] { Base.dataManager.CheckRemoteData(Base.remote.Data()); }));
    Base.dataManager.CheckRemoteData(Base.remote.Data());
}

std::string UserBioDataManager::UserId() {
    return Device::UniqueIdentifier();
}

// The path is built from the device's present ID, not from the copy in the record. An ID of abc
// gives UsersData/abc/BioData.
std::string UserBioDataManager::CurrentUserPath() {
    return Format("UsersData/{0}/{1}", UserId(), BioDataKey);
}

// An empty ID would leave an empty step in the path. The overload that takes a record does not
// test for this, so its caller must.
void UserBioDataManager::PostData() {
    if (!UserId().empty()) PostData(Base.record.GetData());
}

void UserBioDataManager::PostData(const Json& record) {
    const std::string path = CurrentUserPath();
    // The path is copied into the callback, as the answer may come after this method has returned.
    // The result is only logged; the next wanted upload sends the whole record again.
    Base.database.SetRawJsonValueAsync(
        path, record.Dump(), Bind([this, path](bool success) {
            _debugLogUtil.Log(Format("Upload {0} was: {1}", path, success ? "True" : "False"));
        }));
}

void UserBioDataManager::OnDataUpdate(bool isUploadNeeded) {
    if (isUploadNeeded) PostData();
}

// Mirrors the event subscriptions of the constructor. A subscription added there needs its
// counterpart here, or its handler stays attached.
void UserBioDataManager::Dispose() {
    Base.dataManager.OnDataUpdate().UnsubscribeAll(*this);
    Base.privacyPolicy.OnAdvertisingIdentifierChanged().UnsubscribeAll(*this);
    Base.purchases.OnProcessPurchase().UnsubscribeAll(*this);
    const auto& currencies = Base.currencies.Data();
    currencies.GetCurrencyDataItem(CurrencyType::HardCurrency).CurrencyEarned.UnsubscribeAll(*this);
    currencies.GetCurrencyDataItem(CurrencyType::SoftCurrency).CurrencyEarned.UnsubscribeAll(*this);
    Base.currencies.OnCurrencyChangeWithIAPReason().UnsubscribeAll(*this);
    Base.remote.OnProcessData().UnsubscribeAll(*this);
}

// Takes the data manager a second time under its own type, as the interface in Services has no
// task or level updates. The parent's constructor has already subscribed to the update event, so
// the first task and level updates can be uploaded too.
UserBioDataCustomManager::UserBioDataCustomManager(Services services, UserBioDataCustomDataManager& dataManager,
                                                   const ITodoListDataManager& todoListData,
                                                   const IProgressDataManager& progress)
    : UserBioDataManager(services), _dataManager(dataManager), _todoListData(todoListData), _progress(progress) {
    _todoListData.OnAnyTaskCompleted().Subscribe(Bind([this] { _dataManager.UpdateTaskData(_todoListData); }));
    _dataManager.UpdateTaskData(_todoListData);
    _progress.Data().Level().Subscribe(
        Bind([this] { _dataManager.UpdateProgressData(_progress.Data().Level().Value()); }));
    _dataManager.UpdateProgressData(_progress.Data().Level().Value());
}

void UserBioDataCustomManager::Dispose() {
    // The parent releases the common subscriptions; the two made by this class are left to the
    // lines below.
    UserBioDataManager::Dispose();
    _todoListData.OnAnyTaskCompleted().UnsubscribeAll(*this);
    _progress.Data().Level().UnsubscribeAll(*this);
}

}  // namespace Tidewater

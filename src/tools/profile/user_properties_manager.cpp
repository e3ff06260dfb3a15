/*
 * Works out the user properties from the state of other features and keeps them in one record.
 * Each check method refreshes its own group of fields, and the constructors both run the checks
 * for starting values and subscribe them to later changes. SaveAction closes a check; a helper
 * that does not call it relies on its caller to do so. The custom manager adds this game's
 * properties once the common part is built, and sends the remote configuration items straight to
 * Amplitude, past the record.
 */
#include "tools/profile/user_properties_manager.h"

#include <limits>

#include "config/remote/remote_config_data.h"
#include "core/network/ip_location.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "monetization/ads/monetization_data_manager.h"
#include "monetization/purchases/purchase_data_manager.h"
#include "platform/runtime/clock.h"
#include "services/analytics/sources/amplitude_manager.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/exchange_rates/currency_converter_manager.h"
#include "services/retention/retention_data_manager.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/todo/todo_list_manager.h"
#include "tools/notifications/notifications_data.h"

namespace Tidewater {
namespace {

// A balance beyond what 32 bits hold is sent as the nearest that they do.
int ClampedBalance(const Currency& amount) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The limits are tested before the conversion because std::stoi throws on a number that an int
    // cannot hold. A balance of 3000000000 gives 2147483647, while 1500 goes through its text
    // unchanged.
    if (amount > Currency(kMax)) return kMax;
    if (amount < Currency(kMin)) return kMin;
    return std::stoi(amount.ToString());
}

// Keeps the fraction: a span of 36 hours gives 1.5.
float Days(TimeSpan span) {
    return static_cast<float>(span.TotalDays());
}

// 0 where there is nothing to take an average of, as on the first launch, which has no finished session yet.
float Average(double sum, double count) {
    return count > 0 ? static_cast<float>(sum / count) : 0;
}

// Brings a value of any JSON kind to plain text. A key that is missing or null gives an empty
// text, so the caller need not tell the two apart.
std::string ConversionText(const Json& data, std::string_view key) {
    const Json* value = data.Find(key);
    if (!value || value->IsNull()) return "";
    // Returned directly, as the JSON form of a text would carry quotation marks.
    if (value->IsString()) return value->AsString();
    // Written with a capital, where the JSON form would be in lower case.
    if (value->IsBool()) return value->AsBool() ? "True" : "False";
    return value->Dump();
}

}  // namespace

template <class Record>
UserPropertiesManager<Record>::UserPropertiesManager(Services services) : Base(std::move(services)) {
    Base.notifications.Data().NotificationPermissionAllowed.Subscribe(
        Bind(&UserPropertiesManager::CheckNotificationData));
    CheckNotificationData();

    Base.purchaseData.Data().HasAnyPurchase().Subscribe(Bind([this] { CheckPurchaseData(); }));
    // Prices and currency codes come from the purchase service, so the check is also run through
    // its initialisation callback.
    Base.purchases.CallOnInit(Bind([this] { CheckPurchaseData(); }));

    for (const CurrencyType type : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency})
        Base.currencies.Balance(type).Subscribe(Bind(&UserPropertiesManager::CheckCurrencies));
    CheckCurrencies();

    // The result is used without a test, so the monetization data has to hold an entry for both
    // placement types.
    for (const PlacementType type : {PlacementType::RewardedVideo, PlacementType::Interstitial})
        Base.monetization.Data().GetMonetizationServiceData(type)->ShowCount.Subscribe(
            Bind(&UserPropertiesManager::CheckAdsData));
    CheckAdsData();

    // Run here with no subscription of its own, so the elapsed days are those at start.
    CheckData();

    LocationDataManager::GetLocationData(Bind(&UserPropertiesManager::OnLocationData));
}

template <class Record>
std::string UserPropertiesManager<Record>::PaidUserType(float sumOfIAPs) {
    // Tested from the top down, each limit belonging to the higher band: 20 is "Whales", 19.99 is
    // "Grand Dolphins", 5 is "Dolphins" and 4.99 is "Minnows". In another order the lower limits
    // would catch the larger sums.
    if (sumOfIAPs >= 20) return "Whales";
    if (sumOfIAPs >= 10) return "Grand Dolphins";
    if (sumOfIAPs >= 5) return "Dolphins";
    return "Minnows";
}

template <class Record>
void UserPropertiesManager<Record>::CheckNotificationData() {
    Properties().PushNotificationStatus =
        Base.notifications.Data().NotificationPermissionAllowed.Value() ? "Allowed" : "NotAllowed";
    SaveAction();
}

// Reads both balances whichever of them changed, so one handler serves both subscriptions.
template <class Record>
void UserPropertiesManager<Record>::CheckCurrencies() {
    Properties().SoftCurrencyBalance = ClampedBalance(Base.currencies.Balance(CurrencyType::SoftCurrency).Value());
    Properties().HardCurrencyBalance = ClampedBalance(Base.currencies.Balance(CurrencyType::HardCurrency).Value());
    SaveAction();
}

template <class Record>
void UserPropertiesManager<Record>::CheckAdsData() {
    const auto& ads = Base.monetization.Data();
    Properties().NumOfRvWatched = ads.GetMonetizationServiceData(PlacementType::RewardedVideo)->ShowCount.Value();
    Properties().NumOfInterWatched = ads.GetMonetizationServiceData(PlacementType::Interstitial)->ShowCount.Value();
    SaveAction();
}

template <class Record>
void UserPropertiesManager<Record>::CheckData() {
    const RetentionData& retention = Base.retention.Data();
    // One reading of the clock serves both spans, so they are measured to the same moment.
    const DateTime now = Clock::Now();
    Properties().BalancingSheetVersion = Base.remote.GetData(RemoteConfigDataKey::GoogleSheetAbScenario).Value;
    Properties().AppInstallDate = retention.FirstStartDate.ToString();
    Properties().DaysSinceFirstGamePlayed = Days(now - retention.FirstStartDate);
    Properties().DaysSinceLastGamePlayed = Days(now - retention.LastCloseTime.Value());
    Base.purchases.CallOnInit(Bind(&UserPropertiesManager::CheckPurchaseRetentionData));
    // If the conversion data cannot be read, the call ends here: the session averages keep their
    // former values, and this call does not save.
    if (!CheckConversionData()) return;
    CheckRetention();
    SaveAction();
}

// Returns false when reading the data throws. The error is logged as a warning and goes no
// further, and fields filled before it keep their new values.
template <class Record>
bool UserPropertiesManager<Record>::CheckConversionData() {
    try {
        const Json data = AppsFlyerManager::FirstConversionData();
        Record& properties = Properties();
        properties.AFMediaSource = ConversionText(data, "media_source");
        properties.AFChannel = ConversionText(data, "af_channel");
        properties.AFCampaign = ConversionText(data, "campaign");
        properties.AFAdSet = ConversionText(data, "adset");
        properties.AFStatus = ConversionText(data, "af_status");
        properties.AFAdSetID = ConversionText(data, "adset_id");
        properties.AFIsFirstLaunch = ConversionText(data, "is_first_launch");
        properties.AFAdID = ConversionText(data, "ad_id");
        properties.AFInstallTime = ConversionText(data, "install_time");
        return true;
    } catch (const std::exception& error) {
        DebugLogUtil.LogWarning(error.what());
        return false;
    }
}

// Takes two days with 3 sessions and 1 session, where one is not valid and the others last 10, 20
// and 30 minutes. DaysInGame is 2, NumOfSessions is 4 / 2 = 2, TimeSpent is 60 / 2 = 30 and
// SessionLength is 60 / 3 = 20.
template <class Record>
void UserPropertiesManager<Record>::CheckRetention() {
    const auto& days = Base.retention.Data().DaysRetentionData;
    double sessions = 0;
    double validMinutes = 0;
    double validSessions = 0;
    for (const DayRetentionData& day : days) {
        sessions += static_cast<double>(day.DaySessionsRetentionData.size());
        for (const DaySessionRetentionData& session : day.DaySessionsRetentionData) {
            // A session that is not valid counts in the number of sessions above, but adds nothing
            // to the minutes or to the divisor of the session length.
            if (!session.IsValid()) continue;
            validMinutes += session.Duration().TotalMinutes();
            ++validSessions;
        }
    }
    Record& properties = Properties();
    properties.DaysInGame = static_cast<float>(days.size());
    properties.NumOfSessions = Average(sessions, static_cast<double>(days.size()));
    properties.TimeSpent = Average(validMinutes, static_cast<double>(days.size()));
    properties.SessionLength = Average(validMinutes, validSessions);
}

// Does not save; CheckPurchaseData does so after calling it.
template <class Record>
void UserPropertiesManager<Record>::CheckPurchaseRetentionData() {
    const auto& items = Base.purchaseData.Data().PurchaseItems();
    if (items.empty()) {
        Properties().PastDayAfterPayment = 0;
        return;
    }
    // Picks the latest by date, so the order of the list does not matter. The test for an empty
    // list above is needed, as the result is dereferenced.
    const auto latest = std::ranges::max_element(items, {}, &PurchaseItemData::Date);
    Properties().PastDayAfterPayment = Days(Clock::Now() - latest->Date);
}

template <class Record>
void UserPropertiesManager<Record>::CheckPurchaseData() {
    const PurchaseData& purchases = Base.purchaseData.Data();
    Record& properties = Properties();
    properties.UserType = purchases.HasAnyPurchase().Value() ? "Payer" : "NonPayer";
    // Without a purchase the sums, the band and the product list are left as they are.
    if (purchases.HasAnyPurchase().Value()) {
        double sum = 0;
        std::string bought;
        for (const PurchaseItemData& item : purchases.PurchaseItems()) {
            const std::string code = Base.purchases.GetProductISOCurrencyCodeById(item.ProductID);
            // The rate is the divisor: a price of 9 at a rate of 0.9 adds 10. An item whose
            // currency has no rate adds nothing to the sum, though it is still listed and counted.
            if (const auto rate = Base.currencyConverter.GetCurrencyConvertDataItem(code))
                sum += Base.purchases.GetProductPriceById(item.ProductID).ToDouble() / rate->Rate;
            // The comma goes before each ID but the first, giving a and then a,b.
            bought += (bought.empty() ? "" : ",") + item.ProductID;
        }
        const int count = static_cast<int>(purchases.PurchaseItems().size());
        properties.SumOfIAPs = static_cast<float>(sum);
        // The band and the average below are taken from the converted sum, so SumOfIAPs has to be
        // set first.
        properties.PaidUserType = PaidUserType(properties.SumOfIAPs);
        properties.IAPsBought = bought;
        properties.PaymentCount = count;
        properties.AverageBill = Average(properties.SumOfIAPs, count);
    }
    // Called for players without purchases too, where it sets the days since payment to 0.
    CheckPurchaseRetentionData();
    SaveAction();
}

template <class Record>
void UserPropertiesManager<Record>::OnLocationData(const std::optional<IpData>& location) {
    // No answer clears the country, whereas the profile record keeps its last known one.
    Properties().CountryCodeISO3 = location ? location->country_code_iso3 : "";
    SaveAction();
}

// Releases each of the subscriptions that the constructor made on other features' values, over the
// same currencies and placement types.
template <class Record>
void UserPropertiesManager<Record>::Dispose() {
    Base.notifications.Data().NotificationPermissionAllowed.UnsubscribeAll(*this);
    Base.purchaseData.Data().HasAnyPurchase().UnsubscribeAll(*this);
    for (const CurrencyType type : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency})
        Base.currencies.Balance(type).UnsubscribeAll(*this);
    for (const PlacementType type : {PlacementType::RewardedVideo, PlacementType::Interstitial})
        Base.monetization.Data().GetMonetizationServiceData(type)->ShowCount.UnsubscribeAll(*this);
}

// The methods are defined in this source file, so a further kind of record needs its own line here
// to link.
template class UserPropertiesManager<UserPropertiesData>;
template class UserPropertiesManager<UserPropertiesCustomData>;

UserPropertiesCustomManager::UserPropertiesCustomManager(Services services, CustomServices custom)
    : UserPropertiesManager(std::move(services)) {
    // Filled before anything else, as the checks and handlers below dereference it.
    _custom.emplace(std::move(custom));
    Base.remote.OnDataChanged().Subscribe(Bind(&UserPropertiesCustomManager::CheckRemoteDataItems));
    CheckRemoteDataItems();
    _custom->dayProgress.Data().CompletedDays.Subscribe(Bind(&UserPropertiesCustomManager::CheckDayProgress));
    CheckDayProgress();
    _custom->progress.Data().Level().Subscribe(Bind(&UserPropertiesCustomManager::CheckLevel));
    CheckLevel();
    _custom->todoList.AvailableTasks().Subscribe(Bind(&UserPropertiesCustomManager::CheckMainTask));
    CheckMainTask();
    // The event name is optional. Without it there is no subscription, but the check still runs
    // once and gives the property a value.
    if (_custom->permanentEventName)
        _custom->permanentEventName->Subscribe(Bind(&UserPropertiesCustomManager::CheckPermanentEvent));
    CheckPermanentEvent();
}

void UserPropertiesCustomManager::CheckRemoteDataItems() {
    AnalyticsParameters items;
    // The prefix keeps these names apart from the record's own: a key of speed is sent as
    // RemoteConfigData.speed. Nothing in the record changes, so there is no save.
    for (const RemoteConfigDataItem& item : Base.remote.RemoteConfigDataItems())
        items.Set("RemoteConfigData." + item.Key, item.Value);
    _custom->amplitude.SetUserProperties(items);
}

void UserPropertiesCustomManager::CheckDayProgress() {
    Properties().CurrentDayProgress = _custom->dayProgress.Data().CompletedDays.Value() + 1;
    SaveAction();
}

void UserPropertiesCustomManager::CheckLevel() {
    Properties().CurrentUserLevel = _custom->progress.Data().Level().Value() + 1;
    SaveAction();
}

void UserPropertiesCustomManager::CheckMainTask() {
    const ToDoTaskList& tasks = _custom->todoList.AvailableTasks().Value();
    // Searches from the back, so the last task that belongs to a day wins. If no task does, the
    // index keeps its former value, and the record is saved all the same.
    const auto dayTask = std::ranges::find_if(tasks.rbegin(), tasks.rend(),
                                              [](const ToDoListTaskData* task) { return !task->IsNotBelongDay; });
    if (dayTask != tasks.rend()) Properties().CurrentMainTaskIndex = _custom->todoList.GetIndexByID((*dayTask)->ID);
    SaveAction();
}

void UserPropertiesCustomManager::CheckPermanentEvent() {
    // The function may be unset, so it is tested before it is called; unset counts as not
    // activated.
    const bool isActivated = _custom->hasPermanentEventRetention && _custom->hasPermanentEventRetention();
    Properties().HoroscopeEventActivated = isActivated ? "Activated" : "NotActivated";
    SaveAction();
}

void UserPropertiesCustomManager::CheckPurchaseData() {
    UserPropertiesManager::CheckPurchaseData();
    // The game's own services are set only after the parent's constructor has finished, so a call
    // before that stops at the common properties.
    if (!_custom) return;
    const auto countIn = [this](const std::vector<std::string>& ids) {
        // Counts purchase entries whose product is in the list: one offer bought twice gives 2.
        return static_cast<int>(std::ranges::count_if(
            Base.purchaseData.Data().PurchaseItems(),
            [&ids](const auto& item) { return std::ranges::find(ids, item.ProductID) != ids.end(); }));
    };
    Properties().NumOfSPBought = countIn(_custom->specialOfferProductIds);
    Properties().NumOfLTOBought = countIn(_custom->limitedTimeOfferProductIds);
    // The common part has saved already; this second save covers the two counts set since.
    SaveAction();
}

// Needs the game's own services to be set, which they are once the constructor has completed.
void UserPropertiesCustomManager::Dispose() {
    UserPropertiesManager::Dispose();
    Base.remote.OnDataChanged().UnsubscribeAll(*this);
    _custom->dayProgress.Data().CompletedDays.UnsubscribeAll(*this);
    _custom->progress.Data().Level().UnsubscribeAll(*this);
    _custom->todoList.AvailableTasks().UnsubscribeAll(*this);
    if (_custom->permanentEventName) _custom->permanentEventName->UnsubscribeAll(*this);
}

}  // namespace Tidewater

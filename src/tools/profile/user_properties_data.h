// The user properties: named values that describe the player to analytics and to remote configuration. The record is
// a flat list of texts, floats and 32-bit numbers; its field names are the JSON keys and the property names.
#pragma once

#include <string>

#include "core/analytics/analytics.h"
#include "platform/json/mapper.h"

namespace Tidewater {

// The common library's 30 properties.
struct UserPropertiesData {
    // "Allowed" or "NotAllowed".
    std::string PushNotificationStatus;
    // "Payer" or "NonPayer".
    std::string UserType;
    // The spending band chosen from SumOfIAPs; empty until a purchase has been checked.
    std::string PaidUserType;
    std::string CountryCodeISO3;
    std::string BalancingSheetVersion;
    std::string AppInstallDate;
    // The number of days held in the retention data, so a whole number, unlike the elapsed days
    // below.
    float DaysInGame = 0;
    // This and the other AF fields are attribution values turned into text; a value that is
    // missing or null is empty.
    std::string AFMediaSource;
    std::string AFChannel;
    std::string AFCampaign;
    std::string AFAdSet;
    std::string AFStatus;
    std::string AFAdSetID;
    std::string AFIsFirstLaunch;
    std::string AFAdID;
    std::string AFInstallTime;
    // Elapsed time since the game was last closed, in days with their fraction: 36 hours are 1.5.
    float DaysSinceLastGamePlayed = 0;
    float DaysSinceFirstGamePlayed = 0;
    // Limited to the 32-bit range, so a larger balance shows as the largest int.
    int SoftCurrencyBalance = 0;
    int HardCurrencyBalance = 0;
    // An average per counted day, not a total.
    float NumOfSessions = 0;
    // Average minutes per counted day.
    float TimeSpent = 0;
    // Average minutes per valid session.
    float SessionLength = 0;
    int NumOfRvWatched = 0;
    int NumOfInterWatched = 0;
    // Prices divided by their currency's exchange rate before they are added.
    float SumOfIAPs = 0;
    int PaymentCount = 0;
    // Product IDs joined by commas, one for each purchase, so a product bought twice appears
    // twice.
    std::string IAPsBought;
    float AverageBill = 0;
    // Days since the latest purchase, or 0 where there is none.
    float PastDayAfterPayment = 0;
};
// ToUserProperties walks this list, so a field that is declared above but not named here would not
// be sent.
BOOST_DESCRIBE_STRUCT(UserPropertiesData, (),
                      (PushNotificationStatus, UserType, PaidUserType, CountryCodeISO3, BalancingSheetVersion,
                       AppInstallDate, DaysInGame, AFMediaSource, AFChannel, AFCampaign, AFAdSet, AFStatus, AFAdSetID,
                       AFIsFirstLaunch, AFAdID, AFInstallTime, DaysSinceLastGamePlayed, DaysSinceFirstGamePlayed,
                       SoftCurrencyBalance, HardCurrencyBalance, NumOfSessions, TimeSpent, SessionLength,
                       NumOfRvWatched, NumOfInterWatched, SumOfIAPs, PaymentCount, IAPsBought, AverageBill,
                       PastDayAfterPayment))
using UserPropertiesDataSaveFormat = UserPropertiesData;

// This game's 36, in the order that it saves and sends them.
struct UserPropertiesCustomData {
    std::string PushNotificationStatus;
    std::string UserType;
    std::string PaidUserType;
    std::string CountryCodeISO3;
    std::string BalancingSheetVersion;
    std::string AppInstallDate;
    float DaysInGame = 0;
    std::string AFMediaSource;
    std::string AFChannel;
    std::string AFCampaign;
    std::string AFAdSet;
    std::string AFStatus;
    std::string AFAdSetID;
    std::string AFIsFirstLaunch;
    std::string AFAdID;
    std::string AFInstallTime;
    float DaysSinceLastGamePlayed = 0;
    float DaysSinceFirstGamePlayed = 0;
    // Completed days plus 1, so the first day is 1.
    int CurrentDayProgress = 0;
    // Counts from 1, while the level it is taken from counts from 0.
    int CurrentUserLevel = 0;
    // The index of the last available task that belongs to a day; it keeps its value while there
    // is no such task.
    int CurrentMainTaskIndex = 0;
    // "Activated" or "NotActivated".
    std::string HoroscopeEventActivated;
    int SoftCurrencyBalance = 0;
    int HardCurrencyBalance = 0;
    float NumOfSessions = 0;
    float TimeSpent = 0;
    float SessionLength = 0;
    int NumOfRvWatched = 0;
    int NumOfInterWatched = 0;
    float SumOfIAPs = 0;
    // Counts purchases and not distinct products, as does the field below.
    int NumOfSPBought = 0;
    int NumOfLTOBought = 0;
    int PaymentCount = 0;
    std::string IAPsBought;
    float AverageBill = 0;
    float PastDayAfterPayment = 0;
};
// The names listed here become JSON keys and property names, so renaming a field changes what is
// saved and sent.
BOOST_DESCRIBE_STRUCT(UserPropertiesCustomData, (),
                      (PushNotificationStatus, UserType, PaidUserType, CountryCodeISO3, BalancingSheetVersion,
                       AppInstallDate, DaysInGame, AFMediaSource, AFChannel, AFCampaign, AFAdSet, AFStatus, AFAdSetID,
                       AFIsFirstLaunch, AFAdID, AFInstallTime, DaysSinceLastGamePlayed, DaysSinceFirstGamePlayed,
                       CurrentDayProgress, CurrentUserLevel, CurrentMainTaskIndex, HoroscopeEventActivated,
                       SoftCurrencyBalance, HardCurrencyBalance, NumOfSessions, TimeSpent, SessionLength,
                       NumOfRvWatched, NumOfInterWatched, SumOfIAPs, NumOfSPBought, NumOfLTOBought, PaymentCount,
                       IAPsBought, AverageBill, PastDayAfterPayment))
using UserPropertiesCustomDataSaveFormat = UserPropertiesCustomData;

// Every property by name, each of its own kind: a text, a float or a 32-bit number.
template <class Record>
AnalyticsParameters ToUserProperties(const Record& record) {
    AnalyticsParameters properties;
    // The walk is laid out at compile time, and the AnalyticsValue for each field is built from
    // that field's own type. With mod_public alone, Boost.Describe leaves inherited members out,
    // so a record has to declare its properties itself and not take them from a parent.
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
        [&](auto field) { properties.Set(std::string(field.name), AnalyticsValue(record.*field.pointer)); });
    return properties;
}

}  // namespace Tidewater

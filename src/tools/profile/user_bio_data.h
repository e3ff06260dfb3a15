// The user profile record: facts about the install, the device, the player's progress, purchases and consent, in six
// sections. It is kept under a preferences key of its own and uploaded whole to the cloud, under the device's id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/engine/elements/currency.h"
#include "economy/purchases/purchase_manager.h"
#include "platform/hosted/money.h"
#include "platform/json/mapper.h"

namespace Tidewater {

NAMED_ENUM(UserBioSection, UserBioData, UserBioProgressData, UserBioInstallData, UserBioPaymentData,
           UserBioViralMetricsData, UserBioDeviceData)

// A date and time that the record writes as ISO 8601 text, as the cloud copy is read by people and tools.
struct IsoDateTime {
    DateTime Value;
    bool operator==(const IsoDateTime&) const = default;
};

// A price, written as a JSON number.
struct BioDecimal {
    Platform::Decimal Value{0, 2};
    bool operator==(const BioDecimal&) const = default;
};

// A section made anew, for a new record or in place of a damaged one, describes this device as it is now.
struct UserBioData {
    UserBioData();

    // The device's when the record was made.
    std::string DeviceUniqueIdentifier;
    // Never filled.
    std::optional<std::string> FacebookID;
    std::optional<std::string> GameCenterID;
    std::optional<std::string> PlayGamesID;
    // The system language's English name when the record was made.
    std::string Localization;
    float LifeTimeSeconds = 0;
    int DaysInGame = 0;
    float LifeTimePerDaySeconds = 0;
    std::string AdvertisingIdentifier;
    bool TrackingEnabled = false;
    bool IsGDPRAccepted = false;
    std::string ServerSheetType;
};
BOOST_DESCRIBE_STRUCT(UserBioData, (),
                      (DeviceUniqueIdentifier, FacebookID, GameCenterID, PlayGamesID, Localization, LifeTimeSeconds,
                       DaysInGame, LifeTimePerDaySeconds, AdvertisingIdentifier, TrackingEnabled, IsGDPRAccepted,
                       ServerSheetType))

// Coins are the soft currency, gems the hard one.
struct UserBioProgressData {
    int CurrentUserProgressLevel = 0;
    Currency EarnedCoins{0};
    Currency PurchasedCoins{0};
    Currency EarnedGems{0};
    Currency PurchasedGems{0};
};
BOOST_DESCRIBE_STRUCT(UserBioProgressData, (),
                      (CurrentUserProgressLevel, EarnedCoins, PurchasedCoins, EarnedGems, PurchasedGems))

struct UserBioProgressCustomData : UserBioProgressData {
    // The last task of the to-do list.
    std::string LastTaskID;
};
BOOST_DESCRIBE_STRUCT(UserBioProgressCustomData, (UserBioProgressData), (LastTaskID))

struct UserBioInstallData {
    UserBioInstallData();

    std::string IP;
    // The runtime platform's name when the record was made.
    std::string Platform;
    IsoDateTime InstallDateTime;
    // Never filled.
    std::optional<std::string> RefSource;
    int SessionPlayed = 0;
    std::string Country;
};
BOOST_DESCRIBE_STRUCT(UserBioInstallData, (), (IP, Platform, InstallDateTime, RefSource, SessionPlayed, Country))

struct UserBioPaymentItemData {
    std::string ID;
    BioDecimal LocalizedPrice;
    std::string IsoCurrencyCode;
    std::string TransactionID;
    CustomProductType ProductType = CustomProductType::Consumable;
    // When the purchase was recorded.
    IsoDateTime TransactionDateTime;
};
BOOST_DESCRIBE_STRUCT(UserBioPaymentItemData, (),
                      (ID, LocalizedPrice, IsoCurrencyCode, TransactionID, ProductType, TransactionDateTime))

struct UserBioPaymentData {
    int IAPCount = 0;
    // Whatever the currencies.
    BioDecimal IAPPriceSum;
    std::vector<UserBioPaymentItemData> UserPaymentItemsCloudData;
};
BOOST_DESCRIBE_STRUCT(UserBioPaymentData, (), (IAPCount, IAPPriceSum, UserPaymentItemsCloudData))

// Never filled.
struct UserBioViralMetricsData {
    int InvitesCount = 0;
    int ReferralsCount = 0;
};
BOOST_DESCRIBE_STRUCT(UserBioViralMetricsData, (), (InvitesCount, ReferralsCount))

struct UserBioDeviceData {
    UserBioDeviceData();

    std::string DeviceID;
    std::string DeviceModel;
    IsoDateTime InstallDateTime;
};
BOOST_DESCRIBE_STRUCT(UserBioDeviceData, (), (DeviceID, DeviceModel, InstallDateTime))

// The record, with the progress section of the common library or of this game.
template <class TProgress>
struct UserBioDefaultData {
    Tidewater::UserBioData UserBioData;
    TProgress UserBioProgressData;
    Tidewater::UserBioInstallData UserBioInstallData;
    Tidewater::UserBioPaymentData UserBioPaymentData;
    Tidewater::UserBioViralMetricsData UserBioViralMetricsData;
    Tidewater::UserBioDeviceData UserBioDeviceData;

    BOOST_DESCRIBE_CLASS(UserBioDefaultData, (),
                         (UserBioData, UserBioProgressData, UserBioInstallData, UserBioPaymentData,
                          UserBioViralMetricsData, UserBioDeviceData),
                         (), ())
};

using UserBioDefaultCustomData = UserBioDefaultData<UserBioProgressCustomData>;

}  // namespace Tidewater

namespace Platform {

template <>
struct JsonCodec<Tidewater::IsoDateTime> {
    static void Read(const Json& json, Tidewater::IsoDateTime& value);
    static Json Write(const Tidewater::IsoDateTime& value);
};

template <>
struct JsonCodec<Tidewater::BioDecimal> {
    static void Read(const Json& json, Tidewater::BioDecimal& value);
    static Json Write(const Tidewater::BioDecimal& value);
};

}  // namespace Platform

// The keys and other configuration of the outside services, from settings/CommonGameSettingsData.json.
#pragma once

#include "core/prelude.h"
#include "platform/json/mapper.h"

namespace Tidewater {

struct AppsflyerSettingsData {
    std::string DevKey;
    std::string AppID;
    std::vector<std::string> AppInviteOneLinkIDs;
};
BOOST_DESCRIBE_STRUCT(AppsflyerSettingsData, (), (DevKey, AppID, AppInviteOneLinkIDs))

struct AmplitudeSettingsData {
    std::string ReleaseApiKey;
    std::string DevApiKey;
    std::string ServerUrl;
};
BOOST_DESCRIBE_STRUCT(AmplitudeSettingsData, (), (ReleaseApiKey, DevApiKey, ServerUrl))

struct AuthSettingsData {
    std::string GoogleWebClientId;
};
BOOST_DESCRIBE_STRUCT(AuthSettingsData, (), (GoogleWebClientId))

struct CommonGameSettingsData {
    static CommonGameSettingsData Load();

    Tidewater::AppsflyerSettingsData AppsflyerSettingsData;
    Tidewater::AmplitudeSettingsData AmplitudeSettingsData;
    // These two records belong to features, which read them with FromJson.
    Json MaxSettingsData;
    Json CurrencyConverterServerData;
    Tidewater::AuthSettingsData AuthSettingsData;
    // The preferences keys that the cloud save mirrors.
    std::vector<std::string> UserDataSynchronizationKeys;
};
BOOST_DESCRIBE_STRUCT(CommonGameSettingsData, (),
                      (AppsflyerSettingsData, AmplitudeSettingsData, MaxSettingsData, CurrencyConverterServerData,
                       AuthSettingsData, UserDataSynchronizationKeys))

}  // namespace Tidewater

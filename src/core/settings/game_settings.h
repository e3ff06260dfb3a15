// The keys and other configuration of the outside services, from settings/CommonGameSettingsData.json.
#pragma once

#include "core/prelude.h"
#include "platform/json/mapper.h"

namespace Tidewater {

struct AppsflyerSettingsData {
    std::string _devKey;
    std::string _appID;
    // The invite link templates.
    std::vector<std::string> _appInviteOneLinkIDs;
};
BOOST_DESCRIBE_STRUCT(AppsflyerSettingsData, (), (_devKey, _appID, _appInviteOneLinkIDs))

struct AmplitudeSettingsData {
    std::string _releaseApiKey;
    std::string _devApiKey;
    // Where the service takes uploads.
    std::string _serverUrl;
};
BOOST_DESCRIBE_STRUCT(AmplitudeSettingsData, (), (_releaseApiKey, _devApiKey, _serverUrl))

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

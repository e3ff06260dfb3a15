// The player's country, from the device's public IP address. The two services' addresses are in
// settings/IpLocation.json; while they are empty nothing is sent. No lookup fails towards its caller, who then gets the
// last good record.
#pragma once

#include <optional>

#include "core/commands/command.h"
#include "core/time/async_task.h"
#include "platform/json/mapper.h"

namespace Tidewater {

// As the service sends it.
struct IpData {
    std::string ip, network, version, city, region, region_code;
    std::string country, country_name, country_code, country_code_iso3, country_capital, country_tld, continent_code;
    bool in_eu = false;
    Json postal;
    double latitude = 0, longitude = 0;
    std::string timezone, utc_offset, country_calling_code, currency, currency_name, languages;
    double country_area = 0;
    int country_population = 0;
    std::string asn, org;
};
BOOST_DESCRIBE_STRUCT(IpData, (),
                      (ip, network, version, city, region, region_code, country, country_name, country_code,
                       country_code_iso3, country_capital, country_tld, continent_code, in_eu, postal, latitude,
                       longitude, timezone, utc_offset, country_calling_code, currency, currency_name, languages,
                       country_area, country_population, asn, org))

struct IpLocationSettings {
    // Answers with the caller's address as plain text.
    std::string IpEchoUrl;
    // Followed by the address and "/json/".
    std::string GeolocationUrl;
};
BOOST_DESCRIBE_STRUCT(IpLocationSettings, (), (IpEchoUrl, GeolocationUrl))

namespace IPManager {

// The empty text when it cannot be had.
AsyncResult<std::string> GetExternalIP();

}  // namespace IPManager

namespace LocationDataManager {

inline constexpr const char* DataPrefName = "LocationDataManager";

// This run's addresses.
IpLocationSettings& Settings();

// The last good record.
std::optional<IpData> Data();
// Refreshes the record, and gives the current one to the callback and then to the task.
AsyncResult<std::optional<IpData>> GetLocationData(Fn<void(const std::optional<IpData>&)> callback = {});
// The lookup starts now; the command only waits for it.
CommandPtr UpdateLocationData(float timeoutDuration = 5);

}  // namespace LocationDataManager
}  // namespace Tidewater

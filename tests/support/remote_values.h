/*
 * Feeds a map of parameter values to the remote config manager through two callbacks, then has it
 * check for the update; a key that the map lacks is reported as absent and reads as an empty
 * string.
 */
#pragma once

#include <map>

#include "config/remote/remote_config_data_manager.h"

namespace Tidewater {

// Fetches and applies these values, by parameter name.
inline void SetRemoteValues(RemoteConfigDataManager& remote, const std::map<std::string, std::string>& values) {
    remote.UpdateData({
        .hasKey = remote.Bind([&](const std::string& key) { return values.contains(key); }),
        .getValue =
            remote.Bind([&](DataType, const std::string& key) { return values.contains(key) ? values.at(key) : ""; }),
    });
    remote.CheckUpdate();
}

}  // namespace Tidewater

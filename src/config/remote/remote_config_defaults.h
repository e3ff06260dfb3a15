// The built-in values of remote configuration, in the order in which they are kept and reported.
#pragma once

#include "config/remote/remote_config_data.h"

namespace Tidewater {

class RemoteConfigDataItems {
public:
    virtual ~RemoteConfigDataItems() = default;
    virtual std::vector<RemoteConfigDataItem> GetRemoteConfigDataItems() const;
};

// The common values, followed by the game's.
class RemoteConfigCustomDataItems final : public RemoteConfigDataItems {
public:
    std::vector<RemoteConfigDataItem> GetRemoteConfigDataItems() const override;
};

}  // namespace Tidewater

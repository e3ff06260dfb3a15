// The game's default remote values, any of which a test can change on the spot.
#pragma once

#include "config/remote/remote_config_data.h"
#include "config/remote/remote_config_defaults.h"

namespace Tidewater {

class FakeRemoteConfig final : public IRemoteConfigData {
public:
    template <NamedEnum Key>
    void Set(Key key, std::string value) {
        const_cast<RemoteConfigDataItem&>(GetData(key)).SetData(std::move(value));
        _onDataChanged.Invoke();
    }

    bool IsQaModeActive() const override { return false; }
    const std::vector<RemoteConfigDataItem>& RemoteConfigDataItems() const override { return _items; }
    const ISignal<>& OnDataChanged() const override { return _onDataChanged; }

private:
    std::vector<RemoteConfigDataItem> _items = RemoteConfigCustomDataItems().GetRemoteConfigDataItems();
    Signal<> _onDataChanged;
};

}  // namespace Tidewater

// Remote configuration as the game reads it:
//
//     remote.GetData(RemoteConfigDataCustomKey::MaxTasksCount).GetInt()
//
// Values change only at start-up and at a change of location, never under a running flow.
#pragma once

#include <string>
#include <vector>

#include "config/remote/remote_config_keys.h"
#include "platform/runtime/signal.h"

namespace Tidewater {

NAMED_ENUM(DataType, IntDataType, StringDataType, AbTestScenarioDataType, BoolDataType, JsonDataType)

struct RemoteConfigDataItem {
    RemoteConfigDataItem() = default;
    template <NamedEnum TKey>
    RemoteConfigDataItem(TKey key, Tidewater::DataType type, std::string value)
        : Value(std::move(value)), Key(EnumText(key)), DataType(type) {}
    template <NamedEnum TKey>
    RemoteConfigDataItem(TKey key, AbTestScenario scenario)
        : RemoteConfigDataItem(key, Tidewater::DataType::AbTestScenarioDataType, EnumName(scenario)) {}

    // On a text that does not parse these log a warning and give 0, false and None.
    int GetInt() const;
    bool GetBool() const;
    AbTestScenario GetAbScenario() const;

    void SetData(std::string value) { Value = std::move(value); }
    std::string ToString() const;

    std::string Value;
    // The parameter name.
    std::string Key;
    Tidewater::DataType DataType = Tidewater::DataType::IntDataType;
};

class IRemoteConfigData {
public:
    virtual ~IRemoteConfigData() = default;

    // Whether the last fetch of this run named this app version as the developers' one.
    virtual bool IsQaModeActive() const = 0;
    virtual const std::vector<RemoteConfigDataItem>& RemoteConfigDataItems() const = 0;
    // Raised when fetched values have been applied.
    virtual const ISignal<>& OnDataChanged() const = 0;

    // Throws for a key that has no default.
    const RemoteConfigDataItem& GetData(RemoteConfigDataKey key) const;
    const RemoteConfigDataItem& GetData(RemoteConfigDataCustomKey key) const;
};

}  // namespace Tidewater

/*
 * Finds a configuration item by its parameter name and reads its text as a number, a flag or a
 * scenario. A lookup goes from the enum key to its attached text and then through the items in
 * order. Unreadable text costs only a warning, whereas a missing key throws.
 */
#include "config/remote/remote_config_data.h"

#include <algorithm>

#include "core/logger.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

template <class T>
T ValueOrWarn(const RemoteConfigDataItem& item, std::optional<T> parsed, std::string_view expected) {
    if (parsed) return *parsed;
    ConsoleOutDebugLogUtil("RemoteConfigDataItem")
        .LogWarning(
            Format("Could not parse remote config value '{0}'\n\"{1}\" is not {2}", item.Key, item.Value, expected));
    return T();
}

// The result refers into the live list: it shows the new text after an apply, which writes in
// place, but does not outlive a replacement of the list.
const RemoteConfigDataItem& FindItem(const IRemoteConfigData& data, const std::string& key) {
    const auto& items = data.RemoteConfigDataItems();
    const auto found = std::ranges::find(items, key, &RemoteConfigDataItem::Key);
    if (found == items.end()) throw std::out_of_range(Format("The remote key \"{0}\" has no default", key));
    return *found;
}

}  // namespace

int RemoteConfigDataItem::GetInt() const {
    return ValueOrWarn(*this, ParseInt(Value), "an integer");
}

bool RemoteConfigDataItem::GetBool() const {
    return ValueOrWarn(*this, ParseBool(Value), "a boolean");
}

AbTestScenario RemoteConfigDataItem::GetAbScenario() const {
    const auto scenario = ParseEnum<AbTestScenario>(Value);
    // A value that parses but is no declared member takes the same path as unreadable text.
    return ValueOrWarn(*this, scenario && IsEnumMember(*scenario) ? scenario : std::nullopt, "a scenario");
}

std::string RemoteConfigDataItem::ToString() const {
    return Format("{0}({1}): {2}", Key, DataType, Value);
}

const RemoteConfigDataItem& IRemoteConfigData::GetData(RemoteConfigDataKey key) const {
    return FindItem(*this, EnumText(key));
}

const RemoteConfigDataItem& IRemoteConfigData::GetData(RemoteConfigDataCustomKey key) const {
    return FindItem(*this, EnumText(key));
}

}  // namespace Tidewater

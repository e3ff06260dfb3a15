// Settings assets: assets/settings/<name>.json, read into a record by the JSON mapper.
#pragma once

#include "platform/json/mapper.h"

namespace Platform {

// Throws, naming the asset, when it is missing or does not fit.
void ReadSettings(std::string_view name, void* settings, JsonDetail::Reader read);

template <class T>
T LoadSettings(std::string_view name) {
    T settings{};
    ReadSettings(name, &settings, &JsonDetail::ReadErased<T>);
    return settings;
}

}  // namespace Platform

// The device's protected store of credentials, such as sign-in tokens: a file of mode 0600 in the profile, apart from
// the preferences, which the cloud save never sees. Nothing here is ever logged.
#pragma once

#include <string>

namespace Platform::CredentialStore {

inline constexpr std::string_view kFile = "credentials.json";

// Empty when nothing is stored under the name.
std::string Get(const std::string& name);
// An empty secret removes the entry.
void Set(const std::string& name, const std::string& secret);
void Clear();

}  // namespace Platform::CredentialStore

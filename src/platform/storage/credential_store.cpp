/*
 * Keeps named secrets as the members of one JSON object in a profile file. Get and Set read the
 * whole file anew, with nothing held in memory between calls, and a change rewrites all of it.
 */
#include "platform/storage/credential_store.h"

#include "platform/json/json.h"
#include "platform/runtime/log.h"
#include "platform/storage/profile.h"

namespace Platform::CredentialStore {
namespace {

Json Load() {
    // A missing file, broken JSON and JSON that is not an object all count as an empty store.
    // Errors of other types reach the caller.
    try {
        Json entries = Json::Parse(ProfileFiles::Read(kFile).value_or("{}"));
        return entries.IsObject() ? entries : Json::Object();
    } catch (const JsonError&) {
        // Its content never reaches the log.
        Log::Warning("The stored credentials cannot be read; they are forgotten");
        return Json::Object();
    }
}

}  // namespace

std::string Get(const std::string& name) {
    const Json entries = Load();
    const Json* found = entries.Find(name);
    return found && found->IsString() ? found->AsString() : std::string();
}

void Set(const std::string& name, const std::string& secret) {
    Json entries = Load();
    // Nothing is written when the secret is unchanged, or when the one to remove is not there.
    if (secret.empty()) {
        if (!entries.Remove(name)) return;
    } else {
        if (const Json* found = entries.Find(name); found && found->IsString() && found->AsString() == secret) return;
        entries.Set(name, secret);
    }
    ProfileFiles::Write(kFile, entries.Dump());
}

void Clear() {
    ProfileFiles::Delete(kFile);
}

}  // namespace Platform::CredentialStore

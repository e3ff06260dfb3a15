/*
 * Gives this install a lasting id: the first request makes and saves one, and later requests read
 * it back from the saved state.
 */
#include "platform/hosted/cloud_installations.h"

#include <algorithm>

#include "platform/runtime/random.h"

namespace Platform {

void LocalCloudInstallations::GetId(Fn<void(const std::string&, const std::string&)> done) {
    Journal("get id");
    Answer(Bind([this, done] {
               const Json state = LoadState();
               const Json* stored = state.Find("id");
               std::string id = stored && stored->IsString() ? stored->AsString() : std::string();
               // A stored id that is absent, empty or not text is replaced. Without its hyphens a
               // GUID has 32 digits, of which the first 22 are kept.
               if (id.empty()) {
                   id = NewGuid();
                   std::erase(id, '-');
                   id.resize(22);
                   Json fresh = Json::Object();
                   fresh.Set("id", id);
                   SaveState(fresh);
               }
               done(id, "");
           }),
           Bind([done](const std::string& reason) { done("", reason); }));
}

}  // namespace Platform

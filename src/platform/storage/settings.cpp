#include "platform/storage/settings.h"

#include <map>

#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

// A shipped file never changes while the game runs, so each is parsed once; places that are built again and again,
// such as the garden, read their layout from here.
struct ParsedSettings {
    std::map<std::string, Json, std::less<>> byResource;
};

const Json& Parsed(const std::string& resource) {
    auto& parsed = Runtime::Get<ParsedSettings>().byResource;
    if (const auto found = parsed.find(resource); found != parsed.end()) return found->second;
    return parsed.emplace(resource, Json::Parse(Resources::Read(resource))).first->second;
}

}  // namespace

void ReadSettings(std::string_view name, void* settings, JsonDetail::Reader read) {
    const std::string resource = Format("settings/{0}.json", name);
    try {
        read(Parsed(resource), settings);
    } catch (const JsonError& error) {
        throw JsonError(Format("{0}: {1}", resource, error.what()));
    }
}

}  // namespace Platform

#include "platform/storage/settings.h"

#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"

namespace Platform {

void ReadSettings(std::string_view name, void* settings, JsonDetail::Reader read) {
    const std::string resource = Format("settings/{0}.json", name);
    try {
        read(Json::Parse(Resources::Read(resource)), settings);
    } catch (const JsonError& error) {
        throw JsonError(Format("{0}: {1}", resource, error.what()));
    }
}

}  // namespace Platform

// The words that script the local stand-ins of hosted services, and look into what they hold. A mode holds until the
// game restarts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "platform/json/json.h"

namespace Tidewater {

bool IsHostedServiceWord(std::string_view name);
// The fields of the answer.
Json ScriptHostedService(std::string_view name, std::string_view rest);

}  // namespace Tidewater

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
class Driver;

// The fields of the answer.
Json ScriptHostedService(Driver& driver, std::string_view name, std::string_view rest);

}  // namespace Tidewater

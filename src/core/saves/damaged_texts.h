// Saved text that could not be read is kept aside before anything replaces it, as a damaged preferences file is, so
// that support could still restore what it held.
#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace Tidewater {

// Writes damaged/<name>-<n>.txt in the profile, with the first free n. Never throws: keeping a copy is a courtesy.
void KeepDamagedText(std::string_view name, std::string_view text);

}  // namespace Tidewater

// The variants in which a table exists. A remote scenario gives each player one of A to D.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(GoogleSheetType, A, B, C, D, Generic)

}  // namespace Tidewater

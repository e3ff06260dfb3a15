// The two currencies: crystals are hard, and coins soft.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(CurrencyType, HardCurrency = 0 ENUM_TEXT("HardCurrency"), SoftCurrency = 1 ENUM_TEXT("SoftCurrency"))

}  // namespace Tidewater
